// SPDX-License-Identifier: GPL-2.0-or-later
// The controls and pictures of the real windows at the display's device pixel ratio. CTest runs
// this test once for each ratio a school's screens have (QT_SCALE_FACTOR 1, 1.25, 1.5, 1.75
// and 2); a grab on the offscreen platform holds the device pixels at that ratio.
#include "laser_button_rows.h"
#include "program_on_fake_clock.h"

#include <QApplication>
#include <QPainter>
#include <QTest>
#include <QtMath>
#include <cmath>

namespace {
const QColor kLaserFace(255, 128, 128); // 0x8080FF

template <typename T> T* control(FormWindow* window, const QString& name) {
    auto* widget = window->findChild<T*>(name);
    if (!widget)
        qFatal("no control %s on %s", qPrintable(name), qPrintable(window->windowTitle()));
    return widget;
}

qreal ratio() {
    return qApp->devicePixelRatio();
}

// The device pixels of a rectangle of the window that a control there may paint: Qt rounds its
// corner and its size each to the nearest device pixel.
QRect devicePixelsOf(const QRect& logical) {
    const qreal r = ratio();
    return QRect(qRound(logical.x() * r), qRound(logical.y() * r), qRound(logical.width() * r),
                 qRound(logical.height() * r));
}

QImage windowGrab(FormWindow* window) {
    return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

bool wholeRatio() {
    return ratio() == std::floor(ratio());
}
} // namespace

class TestDisplayScale : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void windowsAreWhole_data();
    void windowsAreWhole();
    void laserFaceStaysInsideTheBevel_data();
    void laserFaceStaysInsideTheBevel();
    void picturesAtTheirNaturalSize_data();
    void picturesAtTheirNaturalSize();
    void badgeWholeOnForm2();
    void imageControlFillsItsWholeArea();
};

void TestDisplayScale::initTestCase() {
    const QByteArray wanted = qgetenv("QT_SCALE_FACTOR");
    if (!wanted.isEmpty())
        QCOMPARE(ratio(), wanted.toDouble());
    qInfo("device pixel ratio %g", ratio());
}

void TestDisplayScale::windowsAreWhole_data() {
    QTest::addColumn<int>("window");
    QTest::addColumn<QSize>("client");
    // Client areas in twips, 15 to a pixel.
    QTest::newRow("Form1") << int(FormId::Form1) << QSize(14100, 8565);
    QTest::newRow("Form2") << int(FormId::Form2) << QSize(14085, 8550);
    QTest::newRow("Form3") << int(FormId::Form3) << QSize(6750, 5460);
    QTest::newRow("Form4") << int(FormId::Form4) << QSize(14085, 8505);
}

// Each client area is its size in pixels times the ratio, rounded, in device pixels.
void TestDisplayScale::windowsAreWhole() {
    QFETCH(int, window);
    QFETCH(QSize, client);
    ProgramOnFakeClock program;
    FormWindow* form = program.open(FormId(window));
    const QSize pixels(qRound(client.width() / 15.0), qRound(client.height() / 15.0));
    QCOMPARE(form->size(), pixels);
    QCOMPARE(windowGrab(form).size(), QSize(qRound(pixels.width() * ratio()), qRound(pixels.height() * ratio())));
}

void TestDisplayScale::laserFaceStaysInsideTheBevel_data() {
    addLaserButtonRows();
}

// The laser button's pink face lies inside its two bevel rings on every side, each ring at least
// one device pixel wide, both where the window shows the button and in a grab of the button
// alone; and the face fills most of the button.
void TestDisplayScale::laserFaceStaysInsideTheBevel() {
    QFETCH(int, window);
    QFETCH(bool, down);
    ProgramOnFakeClock program;
    FormWindow* form = program.open(FormId(window));
    auto* button = control<QPushButton>(form, QStringLiteral("Command2"));
    button->setDown(down);

    const QImage inWindow = windowGrab(form);
    const QRect buttonPixels = devicePixelsOf(button->geometry());
    const QImage alone = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const struct {
        const char* where;
        const QImage& image;
        QRect area;
    } views[] = {{"in the window", inWindow, buttonPixels}, {"alone", alone, alone.rect()}};
    for (const auto& view : views) {
        const QRect inside = view.area.adjusted(2, 2, -2, -2);
        // A band beyond the button as well: the face must not spill onto the window either.
        const QRect searched = view.area.adjusted(-3, -3, 3, 3).intersected(view.image.rect());
        int facePixels = 0;
        for (int y = searched.top(); y <= searched.bottom(); ++y) {
            for (int x = searched.left(); x <= searched.right(); ++x) {
                if (view.image.pixelColor(x, y) != kLaserFace)
                    continue;
                ++facePixels;
                if (!inside.contains(x, y))
                    QFAIL(qPrintable(QStringLiteral("face at device pixel (%1, %2) of %3x%4 %5, outside the bevel")
                                         .arg(x - view.area.left())
                                         .arg(y - view.area.top())
                                         .arg(view.area.width())
                                         .arg(view.area.height())
                                         .arg(QLatin1String(view.where))));
            }
        }
        QVERIFY2(facePixels > view.area.width() * view.area.height() / 2, view.where);
        // The outer ring is raised, or sunken while held down.
        const int midX = view.area.center().x(), midY = view.area.center().y();
        const int top = view.image.pixelColor(midX, view.area.top()).lightness();
        const int bottom = view.image.pixelColor(midX, view.area.bottom()).lightness();
        const int left = view.image.pixelColor(view.area.left(), midY).lightness();
        const int right = view.image.pixelColor(view.area.right(), midY).lightness();
        QVERIFY2(down ? top < bottom && left < right : top > bottom && left > right, view.where);
    }
}

void TestDisplayScale::picturesAtTheirNaturalSize_data() {
    QTest::addColumn<int>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("natural");
    QTest::newRow("Form1 badge") << int(FormId::Form1) << "Image1" << QSize(100, 26);
    QTest::newRow("Form2 badge") << int(FormId::Form2) << "Image17" << QSize(100, 26);
    QTest::newRow("Form2 slide 7") << int(FormId::Form2) << "Image7" << QSize(472, 315);
    QTest::newRow("Form3 portrait") << int(FormId::Form3) << "Image2" << QSize(115, 140);
    QTest::newRow("Form3 code") << int(FormId::Form3) << "Image1" << QSize(178, 178);
    QTest::newRow("Form4 badge") << int(FormId::Form4) << "Image1" << QSize(100, 26);
}

// A picture takes its natural size in pixels of the window, so it covers the picture's size
// times the ratio in device pixels. At a whole ratio each picture pixel becomes a square of
// device pixels of exactly its colour; at any other ratio the picture is scaled smoothly, so
// where neighbouring picture pixels differ, device pixels take colours between them.
void TestDisplayScale::picturesAtTheirNaturalSize() {
    QFETCH(int, window);
    QFETCH(QString, name);
    QFETCH(QSize, natural);
    ProgramOnFakeClock program;
    FormWindow* form = program.open(FormId(window));
    if (window == int(FormId::Form2))
        program.form2()->hScroll1()->setValue(7);
    auto* image = control<ImageControl>(form, name);
    QVERIFY(image->isVisible());
    const QImage picture = image->picture().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(picture.size(), natural);
    QCOMPARE(image->size(), natural);

    const QImage inWindow = windowGrab(form);
    const QRect area = devicePixelsOf(image->geometry());
    const qreal r = ratio();
    int blends = 0, compared = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            // Where the device pixel's centre falls in the picture.
            const qreal px = (x + 0.5) / r - image->x(), py = (y + 0.5) / r - image->y();
            const int nearestX = qBound(0, int(px), natural.width() - 1);
            const int nearestY = qBound(0, int(py), natural.height() - 1);
            const QRgb shown = inWindow.pixel(x, y);
            if (wholeRatio()) {
                if (shown != picture.pixel(nearestX, nearestY))
                    QFAIL(qPrintable(QStringLiteral("device pixel (%1, %2) is not its picture pixel's colour")
                                         .arg(x - area.left())
                                         .arg(y - area.top())));
                continue;
            }
            // Bounded by the two picture pixels on each side of the centre, in every channel.
            const int x0 = qBound(0, qFloor(px - 0.5), natural.width() - 1), x1 = qMin(x0 + 1, natural.width() - 1);
            const int y0 = qBound(0, qFloor(py - 0.5), natural.height() - 1), y1 = qMin(y0 + 1, natural.height() - 1);
            const QRgb around[] = {picture.pixel(x0, y0), picture.pixel(x1, y0), picture.pixel(x0, y1),
                                   picture.pixel(x1, y1)};
            bool matchesOne = false;
            for (QRgb colour : around)
                matchesOne = matchesOne || colour == shown;
            const auto within = [&](int (*channel)(QRgb)) {
                int low = 255, high = 0;
                for (QRgb colour : around) {
                    low = qMin(low, channel(colour));
                    high = qMax(high, channel(colour));
                }
                return channel(shown) >= low - 2 && channel(shown) <= high + 2;
            };
            if (!within(qRed) || !within(qGreen) || !within(qBlue))
                QFAIL(qPrintable(QStringLiteral("device pixel (%1, %2) is no colour of the picture around it")
                                     .arg(x - area.left())
                                     .arg(y - area.top())));
            bool neighboursDiffer = false;
            for (QRgb colour : around)
                neighboursDiffer = neighboursDiffer || colour != around[0];
            if (neighboursDiffer) {
                ++compared;
                blends += matchesOne ? 0 : 1;
            }
        }
    }
    if (!wholeRatio()) {
        QVERIFY(compared > 0);
        QVERIFY2(blends > compared / 4, qPrintable(QStringLiteral("%1 of %2").arg(blends).arg(compared)));
    }
}

// The main window's badge picture lies at its bottom edge; at every ratio its last row is shown
// in the window's last device row.
void TestDisplayScale::badgeWholeOnForm2() {
    ProgramOnFakeClock program;
    FormWindow* form = program.open(FormId::Form2);
    program.form2()->hScroll1()->setValue(7);
    auto* badge = control<ImageControl>(form, QStringLiteral("Image17"));
    QCOMPARE(badge->geometry().bottom(), form->height() - 1);
    const QImage inWindow = windowGrab(form);
    const QImage picture = badge->picture().convertToFormat(QImage::Format_RGB32);
    const int lastRow = inWindow.height() - 1;
    QCOMPARE(devicePixelsOf(badge->geometry()).bottom(), lastRow);
    // The last device row follows the picture's last row, not the row above it.
    const QRect area = devicePixelsOf(badge->geometry());
    long long toLast = 0, toAbove = 0;
    for (int x = area.left(); x <= area.right(); ++x) {
        const int px = qBound(0, int((x + 0.5) / ratio()) - badge->x(), picture.width() - 1);
        const QColor shown = inWindow.pixelColor(x, lastRow);
        const auto distance = [&](const QColor& c) {
            return std::abs(c.red() - shown.red()) + std::abs(c.green() - shown.green()) +
                   std::abs(c.blue() - shown.blue());
        };
        toLast += distance(picture.pixelColor(px, picture.height() - 1));
        toAbove += distance(picture.pixelColor(px, picture.height() - 3));
    }
    QVERIFY2(toLast < toAbove, qPrintable(QStringLiteral("%1 against %2").arg(toLast).arg(toAbove)));
}

// An image control larger than its picture shows the window's background beyond the picture,
// not what the screen showed there before: here a cover that lay over it and was taken away.
void TestDisplayScale::imageControlFillsItsWholeArea() {
    // The offscreen platform's picture of the screen holds device pixels only at ratio 1.
    if (ratio() != 1.0)
        QSKIP("looked at on the screen at ratio 1");
    const QColor backgroundColour(40, 200, 90), pictureColour(200, 30, 30), coverColour(0, 0, 255);
    QWidget window;
    QPalette background = window.palette();
    background.setColor(QPalette::Window, backgroundColour);
    window.setPalette(background);
    window.resize(120, 80);
    QImage picture(30, 20, QImage::Format_RGB32);
    picture.fill(pictureColour);
    auto* image = new ImageControl(picture, 150, 150, &window);
    image->resize(60, 50);
    auto* cover = new QWidget(&window);
    cover->setGeometry(0, 0, 120, 80);
    cover->setAutoFillBackground(true);
    QPalette blue = cover->palette();
    blue.setColor(QPalette::Window, coverColour);
    cover->setPalette(blue);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    cover->hide();
    QCoreApplication::processEvents();
    const QImage shown = window.screen()->grabWindow(window.winId()).toImage();
    QCOMPARE(shown.size(), window.size());
    // 10, 10 is the control's corner.
    const auto at = [&](int x, int y) { return shown.pixelColor(x, y); };
    QCOMPARE(at(10 + 5, 10 + 5), pictureColour);
    QCOMPARE(at(10 + 45, 10 + 10), backgroundColour);
    QCOMPARE(at(10 + 10, 10 + 40), backgroundColour);
    QCOMPARE(at(100, 70), backgroundColour);
}

QTEST_MAIN(TestDisplayScale)
#include "tst_display_scale.moc"
