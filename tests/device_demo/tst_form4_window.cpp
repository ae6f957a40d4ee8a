// SPDX-License-Identifier: GPL-2.0-or-later
// The demonstration window with its real widgets and drawing surface.
#include "fake_navigator.h"
#include "form4.h"
#include "run_nesting.h"
#include "scripted_pump.h"
#include "twips.h"

#include <QFontInfo>
#include <QSignalSpy>
#include <QTest>

namespace {

// A real Form4 on a fake navigator, clock and pump, loaded and ready to click. Its pump callback
// is the only way a test can act in the middle of a run, because a click that starts a run returns
// only when the run has ended.
struct Window {
    // Past this many pumps a run is stopped and marked, so that a run nothing stops fails its
    // test instead of hanging it.
    static constexpr int kRunawayPumps = 100000;

    // Form_Load is called here, so every test starts from a loaded window. The empty action still
    // installs the runaway limit for tests that set no action of their own.
    Window() : form(services) {
        form.Form_Load();
        onEveryPump({});
    }

    // Wraps the action in the runaway limit, so a test that brings its own action keeps the limit.
    // The callback holds this, so a Window must stay where it was built.
    void onEveryPump(std::function<void(int)> action) {
        pump.onEveryCall([this, action = std::move(action)](int call) {
            // Call 100000 still reaches the action; from 100001 on the action is skipped and the
            // flags are cleared instead.
            if (call > kRunawayPumps) {
                runaway = true;
                form.model().state().cycleFlag = false;
                form.model().state().runFlag = false;
            } else if (action) {
                // Reached only with a non-empty action; calling an empty std::function would
                // throw.
                action(call);
            }
        });
    }

    // Tests check this after the click returns, since a run ended by the limit would otherwise
    // look like one that ended by itself.
    bool runaway = false;

    // Members are built in the order they are declared and destroyed in reverse. The pump takes
    // the clock's address, services refers to the four objects above it and the form uses
    // services, so the form has to stay last.
    FakeClock clock{1000.0};
    ScriptedPump pump{&clock, 0.001};
    FakeNavigator navigator;
    RunNesting nesting;
    WindowServices services{navigator, clock, pump, nesting};
    Form4 form;
};

// The lowest byte of a ColourValue is red, so this is red 255, green 64, blue 64.
constexpr ColourValue kBandRed = 0x4040FF;

// Takes positions in twips, as the drawing code does, and reads the pixel there. At 15 twips to
// the pixel, x 3000 is column 200.
ColourValue pixelAt(const QImage& image, int xTwips, int yTwips) {
    return colours::fromQColor(image.pixelColor(twips::toPixels(xTwips), twips::toPixels(yTwips)));
}

// Tests alpha and not colour, because a pixel painted black is still a drawing; only a fully
// transparent layer counts as empty.
bool drawingLayerIsEmpty(const RasterSurface& surface) {
    const QImage& layer = surface.drawingLayer();
    for (int y = 0; y < layer.height(); ++y) {
        for (int x = 0; x < layer.width(); ++x) {
            if (qAlpha(layer.pixel(x, y)) != 0)
                return false;
        }
    }
    return true;
}

// Follows Qt's focus chain, a ring that also holds widgets Tab does not stop at; those are left
// out. The walk ends on coming back to the first widget, or at 50 collected ones.
QList<QWidget*> tabChainFrom(QWidget* first) {
    QList<QWidget*> chain;
    QWidget* widget = first;
    do {
        // A bit test, so policies that include Tab, such as Qt::StrongFocus, pass as well.
        if (widget->focusPolicy() & Qt::TabFocus)
            chain << widget;
        widget = widget->nextInFocusChain();
    } while (widget != first && chain.size() < 50);
    return chain;
}

} // namespace

// Each slot, and each row of a table, builds its own Window, so no state carries over. Clicks are
// sent to the widgets themselves, which tests the wiring from control to handler along with the
// handler's effect.
class TestForm4Window : public QObject {
    Q_OBJECT
private slots:
    void atOpen();
    void layout_data();
    void layout();
    void stackingAndTabOrder();
    void controlsReachTheirHandlers();
    void speedScrollBarSteps();
    void leavingDuringARun_data();
    void leavingDuringARun();
    void bandLiesOnTheBeamOfTheBeamOnPicture();
    void devicePicturesAreCutOffAtTheSurfaceEdge();
};

void TestForm4Window::atOpen() {
    Window w;
    w.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.form));
    QCOMPARE(w.form.windowTitle(), QStringLiteral("Form4"));
    // At 15 twips to the pixel this is 939 by 567 pixels.
    QCOMPARE(w.form.size(), twips::size(14085, 8505));
    QCOMPARE(w.form.command4()->text(), QStringLiteral("Луч вкл"));
    QCOMPARE(w.form.command3()->text(), QStringLiteral("Стоп"));
    QCOMPARE(w.form.command2()->text(), QStringLiteral("Лазер"));
    QCOMPARE(w.form.command1()->text(), QStringLiteral("Выход"));
    QCOMPARE(w.form.label4()->text(), QStringLiteral("Label4"));
    QCOMPARE(w.form.label3()->text(), QStringLiteral("Оптические процессы в рубиновом лазере"));
    QCOMPARE(w.form.label3()->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    // Empty although the bar already stands at 10: loading the form does not write the speed
    // label.
    QCOMPARE(w.form.label1()->text(), QString());
    QCOMPARE(w.form.label2()->text(), QString());
    QCOMPARE(w.form.hScroll1()->value(), 10);
    // The cast gives both sides the same pointer type, which QCOMPARE needs.
    QCOMPARE(w.form.focusWidget(), static_cast<QWidget*>(w.form.picture1()));

    RasterSurface& surface = w.form.surface();
    QVERIFY(surface.isPictureVisible(w.form.image2()));
    QVERIFY(!surface.isPictureVisible(w.form.image3()));
    QVERIFY(drawingLayerIsEmpty(surface));
    const QImage seen = surface.composite();
    // Both points lie outside the pictures, which take rows 144 to 309: y 1000 is above them and y
    // 5500 below, so the bare background is read.
    QCOMPARE(pixelAt(seen, 3000, 1000), colours::kBlack);
    QCOMPARE(pixelAt(seen, 3000, 5500), colours::kBlack);
    QCOMPARE(surface.backgroundColour(), colours::kBlack);
    QVERIFY(surface.solidFill());
    QCOMPARE(surface.fillColour(), colours::kPulseRed);
    QCOMPARE(surface.penWidth(), 2);
}

void TestForm4Window::layout_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<double>("pointSize");
    // In pixels, at 15 twips each: x 248, y 472, 105 wide and 41 high. All places in this table
    // come out as whole pixels.
    QTest::newRow("Command4") << "Command4" << twips::rect(3720, 7080, 1575, 615) << 13.5;
    QTest::newRow("HScroll1") << "HScroll1" << twips::rect(360, 7080, 2535, 495) << 12.0;
    QTest::newRow("Command1") << "Command1" << twips::rect(9000, 7920, 1575, 495) << 13.5;
    QTest::newRow("Command3") << "Command3" << twips::rect(6960, 7080, 1575, 615) << 12.0;
    QTest::newRow("Command2") << "Command2" << twips::rect(9000, 7080, 1575, 615) << 13.5;
    QTest::newRow("Picture1") << "Picture1" << twips::rect(120, 120, 11295, 6735) << 12.0;
    QTest::newRow("Label2") << "Label2" << twips::rect(3840, 7680, 1335, 375) << 12.0;
    QTest::newRow("Label1") << "Label1" << twips::rect(1080, 7680, 1335, 375) << 12.0;
    QTest::newRow("Image1") << "Image1" << twips::rect(12240, 7920, 1500, 390) << 12.0;
    QTest::newRow("Label4") << "Label4" << twips::rect(11520, 1800, 2415, 5295) << 12.0;
    QTest::newRow("Label3") << "Label3" << twips::rect(11640, 240, 2175, 1335) << 12.0;
}

void TestForm4Window::layout() {
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QFETCH(double, pointSize);
    Window w;
    // at() below throws for a name that is not in this map, so a new row in the table needs an
    // entry here too.
    const std::map<QString, QWidget*> controls = {
        {"Command1", w.form.command1()}, {"Command2", w.form.command2()}, {"Command3", w.form.command3()},
        {"Command4", w.form.command4()}, {"HScroll1", w.form.hScroll1()}, {"Picture1", w.form.picture1()},
        {"Image1", w.form.image1()},     {"Label1", w.form.label1()},     {"Label2", w.form.label2()},
        {"Label3", w.form.label3()},     {"Label4", w.form.label4()}};
    QWidget* control = controls.at(name);
    QCOMPARE(control->geometry(), place);
    // The face the program carries in place of "MS Sans Serif", as the font database resolves it.
    QCOMPARE(QFontInfo(control->font()).family(), QStringLiteral("Liberation Sans Narrow"));
    QVERIFY(control->font().bold());
    // The point size is not compared for the scroll bar and the badge. The surface's size is read
    // below from the font it draws its text with.
    if (name != "Picture1" && name != "Image1" && name != "HScroll1")
        QCOMPARE(control->font().pointSizeF(), pointSize);
    if (name == "Picture1")
        QCOMPARE(RasterSurface::surfaceFont().pointSizeF(), pointSize);
}

void TestForm4Window::stackingAndTabOrder() {
    Window w;
    Form4& f = w.form;
    const QList<QWidget*> frontToBack = {f.command4(), f.hScroll1(), f.command1(), f.command3(),
                                         f.command2(), f.picture1(), f.label2(),   f.label1(),
                                         f.image1(),   f.label4(),   f.label3()};
    QList<QWidget*> backToFront;
    for (QObject* child : f.children()) {
        // children() lists the widgets from the back of the stack to the front, and prepending
        // turns that round, so the finished list starts with the frontmost. Children that are not
        // in the expected list are passed over.
        if (QWidget* widget = qobject_cast<QWidget*>(child); widget && frontToBack.contains(widget))
            backToFront.prepend(widget);
    }
    QCOMPARE(backToFront, frontToBack);

    // Differs from the stacking order above, so the two have to be kept separately.
    const QList<QWidget*> tabOrder = {f.picture1(), f.command2(), f.command3(),
                                      f.command1(), f.hScroll1(), f.command4()};
    QCOMPARE(tabChainFrom(f.picture1()), tabOrder);
    for (QWidget* silent :
         {static_cast<QWidget*>(f.image1()), static_cast<QWidget*>(f.label1()), static_cast<QWidget*>(f.label2()),
          static_cast<QWidget*>(f.label3()), static_cast<QWidget*>(f.label4())})
        QCOMPARE(silent->focusPolicy(), Qt::NoFocus);
}

// Each control's click or change gets to its own handler; the title bar's close box does what
// the exit button does.
void TestForm4Window::controlsReachTheirHandlers() {
    Window w;
    w.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.form));

    // The button reads "Луч вкл" after loading, so this click takes the path that shows the
    // beam-on picture.
    QTest::mouseClick(w.form.command4(), Qt::LeftButton);
    QCOMPARE(w.form.command4()->text(), QStringLiteral("Луч выкл"));
    QVERIFY(w.form.surface().isPictureVisible(w.form.image3()));

    QTest::mouseClick(w.form.image1(), Qt::LeftButton);
    QCOMPARE(w.navigator.calls, QStringList{QStringLiteral("show Form3")});

    // Clicks on the drawing surface and on the labels do nothing.
    QTest::mouseClick(w.form.picture1(), Qt::LeftButton);
    // Qt hands a mouse press that a widget ignores on to its parent, and the form's own click
    // would leave the window. The count staying at 1, the badge's entry, shows that neither click
    // got that far.
    QTest::mouseClick(w.form.label4(), Qt::LeftButton);
    QCOMPARE(w.navigator.calls.size(), 1);

    w.navigator.calls.clear();
    // Pixel (3, 3) is bare form: the nearest control, the surface, starts at pixel 8.
    QTest::mouseClick(&w.form, Qt::LeftButton, {}, QPoint(3, 3));
    QCOMPARE(w.navigator.calls, QStringList({QStringLiteral("hide Form4"), QStringLiteral("show Form2")}));
    QVERIFY(!w.form.surface().isPictureVisible(w.form.image3()));

    w.navigator.calls.clear();
    // Set before the click, which returns only after the run; the close comes at the fifth pump of
    // that run.
    w.pump.at(w.pump.calls() + 5, [&] { w.form.close(); });
    QTest::mouseClick(w.form.command3(), Qt::LeftButton);
    QVERIFY(!w.runaway);
    QVERIFY(!w.form.model().state().runFlag && !w.form.model().state().cycleFlag);
    QCOMPARE(w.navigator.calls, QStringList({QStringLiteral("hide Form4"), QStringLiteral("show Form2")}));
    // Closing leads to the navigation calls and does not itself hide the window; the fake
    // navigator only notes them.
    QVERIFY(w.form.isVisible());

    w.pump.at(w.pump.calls() + 5, [&] { QTest::mouseClick(w.form.command1(), Qt::LeftButton); });
    QTest::mouseClick(w.form.command2(), Qt::LeftButton);
    QVERIFY(!w.runaway);
    QCOMPARE(w.form.label4()->text().left(10), QStringLiteral("Энергетиче"));
    // The list was not emptied after the close, so its two entries and the exit button's two make
    // four.
    QCOMPARE(w.navigator.calls.size(), 4);
}

// The arrows step by 10 and the track by 1, within 1 to 10; every change writes the label.
void TestForm4Window::speedScrollBarSteps() {
    Window w;
    ScrollBarControl* bar = w.form.hScroll1();
    // 10 less 10 would be 0, which the bar's range raises to 1.
    bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
    QCOMPARE(bar->value(), 1);
    QCOMPARE(w.form.label1()->text(), QStringLiteral("1"));
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    QCOMPARE(w.form.label1()->text(), QStringLiteral("2"));
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    QCOMPARE(w.form.label1()->text(), QStringLiteral("3"));
    bar->triggerAction(QAbstractSlider::SliderPageStepSub);
    QCOMPARE(w.form.label1()->text(), QStringLiteral("2"));
    // 2 plus 10 would be 12, which the range cuts to 10.
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(bar->value(), 10);
    QCOMPARE(w.form.label1()->text(), QStringLiteral("10"));
}

void TestForm4Window::leavingDuringARun_data() {
    QTest::addColumn<QString>("how");
    // Whether the beam-on picture is still shown when the window comes back: the exit button and
    // the close box leave it shown, the background click hides it.
    QTest::addColumn<bool>("beamOn");
    QTest::newRow("exit button") << "exit" << true;
    QTest::newRow("close box") << "close" << true;
    QTest::newRow("background click") << "background" << false;
}

// Leaving the window ends a run; shown again, the window has lost its drawings but kept its
// pictures and texts.
void TestForm4Window::leavingDuringARun() {
    QFETCH(QString, how);
    QFETCH(bool, beamOn);
    Window w;
    w.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.form));
    int positionAtLeave = 0;
    w.pump.at(40, [&] {
        // Read before leaving, to compare with the position after the run has unwound.
        positionAtLeave = int(w.form.model().state().pulsePosition);
        if (how == "exit")
            QTest::mouseClick(w.form.command1(), Qt::LeftButton);
        else if (how == "close")
            w.form.close();
        else
            QTest::mouseClick(&w.form, Qt::LeftButton, {}, QPoint(3, 3));
        // The fake navigator hides nothing, so the test does it, still inside the run's delay as a
        // real switch of windows would be.
        w.form.hide();
    });
    QTest::mouseClick(w.form.command2(), Qt::LeftButton);
    QVERIFY(!w.runaway);
    QVERIFY(positionAtLeave > 4100);
    // No advance was made after the leaving click.
    QCOMPARE(w.form.model().state().pulsePosition, positionAtLeave);
    QCOMPARE(w.navigator.calls, QStringList({QStringLiteral("hide Form4"), QStringLiteral("show Form2")}));
    // Hiding alone keeps the drawings; they are gone only once the window is shown again.
    QVERIFY(!drawingLayerIsEmpty(w.form.surface()));

    w.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.form));
    QVERIFY(drawingLayerIsEmpty(w.form.surface()));
    QCOMPARE(w.form.surface().isPictureVisible(w.form.image3()), beamOn);
    QCOMPARE(w.form.surface().isPictureVisible(w.form.image2()), true);
    QCOMPARE(w.form.command3()->text(), QStringLiteral("Стоп"));
}

// During a run the band is drawn over the beam-on picture, along the picture's own red beam.
void TestForm4Window::bandLiesOnTheBeamOfTheBeamOnPicture() {
    Window w;
    const QImage beamOn = loadPicture(QStringLiteral(":/pictures/beam_on.jpg"));
    QVERIFY2(!beamOn.isNull(), "the beam-on picture is carried in the program");
    QImage duringRun;
    int pulseAt = 0;
    w.onEveryPump([&](int) {
        // The isNull test makes this happen once. The picture is taken before the exit click,
        // while the run is still going.
        if (duringRun.isNull() && w.form.model().state().pulsePosition >= 8000) {
            duringRun = w.form.surface().composite();
            pulseAt = w.form.model().state().pulsePosition;
            QTest::mouseClick(w.form.command1(), Qt::LeftButton);
        }
    });
    QTest::mouseClick(w.form.command2(), Qt::LeftButton);
    QVERIFY(!w.runaway);
    QVERIFY(!duringRun.isNull());
    // At speed 10 each advance moves 100 twips, so from 4100 the 39th lands on 8000 exactly.
    QCOMPARE(pulseAt, 8000);

    // The picture as it lies in the surface, without the drawings.
    const auto pictureAt = [&](int xTwips, int yTwips) {
        // The picture lies at the surface's left edge, 2160 twips down, so only the row is
        // shifted.
        return colours::fromQColor(
            beamOn.pixelColor(twips::toPixels(xTwips), twips::toPixels(yTwips) - twips::toPixels(2160)));
    };
    // A loose test, as the picture's red varies along the beam. The band's own colour passes it
    // too, so the band is told from the beam by its exact value.
    const auto isBeamRed = [](ColourValue c) {
        const int r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF;
        return r > 150 && r > g + 60 && r > b + 60;
    };
    // Ahead of the pulse the picture's beam runs along y 3320 to the right edge.
    for (int x = 8600; x <= 11200; x += 200) {
        QCOMPARE(pixelAt(duringRun, x, 3320), pictureAt(x, 3320));
        QVERIFY2(isBeamRed(pictureAt(x, 3320)), qPrintable(QStringLiteral("beam at x %1").arg(x)));
    }
    // Behind it, from the first circle on, the band covers the beam, 550 twips high.
    for (int x = 4200; x <= pulseAt; x += 100) {
        QCOMPARE(pixelAt(duringRun, x, 3320), kBandRed);
        // 240 is inside the radius of 275, and the 450 used further down is outside it.
        QCOMPARE(pixelAt(duringRun, x, 3320 - 240), kBandRed);
        QCOMPARE(pixelAt(duringRun, x, 3320 + 240), kBandRed);
        QVERIFY(isBeamRed(pictureAt(x, 3320)));
    }
    // Above and below the band, and before the device's output, the picture shows.
    for (int x : {3000, 5000, 7000}) {
        QCOMPARE(pixelAt(duringRun, x, 3320 - 450), pictureAt(x, 3320 - 450));
        QCOMPARE(pixelAt(duringRun, x, 3320 + 450), pictureAt(x, 3320 + 450));
    }
    // The first circle reaches left only to 3925, so the picture is untouched here.
    QCOMPARE(pixelAt(duringRun, 3500, 3320), pictureAt(3500, 3320));
}

void TestForm4Window::devicePicturesAreCutOffAtTheSurfaceEdge() {
    Window w;
    RasterSurface& surface = w.form.surface();
    const QSize drawingArea = RasterSurface::innerPixelSize();
    for (int picture : {w.form.image2(), w.form.image3()}) {
        const QRect place = surface.pictureRect(picture);
        QCOMPARE(place, QRect(twips::point(0, 2160), QSize(800, 166)));
        // QRect::right() is the last column inside, here 799. Reaching the area's width means at
        // least one column is cut off.
        QVERIFY(place.right() >= drawingArea.width());
    }
    // The beam-on picture in front: the surface shows it to its last column, where it is cut.
    surface.setPictureVisible(w.form.image3(), true);
    const QImage seen = surface.composite();
    QCOMPARE(seen.size(), drawingArea);
    const QImage beamOn = loadPicture(QStringLiteral(":/pictures/beam_on.jpg"));
    const int lastColumn = drawingArea.width() - 1;
    // Twelve rows, 0 to 165, down the picture's 166. Row 144 of the surface is the picture's top,
    // 2160 twips at 15 to the pixel.
    for (int row = 0; row < 166; row += 15)
        QCOMPARE(seen.pixel(lastColumn, 144 + row), beamOn.pixel(lastColumn, row));
    // Hidden, it leaves the beam-off picture to be seen.
    surface.setPictureVisible(w.form.image3(), false);
    const QImage beamOff = loadPicture(QStringLiteral(":/pictures/beam_off.jpg"));
    QCOMPARE(surface.composite().pixel(400, 144 + 80), beamOff.pixel(400, 80));
    // Row 77 is on the beam's line. If the two pictures were the same there, the comparisons above
    // would say little about which one is seen.
    QVERIFY(beamOff.pixel(600, 77) != beamOn.pixel(600, 77));
}

// Real widgets need a full QApplication, which this macro creates.
QTEST_MAIN(TestForm4Window)
#include "tst_form4_window.moc"
