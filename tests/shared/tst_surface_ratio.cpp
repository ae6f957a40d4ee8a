// SPDX-License-Identifier: GPL-2.0-or-later
// The raster surface on screens of more device pixels to a pixel: places, pen widths and
// pictures scale by the ratio, text is drawn at it, and erasing stays exact.
#include "colours.h"
#include "raster_surface.h"

#include <QTest>

namespace {
int countPixelsNot(const QImage& image, QRgb colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += (image.pixel(x, y) & 0xFFFFFF) != (colour & 0xFFFFFF);
    return count;
}

QRect inkedPixels(const QImage& image) {
    QRect inked;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
                inked |= QRect(x, y, 1, 1);
    return inked;
}

void addRatios(std::initializer_list<double> ratios, std::initializer_list<int> pens) {
    for (double ratio : ratios)
        for (int pen : pens)
            QTest::addRow("ratio %g, pen %d", ratio, pen) << ratio << pen;
}
} // namespace

class TestSurfaceRatio : public QObject {
    Q_OBJECT
private slots:
    void layerHoldsDevicePixels_data();
    void layerHoldsDevicePixels();
    void dotLandsOnItsDevicePixels_data();
    void dotLandsOnItsDevicePixels();
    void penWidthScales_data();
    void penWidthScales();
    void redrawInBackgroundErases_data();
    void redrawInBackgroundErases();
    void textOverprintErases_data();
    void textOverprintErases();
    void textIsDrawnAtTheRatio();
    void picturesKeepTheirSize_data();
    void picturesKeepTheirSize();
    void whollyScaledPictureRepeatsPixels();
    void unevenlyScaledPictureIsBlended();
    void newRatioStartsBlank();
};

void TestSurfaceRatio::layerHoldsDevicePixels_data() {
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QSize>("size");
    // The drawing area is 749 × 445 pixels; at a ratio, that many times as many, rounded.
    QTest::newRow("1") << 1.0 << QSize(749, 445);
    QTest::newRow("1.25") << 1.25 << QSize(936, 556);
    QTest::newRow("1.5") << 1.5 << QSize(1124, 668);
    QTest::newRow("1.75") << 1.75 << QSize(1311, 779);
    QTest::newRow("2") << 2.0 << QSize(1498, 890);
}

void TestSurfaceRatio::layerHoldsDevicePixels() {
    QFETCH(double, ratio);
    QFETCH(QSize, size);
    RasterSurface surface(DrawingSurface::Settings{}, ratio);
    QCOMPARE(surface.drawingLayer().size(), size);
    QCOMPARE(surface.composite().size(), size);
    // What the code reads of the surface does not change.
    QCOMPARE(surface.width(), 11295.0f);
    QCOMPARE(surface.height(), 6735.0f);
}

void TestSurfaceRatio::dotLandsOnItsDevicePixels_data() {
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("pen");
    QTest::addColumn<QRect>("dot");
    // A dot at 150, 300 twips: 10, 20 pixels, so ratio × that in device pixels, halves
    // rounded up; pen width w pixels is w × ratio device pixels, rounded, and covers
    // c − w/2 … c − w/2 + w − 1 around the centre c.
    // 15, 30; two device pixels.
    QTest::newRow("1.5, pen 1") << 1.5 << 1 << QRect(QPoint(14, 29), QPoint(15, 30));
    // 20, 40; four.
    QTest::newRow("2, pen 2") << 2.0 << 2 << QRect(QPoint(18, 38), QPoint(21, 41));
    // 12.5 rounds to 13, 25; 2.5 rounds to three.
    QTest::newRow("1.25, pen 2") << 1.25 << 2 << QRect(QPoint(12, 24), QPoint(14, 26));
    // 17.5 rounds to 18, 35; 5.25 to five.
    QTest::newRow("1.75, pen 3") << 1.75 << 3 << QRect(QPoint(16, 33), QPoint(20, 37));
}

void TestSurfaceRatio::dotLandsOnItsDevicePixels() {
    QFETCH(double, ratio);
    QFETCH(int, pen);
    QFETCH(QRect, dot);
    RasterSurface surface(DrawingSurface::Settings{}, ratio);
    surface.setPenWidth(pen);
    surface.setPoint(150.0f, 300.0f, colours::kRed);
    QCOMPARE(inkedPixels(surface.composite()), dot);
    QCOMPARE(countPixelsNot(surface.composite(), qRgb(255, 255, 255)), dot.width() * dot.height());
}

void TestSurfaceRatio::penWidthScales_data() {
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("pen");
    QTest::addColumn<int>("thickness");
    QTest::newRow("1.25, pen 1") << 1.25 << 1 << 1;
    QTest::newRow("1.25, pen 3") << 1.25 << 3 << 4;
    QTest::newRow("1.5, pen 1") << 1.5 << 1 << 2;
    QTest::newRow("1.5, pen 2") << 1.5 << 2 << 3;
    QTest::newRow("1.5, pen 10") << 1.5 << 10 << 15;
    QTest::newRow("1.75, pen 2") << 1.75 << 2 << 4;
    QTest::newRow("2, pen 2") << 2.0 << 2 << 4;
}

// The level line n3 from 100 to 5100 twips at y 300, as thick as its pen on this screen and as
// long as its twips say.
void TestSurfaceRatio::penWidthScales() {
    QFETCH(double, ratio);
    QFETCH(int, pen);
    QFETCH(int, thickness);
    RasterSurface surface(DrawingSurface::Settings{}, ratio);
    surface.setPenWidth(pen);
    surface.drawLine(100.0f, 300.0f, 5100.0f, 300.0f, colours::kBlack);
    const QImage image = surface.composite();
    const int middle = int(std::lround(2600.0 * ratio / 15));
    int across = 0;
    for (int y = 0; y < image.height(); ++y)
        across += (image.pixel(middle, y) & 0xFFFFFF) == 0;
    QCOMPARE(across, thickness);
    const QRect inked = inkedPixels(image);
    const int from = int(std::lround(100.0 * ratio / 15)), to = int(std::lround(5100.0 * ratio / 15));
    // Round caps reach half the pen beyond each end, square ones (one device pixel) nothing.
    QVERIFY(std::abs(inked.left() - (from - thickness / 2)) <= 1);
    QVERIFY(std::abs(inked.right() - (to + thickness / 2)) <= 1);
}

void TestSurfaceRatio::redrawInBackgroundErases_data() {
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("penWidth");
    addRatios({1.25, 1.5, 1.75, 2.0}, {1, 2, 3, 10});
}

// Points, marker boxes, lines, a circle and a text drawn again in the background colour leave
// nothing, with coordinates that fall between device pixels.
void TestSurfaceRatio::redrawInBackgroundErases() {
    QFETCH(double, ratio);
    QFETCH(int, penWidth);
    RasterSurface surface(DrawingSurface::Settings{}, ratio);
    surface.setPenWidth(penWidth);
    auto drawAll = [&](ColourValue colour) {
        for (int i = 0; i < 60; ++i) {
            const float x = 150.0f + 7.3f * float(i);
            const float y = 5800.0f - 97.1f * float(i);
            surface.setPoint(x, y, colour);
            surface.drawBoxBy(-40.0f, -40.0f, colour);
        }
        surface.drawLine(12.5f, 33.3f, 9000.7f, 4000.2f, colour);
        surface.drawLine(300.0f, 300.0f, 300.0f, 300.0f, colour);
        surface.drawLine(6001.3f, 6500.0f, 6200.9f, 900.4f, colour);
        surface.setPoint(4100.5f, 3320.0f, colour);
        surface.drawCircle(275.0f, colour);
        surface.setForegroundColour(colour);
        surface.setPoint(5000.0f, 2700.0f, colour);
        surface.print({" Длина волны излучения = 694,3 нм"});
    };
    drawAll(colours::kGreen);
    QVERIFY(countPixelsNot(surface.composite(), qRgb(255, 255, 255)) > 500);
    drawAll(colours::kWhite);
    QCOMPARE(countPixelsNot(surface.composite(), qRgb(255, 255, 255)), 0);
}

void TestSurfaceRatio::textOverprintErases_data() {
    QTest::addColumn<double>("ratio");
    QTest::newRow("1") << 1.0;
    QTest::newRow("1.25") << 1.25;
    QTest::newRow("1.5") << 1.5;
    QTest::newRow("2") << 2.0;
}

// The atom count is taken away by overprinting it with " атомав" in white, and a text printed
// again in the background colour is gone.
void TestSurfaceRatio::textOverprintErases() {
    QFETCH(double, ratio);
    RasterSurface surface(DrawingSurface::Settings{}, ratio);
    auto printAt = [&](ColourValue colour, const char* word) {
        surface.setForegroundColour(colour);
        surface.setPoint(100.0f, 5850.0f, colours::kWhite);
        surface.print({1, word});
    };
    printAt(colours::kBlack, " атома");
    QVERIFY(countPixelsNot(surface.composite(), qRgb(255, 255, 255)) > 50);
    printAt(colours::kWhite, " атомав");
    QCOMPARE(countPixelsNot(surface.composite(), qRgb(255, 255, 255)), 0);
    printAt(colours::kRed, " атомав");
    QVERIFY(countPixelsNot(surface.composite(), qRgb(255, 255, 255)) > 50);
    printAt(colours::kWhite, " атомав");
    QCOMPARE(countPixelsNot(surface.composite(), qRgb(255, 255, 255)), 0);
}

// At ratio 2 a text is as tall as twice the text at 1, and its letters are drawn there, not the
// pixels of ratio 1 doubled: those would make every run of inked pixels in a row start on an
// even column and be of even length.
void TestSurfaceRatio::textIsDrawnAtTheRatio() {
    auto printed = [](double ratio) {
        RasterSurface surface(DrawingSurface::Settings{}, ratio);
        surface.setPoint(300.0f, 300.0f, colours::kWhite);
        surface.print({" Длина волны накачки = 560 нм"});
        return surface.composite();
    };
    const QImage single = printed(1.0), twice = printed(2.0);
    const QRect atOne = inkedPixels(single), atTwo = inkedPixels(twice);
    QVERIFY(std::abs(atTwo.height() - 2 * atOne.height()) <= 2);
    QVERIFY(std::abs(atTwo.width() - 2 * atOne.width()) <= 4);
    QVERIFY(std::abs(atTwo.left() - 2 * atOne.left()) <= 2);
    int oddRuns = 0;
    for (int y = atTwo.top(); y <= atTwo.bottom(); ++y) {
        int start = -1;
        for (int x = atTwo.left(); x <= atTwo.right() + 1; ++x) {
            const bool inked = (twice.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
            if (inked && start < 0)
                start = x;
            if (!inked && start >= 0) {
                oddRuns += (start % 2) != 0 || ((x - start) % 2) != 0;
                start = -1;
            }
        }
    }
    QVERIFY(oddRuns > 20);
}

void TestSurfaceRatio::picturesKeepTheirSize_data() {
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QRect>("place");
    // The device pictures: 800 × 166 pixels at 0, 2160 twips (144 pixels).
    QTest::newRow("1") << 1.0 << QRect(0, 144, 800, 166);
    QTest::newRow("1.25") << 1.25 << QRect(0, 180, 1000, 208);
    QTest::newRow("1.5") << 1.5 << QRect(0, 216, 1200, 249);
    QTest::newRow("2") << 2.0 << QRect(0, 288, 1600, 332);
}

void TestSurfaceRatio::picturesKeepTheirSize() {
    QFETCH(double, ratio);
    QFETCH(QRect, place);
    DrawingSurface::Settings settings;
    settings.background = colours::kBlack;
    RasterSurface surface(settings, ratio);
    QImage picture(800, 166, QImage::Format_RGB32);
    picture.fill(qRgb(0, 0, 200));
    const int index = surface.addPicture(picture, 0, 2160);
    QCOMPARE(surface.pictureRect(index), place);
    const QImage seen = surface.composite();
    QCOMPARE(seen.pixel(10, place.top()), qRgb(0, 0, 200));
    QCOMPARE(seen.pixel(10, place.top() - 1), qRgb(0, 0, 0));
    QCOMPARE(seen.pixel(10, place.bottom()), qRgb(0, 0, 200));
    QCOMPARE(seen.pixel(10, place.bottom() + 1), qRgb(0, 0, 0));
}

namespace {
// Columns of alternating colours, one pixel wide.
QImage stripes() {
    QImage picture(8, 8, QImage::Format_RGB32);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            picture.setPixel(x, y, x % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 255));
    return picture;
}
} // namespace

void TestSurfaceRatio::whollyScaledPictureRepeatsPixels() {
    RasterSurface surface(DrawingSurface::Settings{}, 2.0);
    const QImage picture = stripes();
    surface.addPicture(picture, 1500, 1500);
    const QImage seen = surface.composite();
    // 1500 twips: 100 pixels, 200 device pixels.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            QCOMPARE(seen.pixel(200 + x, 200 + y), picture.pixel(x / 2, y / 2));
}

// Between whole ratios a pixel cannot become a whole number of device pixels; blended, the
// stripes come out of even width with shades between, not 1 and 2 device pixels wide.
void TestSurfaceRatio::unevenlyScaledPictureIsBlended() {
    RasterSurface surface(DrawingSurface::Settings{}, 1.5);
    surface.addPicture(stripes(), 1500, 1500);
    const QImage seen = surface.composite();
    int shades = 0;
    for (int x = 150; x < 150 + 12; ++x) {
        const QRgb pixel = seen.pixel(x, 155);
        shades += pixel != qRgb(255, 255, 255) && pixel != qRgb(0, 0, 255);
    }
    QVERIFY(shades >= 4);
}

// A screen of another ratio: a layer of its size, blank, and all of it to be repainted; the
// current position, the pen width and the pictures stay.
void TestSurfaceRatio::newRatioStartsBlank() {
    RasterSurface surface(DrawingSurface::Settings{});
    QImage picture(10, 10, QImage::Format_RGB32);
    picture.fill(qRgb(0, 0, 200));
    const int index = surface.addPicture(picture, 150, 150);
    surface.setPenWidth(3);
    surface.setPoint(3000.0f, 3000.0f, colours::kRed);
    static_cast<void>(surface.takeDirtyArea());
    int requests = 0;
    surface.setDirtyHandler([&requests] { ++requests; });
    surface.setDevicePixelRatio(2.0);
    QCOMPARE(surface.devicePixelRatio(), 2.0);
    QCOMPARE(surface.drawingLayer().size(), QSize(1498, 890));
    QCOMPARE(surface.takeDirtyArea(), QRect(0, 0, 1498, 890));
    QCOMPARE(requests, 1);
    for (int y = 0; y < surface.drawingLayer().height(); y += 7)
        for (int x = 0; x < surface.drawingLayer().width(); x += 7)
            QCOMPARE(qAlpha(surface.drawingLayer().pixel(x, y)), 0);
    QCOMPARE(surface.pictureRect(index), QRect(20, 20, 20, 20));
    QCOMPARE(surface.currentX(), 3000.0f);
    QCOMPARE(surface.penWidth(), 3);
    // The next box starts from the current position, at the new ratio: 400, 400 device pixels.
    surface.drawBoxBy(150.0f, 150.0f, colours::kRed);
    QRect drawn;
    for (int y = 0; y < surface.drawingLayer().height(); ++y)
        for (int x = 0; x < surface.drawingLayer().width(); ++x)
            if (qAlpha(surface.drawingLayer().pixel(x, y)) != 0)
                drawn |= QRect(x, y, 1, 1);
    QCOMPARE(drawn, QRect(QPoint(397, 397), QPoint(422, 422)));
}

QTEST_MAIN(TestSurfaceRatio)
#include "tst_surface_ratio.moc"
