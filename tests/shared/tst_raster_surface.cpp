// The raster surface as a person sees it: erasing by redrawing leaves nothing, pictures lie
// under the drawings and survive a clear, and a window shown again shows a blank surface.
#include "colours.h"
#include "raster_surface.h"
#include "surface_widget.h"
#include "twips.h"

#include <QApplication>
#include <QTest>

namespace {
int countPixelsNot(const QImage& image, QRgb colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += (image.pixel(x, y) & 0xFFFFFF) != (colour & 0xFFFFFF);
    return count;
}

DrawingSurface::Settings blackSettings() {
    DrawingSurface::Settings settings;
    settings.background = colours::kBlack;
    settings.solidFill = true;
    settings.fillColour = colours::kPulseRed;
    return settings;
}

QRgb rgbOf(ColourValue value) {
    return colours::toQColor(value).rgb();
}
} // namespace

class TestRasterSurface : public QObject {
    Q_OBJECT
private slots:
    void sizes();
    void redrawInWhiteErases_data();
    void redrawInWhiteErases();
    void pointsLinesBoxesLandWhereTwipsSay();
    void textOverprintRemovesCount();
    void clearKeepsPicturesAndDrawingsLieOverThem();
    void solidFillFillsCircles();
    void drawingOutsideIsClipped();
    void windowShownAgainShowsBlankSurface();
    void eachCallAsksToRepaintItsOwnPixels_data();
    void eachCallAsksToRepaintItsOwnPixels();
};

void TestRasterSurface::sizes() {
    QCOMPARE(RasterSurface::outerPixelSize(), QSize(753, 449));
    QCOMPARE(RasterSurface::innerPixelSize(), QSize(749, 445));
}

void TestRasterSurface::redrawInWhiteErases_data() {
    QTest::addColumn<int>("penWidth");
    QTest::newRow("pen 1") << 1;
    QTest::newRow("pen 2") << 2;
    QTest::newRow("pen 10") << 10;
}

void TestRasterSurface::redrawInWhiteErases() {
    QFETCH(int, penWidth);
    RasterSurface surface(DrawingSurface::Settings{});
    surface.setPenWidth(penWidth);
    auto drawAll = [&](ColourValue colour, ColourValue lineColour) {
        for (int i = 0; i < 60; ++i) {
            const float x = 150.0f + 7.3f * float(i);
            const float y = 5800.0f - 97.1f * float(i);
            surface.setPoint(x, y, colour);
            surface.drawBoxBy(-40.0f, -40.0f, colour);
        }
        surface.drawLine(12.5f, 33.3f, 9000.7f, 4000.2f, lineColour);
        surface.drawLine(300.0f, 300.0f, 300.0f, 300.0f, lineColour);
        surface.setForegroundColour(lineColour);
        surface.setPoint(100.0f, 300.0f, colour);
        surface.drawLineBy(5000.0f, 0.0f);
    };
    drawAll(colours::kGreen, colours::kBlack);
    QVERIFY(countPixelsNot(surface.composite(), qRgb(255, 255, 255)) > 500);
    drawAll(colours::kWhite, colours::kWhite);
    QCOMPARE(countPixelsNot(surface.composite(), qRgb(255, 255, 255)), 0);
}

void TestRasterSurface::pointsLinesBoxesLandWhereTwipsSay() {
    RasterSurface surface(DrawingSurface::Settings{});
    surface.setPenWidth(1);
    surface.setPoint(150.0f, 300.0f, colours::kRed);
    QImage image = surface.composite();
    QCOMPARE(image.pixel(10, 20), rgbOf(colours::kRed));
    QCOMPARE(countPixelsNot(image, qRgb(255, 255, 255)), 1);

    // The level line n3: 5000 twips long from (100, 300).
    surface.setPoint(105.0f, 1500.0f, colours::kBlack);
    surface.drawLineBy(4995.0f, 0.0f);
    image = surface.composite();
    QCOMPARE(image.pixel(7, 100), qRgb(0, 0, 0));
    QCOMPARE(image.pixel(340, 100), qRgb(0, 0, 0));
    QCOMPARE(image.pixel(341, 100), qRgb(255, 255, 255));

    // A marker box 40 twips up and left: its corners at both ends.
    surface.setPoint(3000.0f, 3000.0f, colours::kMagenta);
    surface.drawBoxBy(-45.0f, -45.0f, colours::kMagenta);
    image = surface.composite();
    QCOMPARE(image.pixel(200, 200), rgbOf(colours::kMagenta));
    QCOMPARE(image.pixel(197, 197), rgbOf(colours::kMagenta));
    QCOMPARE(image.pixel(197, 200), rgbOf(colours::kMagenta));
    QCOMPARE(image.pixel(198, 198), qRgb(255, 255, 255));
}

void TestRasterSurface::textOverprintRemovesCount() {
    RasterSurface surface(DrawingSurface::Settings{});
    for (int k = 1; k <= 5; ++k) {
        surface.setForegroundColour(colours::kWhite);
        surface.setPoint(100.0f, 5850.0f, colours::kWhite);
        surface.print({k - 1, " атомав"});
        QCOMPARE(countPixelsNot(surface.composite(), qRgb(255, 255, 255)), 0);
        surface.setForegroundColour(colours::kBlack);
        surface.setPoint(100.0f, 5850.0f, colours::kWhite);
        const char* word = k == 1 ? " атом" : k == 5 ? " атомов" : " атома";
        surface.print({k, word});
        QVERIFY(countPixelsNot(surface.composite(), qRgb(255, 255, 255)) > 50);
    }
    // The last count stays; overprinting it removes every pixel of it.
    surface.setForegroundColour(colours::kWhite);
    surface.setPoint(100.0f, 5850.0f, colours::kWhite);
    surface.print({5, " атомав"});
    QVERIFY(countPixelsNot(surface.composite(), qRgb(255, 255, 255)) > 0);
}

void TestRasterSurface::clearKeepsPicturesAndDrawingsLieOverThem() {
    RasterSurface surface(blackSettings());
    QImage picture(800, 166, QImage::Format_RGB32);
    picture.fill(qRgb(0, 0, 200));
    const int index = surface.addPicture(picture, 0, 2160);
    QCOMPARE(surface.pictureRect(index), QRect(0, 144, 800, 166));

    surface.setPoint(4100.0f, 3320.0f, colours::kBlack);
    surface.drawCircle(275.0f, colours::kPulseRed);
    QImage image = surface.composite();
    QCOMPARE(image.pixel(273, 221), rgbOf(colours::kPulseRed));
    QCOMPARE(image.pixel(100, 221), qRgb(0, 0, 200));
    QCOMPARE(image.pixel(100, 50), qRgb(0, 0, 0));

    surface.clear();
    image = surface.composite();
    QCOMPARE(image.pixel(273, 221), qRgb(0, 0, 200));
    surface.setPictureVisible(index, false);
    QCOMPARE(surface.composite().pixel(273, 221), qRgb(0, 0, 0));
}

void TestRasterSurface::solidFillFillsCircles() {
    RasterSurface surface(blackSettings());
    surface.setPoint(4100.0f, 3320.0f, colours::kBlack);
    surface.drawCircle(275.0f, colours::kPulseRed);
    const QImage image = surface.composite();
    // Centre, and 15 pixels out in every direction (the radius is about 18 pixels).
    for (QPoint offset : {QPoint(0, 0), QPoint(15, 0), QPoint(-15, 0), QPoint(0, 15), QPoint(0, -15)})
        QCOMPARE(image.pixel(QPoint(273, 221) + offset), rgbOf(colours::kPulseRed));
    QCOMPARE(image.pixel(273 + 25, 221), qRgb(0, 0, 0));
}

void TestRasterSurface::drawingOutsideIsClipped() {
    RasterSurface surface(DrawingSurface::Settings{});
    surface.setPoint(-500.0f, -500.0f, colours::kRed);
    surface.drawLine(-1000.0f, 3000.0f, 20000.0f, 3000.0f, colours::kRed);
    surface.setPoint(11300.0f, 6800.0f, colours::kRed);
    surface.drawBoxBy(400.0f, 400.0f, colours::kRed);
    const QImage image = surface.composite();
    QCOMPARE(image.size(), RasterSurface::innerPixelSize());
    QCOMPARE(image.pixel(0, 200), rgbOf(colours::kRed));
    QCOMPARE(image.pixel(748, 200), rgbOf(colours::kRed));
}

void TestRasterSurface::windowShownAgainShowsBlankSurface() {
    QWidget window;
    window.resize(900, 600);
    SurfaceWidget* widget = new SurfaceWidget(DrawingSurface::Settings{}, 120, 120, &window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    widget->surface().setPoint(3000.0f, 3000.0f, colours::kRed);
    QVERIFY(countPixelsNot(widget->surface().composite(), qRgb(255, 255, 255)) > 0);

    // Drawing goes on while hidden; showing the window again loses all of it.
    window.hide();
    widget->surface().setPoint(4000.0f, 3000.0f, colours::kRed);
    window.show();
    QCOMPARE(countPixelsNot(widget->surface().composite(), qRgb(255, 255, 255)), 0);
    // The current position is the surface's own and is kept.
    QCOMPARE(widget->surface().currentX(), 4000.0f);

    // What is drawn after that shows, and the widget paints it.
    widget->surface().setPoint(3000.0f, 3000.0f, colours::kRed);
    const QImage grabbed = widget->grab().toImage();
    QCOMPARE(grabbed.pixel(200 + RasterSurface::kBorderPixels, 200 + RasterSurface::kBorderPixels),
             rgbOf(colours::kRed));
}

namespace {
enum class Call { Dot, Box, Line, PulseCircle };

// The smallest rectangle holding every pixel of the drawing layer that is not transparent.
QRect paintedPixels(const QImage& layer) {
    QRect painted;
    for (int y = 0; y < layer.height(); ++y)
        for (int x = 0; x < layer.width(); ++x)
            if (qAlpha(layer.pixel(x, y)) != 0)
                painted |= QRect(x, y, 1, 1);
    return painted;
}
} // namespace

void TestRasterSurface::eachCallAsksToRepaintItsOwnPixels_data() {
    QTest::addColumn<Call>("call");
    QTest::addColumn<QRect>("expected");
    // Pixels are twips / 15 rounded; a stroke of pen width 2 centred on pixel c covers c − 1 … c.
    // A dot at 10005, 6000 twips: pixel 667, 400.
    QTest::newRow("dot far from the origin") << Call::Dot << QRect(QPoint(666, 399), QPoint(667, 400));
    // A marker box from 3000, 1500 by −40, −40 twips: corners 200, 100 and 197, 97 (197.3 rounded).
    QTest::newRow("marker box") << Call::Box << QRect(QPoint(196, 96), QPoint(200, 100));
    // Lines and circles are left to the toolkit's rasteriser: one pixel more all round.
    // A line from 1500, 1500 to 3000, 2250 twips: pixels 100, 100 to 200, 150.
    QTest::newRow("line") << Call::Line << QRect(QPoint(98, 98), QPoint(201, 151));
    // The pulse circle at 9000, 3320 twips: centre 600, 221 (221.3 rounded), radius 275 twips,
    // 18 pixels (18.3 rounded): 581 … 618 across, 202 … 239 down.
    QTest::newRow("pulse circle at x 9000") << Call::PulseCircle << QRect(QPoint(580, 201), QPoint(619, 240));
}

void TestRasterSurface::eachCallAsksToRepaintItsOwnPixels() {
    QFETCH(Call, call);
    QFETCH(QRect, expected);
    RasterSurface surface(call == Call::PulseCircle ? blackSettings() : DrawingSurface::Settings{});
    int requests = 0;
    surface.setDirtyHandler([&requests] { ++requests; });
    // The current position for the call under test, then a blank layer with nothing pending.
    surface.setPoint(call == Call::PulseCircle ? 9000.0f : 3000.0f, call == Call::PulseCircle ? 3320.0f : 1500.0f,
                     colours::kBlack);
    surface.forgetDrawings();
    static_cast<void>(surface.takeDirtyArea());
    requests = 0;
    switch (call) {
    case Call::Dot:
        surface.setPoint(10005.0f, 6000.0f, colours::kRed);
        break;
    case Call::Box:
        surface.drawBoxBy(-40.0f, -40.0f, colours::kMagenta);
        break;
    case Call::Line:
        surface.drawLine(1500.0f, 1500.0f, 3000.0f, 2250.0f, colours::kBlack);
        break;
    case Call::PulseCircle:
        surface.drawCircle(275.0f, colours::kPulseRed);
        break;
    }
    const QRect asked = surface.takeDirtyArea();
    QCOMPARE(asked, expected);
    QVERIFY(asked.contains(paintedPixels(surface.drawingLayer())));
    QCOMPARE(requests, 1);
    QCOMPARE(surface.takeDirtyArea(), QRect());
}

QTEST_MAIN(TestRasterSurface)
#include "tst_raster_surface.moc"
