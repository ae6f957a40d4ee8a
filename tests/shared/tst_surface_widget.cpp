// SPDX-License-Identifier: GPL-2.0-or-later
// The picture box on a screen of any device pixel ratio (QT_SCALE_FACTOR sets it for a run):
// its drawing area shows the surface's device pixels one to one, its border is whole, each
// drawing call repaints every pixel it changed, and printed letters stand where a label puts
// them.
#include "colours.h"
#include "surface_widget.h"

#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <functional>

namespace {
double screenRatio() {
    const QString factor = qEnvironmentVariable("QT_SCALE_FACTOR");
    return factor.isEmpty() ? 1.0 : factor.toDouble();
}

int scaledToDevice(int pixels) {
    return int(std::lround(pixels * screenRatio()));
}

// A window that holds the picture box at 120, 120 twips (8 pixels) in, as the animation
// windows do, with room around it.
struct Shown {
    QWidget window;
    SurfaceWidget* widget = new SurfaceWidget(DrawingSurface::Settings{}, 120, 120, &window);
    Shown() {
        window.resize(1600, 1000);
        window.show();
        static_cast<void>(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
    }
    RasterSurface& surface() { return widget->surface(); }
};

void drawSome(RasterSurface& surface) {
    surface.setPenWidth(3);
    surface.drawLine(12.5f, 33.3f, 9000.7f, 4000.2f, colours::kBlack);
    surface.setPoint(150.0f, 5800.0f, colours::kGreen);
    surface.drawBoxBy(-40.0f, -40.0f, colours::kGreen);
    surface.setPoint(100.0f, 150.0f, colours::kWhite);
    surface.print({"C l i c k   m y !"});
    surface.setPoint(5000.0f, 2700.0f, colours::kWhite);
    surface.print({" Длина волны излучения = 694,3 нм"});
    surface.setPoint(11000.0f, 6400.0f, colours::kMagenta);
}

// The colours met from one end of a line of pixels to the other, each run once.
QList<QRgb> runsOfColours(const QImage& image, QPoint from, QPoint step, int count) {
    QList<QRgb> colours;
    for (int i = 0; i < count; ++i, from += step) {
        const QRgb pixel = image.pixel(from) & 0xFFFFFF;
        if (colours.isEmpty() || colours.back() != pixel)
            colours.append(pixel);
    }
    return colours;
}

// The first and the last column of an image that hold ink, in its top `rows` rows.
std::pair<int, int> inkedSpan(const QImage& image, int rows, const std::function<bool(QRgb)>& inked) {
    int first = -1, last = -1;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < std::min(rows, image.height()); ++y) {
            if (inked(image.pixel(x, y))) {
                first = first < 0 ? x : first;
                last = x;
                break;
            }
        }
    }
    return {first, last};
}

// Where each letter of a text ends, from the first inked column on: the last inked column of
// the text up to and with that letter.
QList<int> letterEnds(const QString& text, const std::function<QImage(const QString&)>& shown, int rows,
                      const std::function<bool(QRgb)>& inked) {
    QList<int> ends;
    const int start = inkedSpan(shown(text), rows, inked).first;
    for (qsizetype length = 1; length <= text.size(); ++length) {
        if (!text[length - 1].isSpace())
            ends.append(inkedSpan(shown(text.left(length)), rows, inked).second - start);
    }
    return ends;
}
} // namespace

class TestSurfaceWidget : public QObject {
    Q_OBJECT
private slots:
    void drawsAtTheScreensRatio();
    void showsDevicePixelsOneToOne();
    void borderIsWhole();
    void repaintsEveryPixelACallChanged();
    void lettersStandWhereALabelPutsThem_data();
    void lettersStandWhereALabelPutsThem();
    void followsItsWindowToAScreenOfAnotherRatio();
};

void TestSurfaceWidget::drawsAtTheScreensRatio() {
    Shown shown;
    QCOMPARE(shown.widget->devicePixelRatioF(), screenRatio());
    QCOMPARE(shown.surface().devicePixelRatio(), screenRatio());
    QCOMPARE(shown.surface().drawingLayer().size(), QSize(scaledToDevice(749), scaledToDevice(445)));
    // Its place and size on the window stay those of its twips.
    QCOMPARE(shown.widget->geometry(), QRect(8, 8, 753, 449));
}

// The drawing area starts 2 pixels in; a picture taken of the widget at the screen's ratio
// holds there exactly the pixels of the surface, none blended or repeated.
void TestSurfaceWidget::showsDevicePixelsOneToOne() {
    Shown shown;
    drawSome(shown.surface());
    const QImage seen = shown.widget->grab().toImage();
    QCOMPARE(seen.size(), QSize(scaledToDevice(753), scaledToDevice(449)));
    const QImage drawn = shown.surface().composite();
    const int inset = scaledToDevice(2);
    int differing = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            differing += (seen.pixel(inset + x, inset + y) & 0xFFFFFF) != (drawn.pixel(x, y) & 0xFFFFFF);
    QCOMPARE(differing, 0);
}

// A sunken single border: from the outside in, mid grey then shadow above and left, light then
// the window colour below and right, each ring of whole device pixels on every side, with
// nothing between the inner ring and the drawing area.
void TestSurfaceWidget::borderIsWhole() {
    Shown shown;
    const QImage seen = shown.widget->grab().toImage();
    const QPalette& palette = shown.widget->palette();
    const QRgb mid = palette.color(QPalette::Mid).rgb() & 0xFFFFFF;
    const QRgb shadow = palette.color(QPalette::Shadow).rgb() & 0xFFFFFF;
    const QRgb light = palette.color(QPalette::Light).rgb() & 0xFFFFFF;
    const QRgb window = palette.color(QPalette::Window).rgb() & 0xFFFFFF;
    const QRgb background = 0xFFFFFF;
    const int inset = scaledToDevice(2);
    const QSize layer = shown.surface().drawingLayer().size();
    const int width = seen.width(), height = seen.height();
    const int farRight = width - inset - layer.width(), farBottom = height - inset - layer.height();
    QVERIFY(farRight >= 2 && farBottom >= 2);
    // Across each side at several places: into the drawing area from above and from the left,
    // out of it below and to the right.
    for (int along : {inset, width / 3, width / 2, inset + layer.width() - 1}) {
        QCOMPARE(runsOfColours(seen, QPoint(along, 0), QPoint(0, 1), inset + 1),
                 (QList<QRgb>{mid, shadow, background}));
        QCOMPARE(runsOfColours(seen, QPoint(along, inset + layer.height() - 1), QPoint(0, 1), farBottom + 1),
                 (QList<QRgb>{background, window, light}));
    }
    for (int along : {inset, height / 3, height / 2, inset + layer.height() - 1}) {
        QCOMPARE(runsOfColours(seen, QPoint(0, along), QPoint(1, 0), inset + 1),
                 (QList<QRgb>{mid, shadow, background}));
        QCOMPARE(runsOfColours(seen, QPoint(inset + layer.width() - 1, along), QPoint(1, 0), farRight + 1),
                 (QList<QRgb>{background, window, light}));
    }
    // The outer ring is as wide on all four sides.
    auto runLength = [&](QPoint from, QPoint step, QRgb colour) {
        int length = 0;
        for (; seen.pixel(from) % 0x1000000 == colour; from += step)
            ++length;
        return length;
    };
    const int outer = runLength(QPoint(width / 2, 0), QPoint(0, 1), mid);
    QCOMPARE(runLength(QPoint(0, height / 2), QPoint(1, 0), mid), outer);
    QCOMPARE(runLength(QPoint(width / 2, height - 1), QPoint(0, -1), light), outer);
    QCOMPARE(runLength(QPoint(width - 1, height / 2), QPoint(-1, 0), light), outer);
}

// What the screen holds after each drawing call has repainted only what it asked for: the
// window's own pixels, read back from the platform, show the drawing area as the surface holds it.
void TestSurfaceWidget::repaintsEveryPixelACallChanged() {
    Shown shown;
    RasterSurface& surface = shown.surface();
    static_cast<void>(surface.takeDirtyArea());
    surface.forgetDrawings();
    QCoreApplication::processEvents();
    auto drawn = [&](const std::function<void()>& call) {
        call();
        QCoreApplication::processEvents();
    };
    drawn([&] { surface.setPoint(3007.4f, 1508.0f, colours::kRed); });
    drawn([&] { surface.drawLine(1500.0f, 1500.0f, 3000.0f, 2250.0f, colours::kBlack); });
    drawn([&] {
        surface.setPoint(3000.0f, 4000.0f, colours::kMagenta);
        surface.drawBoxBy(-80.0f, -80.0f, colours::kMagenta);
    });
    drawn([&] {
        surface.setPoint(9000.0f, 3320.0f, colours::kWhite);
        surface.drawCircle(275.0f, colours::kPulseRed);
    });
    const std::pair<QPointF, const char*> texts[] = {{{100.0, 150.0}, "C l i c k   m y !"},
                                                     {{5000.0, 2700.0}, " Длина волны излучения = 694,3 нм"},
                                                     {{3000.0, 3000.0}, "Здравствуй, у"}};
    for (const auto& [place, text] : texts) {
        drawn([&, place = place, text = text] {
            surface.setPoint(float(place.x()), float(place.y()), colours::kWhite);
            surface.print({text});
        });
    }
    const QImage screen = shown.window.screen()->grabWindow(shown.window.winId()).toImage();
    const QImage expected = surface.composite();
    const int inset = scaledToDevice(8) + scaledToDevice(2);
    QVERIFY(screen.width() >= inset + expected.width() && screen.height() >= inset + expected.height());
    int stale = 0;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            stale += (screen.pixel(inset + x, inset + y) & 0xFFFFFF) != (expected.pixel(x, y) & 0xFFFFFF);
    QCOMPARE(stale, 0);
}

void TestSurfaceWidget::lettersStandWhereALabelPutsThem_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("emission caption") << QStringLiteral(" Длина волны излучения = 694,3 нм");
    QTest::newRow("pump caption") << QStringLiteral(" Длина волны накачки = 560 нм");
    QTest::newRow("count") << QStringLiteral(" 5  атомов");
    QTest::newRow("invitation") << QStringLiteral("C l i c k   m y !");
}

// The letters of a printed text are spaced as a label's on the same screen: counted from the
// text's first inked column, each letter ends within a device pixel of where it ends in a label
// with the surface's face and size.
void TestSurfaceWidget::lettersStandWhereALabelPutsThem() {
    QFETCH(QString, text);
    QLabel label;
    label.setFont(RasterSurface::surfaceFont());
    label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label.setAutoFillBackground(true);
    QPalette palette = label.palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    label.setPalette(palette);
    const int rows = scaledToDevice(30);
    const QList<int> inLabel = letterEnds(
        text,
        [&](const QString& shown) {
            label.setText(shown);
            label.resize(label.sizeHint());
            return label.grab().toImage();
        },
        rows, [](QRgb pixel) { return qGray(pixel) < 128; });
    const QList<int> onSurface = letterEnds(
        text,
        [](const QString& shown) {
            RasterSurface surface(DrawingSurface::Settings{}, screenRatio());
            surface.setForegroundColour(colours::kBlack);
            surface.setPoint(0, 0, colours::kWhite);
            surface.print({shown});
            return surface.composite();
        },
        rows, [](QRgb pixel) { return (pixel & 0xFFFFFF) != 0xFFFFFF; });
    QCOMPARE(onSurface.size(), inLabel.size());
    for (qsizetype i = 0; i < onSurface.size(); ++i) {
        QVERIFY2(
            std::abs(onSurface[i] - inLabel[i]) <= 1,
            qPrintable(
                QStringLiteral("letter %1 ends at %2, in a label at %3").arg(i).arg(onSurface[i]).arg(inLabel[i])));
    }
}

// Moved to a screen of twice the device pixels, the surface starts again there, blank, and
// what is drawn after that shows at the new ratio, one to one.
void TestSurfaceWidget::followsItsWindowToAScreenOfAnotherRatio() {
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.size() < 2 || screens[0]->devicePixelRatio() == screens[1]->devicePixelRatio())
        QSKIP("needs two screens of different ratios (the run with two_screens.json)");
    Shown shown;
    QScreen* const first = shown.window.screen();
    QScreen* const other = first == screens[0] ? screens[1] : screens[0];
    QCOMPARE(shown.surface().devicePixelRatio(), first->devicePixelRatio());
    shown.surface().setPoint(3000.0f, 3000.0f, colours::kRed);
    shown.window.windowHandle()->setScreen(other);
    QCoreApplication::processEvents();
    const double ratio = other->devicePixelRatio();
    QCOMPARE(shown.surface().devicePixelRatio(), ratio);
    const QImage& layer = shown.surface().drawingLayer();
    QCOMPARE(layer.size(), RasterSurface::layerSize(ratio));
    QCOMPARE(qAlpha(layer.pixel(int(200 * ratio), int(200 * ratio))), 0);
    drawSome(shown.surface());
    const QImage seen = shown.widget->grab().toImage();
    const QImage drawn = shown.surface().composite();
    const int inset = int(std::lround(2 * ratio));
    int differing = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            differing += (seen.pixel(inset + x, inset + y) & 0xFFFFFF) != (drawn.pixel(x, y) & 0xFFFFFF);
    QCOMPARE(differing, 0);
}

QTEST_MAIN(TestSurfaceWidget)
#include "tst_surface_widget.moc"
