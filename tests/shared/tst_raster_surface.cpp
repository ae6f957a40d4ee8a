// SPDX-License-Identifier: GPL-2.0-or-later
// The raster surface as a person sees it: erasing by redrawing leaves nothing, pictures lie
// under the drawings and survive a clear, and a window shown again shows a blank surface.
#include "colours.h"
#include "raster_surface.h"
#include "surface_widget.h"
#include "twips.h"

#include <QApplication>
#include <QTest>
#include <functional>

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
    void boxOutlineExtent_data();
    void boxOutlineExtent();
    void textOverprintRemovesCount();
    void clearKeepsPicturesAndDrawingsLieOverThem();
    void solidFillFillsCircles();
    void drawingOutsideIsClipped();
    void windowShownAgainShowsBlankSurface();
    void eachCallAsksToRepaintItsOwnPixels_data();
    void eachCallAsksToRepaintItsOwnPixels();
    void changedAreaHoldsEveryPixelPainted_data();
    void changedAreaHoldsEveryPixelPainted();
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
}

void TestRasterSurface::boxOutlineExtent_data() {
    QTest::addColumn<int>("penWidth");
    QTest::addColumn<QPointF>("corner");
    QTest::addColumn<QPointF>("offset");
    QTest::addColumn<QRect>("outline");
    QTest::addColumn<QRect>("inside");
    // Corners go to the nearest pixel (15 twips each); a stroke of width w centred on pixel c
    // covers c - w/2 … c - w/2 + w - 1 (w/2 rounded down). The outline is the band between the
    // two rectangles, edges included; what lies inside stays empty without solid fill.
    // Corners 200 and 197: one pixel each side, two inside.
    QTest::newRow("pen 1, 45 twips") << 1 << QPointF(3000, 3000) << QPointF(-45, -45)
                                     << QRect(QPoint(197, 197), QPoint(200, 200))
                                     << QRect(QPoint(198, 198), QPoint(199, 199));
    // A marker box at the surface's own pen width: corners 200 and 197 (2960 / 15 = 197.3),
    // edges 196..197 and 199..200, one pixel inside.
    QTest::newRow("pen 2, marker box") << 2 << QPointF(3000, 3000) << QPointF(-40, -40)
                                       << QRect(QPoint(196, 196), QPoint(200, 200))
                                       << QRect(QPoint(198, 198), QPoint(198, 198));
    // Corners 190 and 200: edges 189..191 and 199..201.
    QTest::newRow("pen 3") << 3 << QPointF(3000, 3000) << QPointF(-150, -150)
                           << QRect(QPoint(189, 189), QPoint(201, 201)) << QRect(QPoint(192, 192), QPoint(198, 198));
    // Corners 180 and 200: edges 175..184 and 195..204.
    QTest::newRow("pen 10") << 10 << QPointF(3000, 3000) << QPointF(-300, -300)
                            << QRect(QPoint(175, 175), QPoint(204, 204)) << QRect(QPoint(185, 185), QPoint(194, 194));
    // Fractions of a pixel: x 3007.4 → 200.49 → 200, 2967.4 → 197.83 → 198; y 3008 → 200.53 →
    // 201, 2968 → 197.87 → 198.
    QTest::newRow("pen 1, corners rounded")
        << 1 << QPointF(3007.4, 3008) << QPointF(-40, -40) << QRect(QPoint(198, 198), QPoint(200, 201))
        << QRect(QPoint(199, 199), QPoint(199, 200));
}

void TestRasterSurface::boxOutlineExtent() {
    QFETCH(int, penWidth);
    QFETCH(QPointF, corner);
    QFETCH(QPointF, offset);
    QFETCH(QRect, outline);
    QFETCH(QRect, inside);
    RasterSurface surface(DrawingSurface::Settings{});
    surface.setPenWidth(penWidth);
    surface.setPoint(float(corner.x()), float(corner.y()), colours::kMagenta);
    surface.drawBoxBy(float(offset.x()), float(offset.y()), colours::kMagenta);
    const QImage image = surface.composite();
    const QRgb magenta = rgbOf(colours::kMagenta);
    for (int y = outline.top() - 1; y <= outline.bottom() + 1; ++y) {
        for (int x = outline.left() - 1; x <= outline.right() + 1; ++x) {
            const bool onOutline = outline.contains(x, y) && !inside.contains(x, y);
            QVERIFY2(
                image.pixel(x, y) == (onOutline ? magenta : qRgb(255, 255, 255)),
                qPrintable(
                    QStringLiteral("pixel %1,%2 should be %3").arg(x).arg(y).arg(onOutline ? "magenta" : "white")));
        }
    }
    // Nothing else on the surface: the set point lies in the outline's corner.
    QCOMPARE(countPixelsNot(image, qRgb(255, 255, 255)),
             outline.width() * outline.height() - inside.width() * inside.height());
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
    // A run leaves the last count standing. " атомав" covers " атом" and " атома" but not
    // " атомов": where that has its second "о" the overprint has "а", so edges of the "о" and
    // of the "в" after it stay.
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

namespace {
struct DrawingCall {
    const char* name;
    bool solidFill;
    std::function<void(RasterSurface&)> draw;
};

const std::vector<DrawingCall>& drawingCalls() {
    static const std::vector<DrawingCall> calls = {
        {"dot, pen 1", false, [](RasterSurface& s) { s.setPenWidth(1), s.setPoint(3007.4f, 1508.0f, colours::kRed); }},
        {"dot, pen 2", false, [](RasterSurface& s) { s.setPoint(10005.0f, 6000.0f, colours::kRed); }},
        {"dot, pen 10", false,
         [](RasterSurface& s) { s.setPenWidth(10), s.setPoint(3000.0f, 1500.0f, colours::kRed); }},
        {"line across, pen 2", false, [](RasterSurface& s) { s.drawLine(100, 300, 5100, 300, colours::kBlack); }},
        {"line down, pen 3", false,
         [](RasterSurface& s) {
             s.setPenWidth(3);
             s.drawLine(2000.5f, 6000.0f, 2000.5f, 700.0f, colours::kBlack);
         }},
        {"line falling right, pen 1", false,
         [](RasterSurface& s) {
             s.setPenWidth(1);
             s.drawLine(1500, 1500, 3000, 2250, colours::kBlack);
         }},
        {"line rising right, pen 2", false,
         [](RasterSurface& s) { s.drawLine(12.5f, 4000.2f, 9000.7f, 33.3f, colours::kBlack); }},
        {"steep line rising left, pen 10", false,
         [](RasterSurface& s) {
             s.setPenWidth(10);
             s.drawLine(7000, 6000, 6800, 1000, colours::kGreen);
         }},
        {"marker box, pen 2", false,
         [](RasterSurface& s) {
             s.setPoint(3000, 1500, colours::kMagenta);
             s.drawBoxBy(-80, -80, colours::kMagenta);
         }},
        {"filled box, pen 3", true,
         [](RasterSurface& s) {
             s.setPenWidth(3);
             s.setPoint(3000, 1500, colours::kMagenta);
             s.drawBoxBy(400, 300, colours::kMagenta);
         }},
        {"circle, pen 2", false,
         [](RasterSurface& s) {
             s.setPoint(9000, 3320, colours::kWhite);
             s.drawCircle(275, colours::kPulseRed);
         }},
        {"filled circle, pen 1", true,
         [](RasterSurface& s) {
             s.setPenWidth(1);
             s.setPoint(4100.5f, 3320, colours::kWhite);
             s.drawCircle(400, colours::kPulseRed);
         }},
        {"invitation text", false,
         [](RasterSurface& s) {
             s.setPoint(100, 150, colours::kWhite);
             s.print({"C l i c k   m y !"});
         }},
        {"emission caption", false,
         [](RasterSurface& s) {
             s.setPoint(5000, 2700, colours::kWhite);
             s.print({" Длина волны излучения = 694,3 нм"});
         }},
        {"descenders and a comma", false,
         [](RasterSurface& s) {
             s.setPoint(3000, 3000, colours::kWhite);
             s.print({"Здравствуй, у"});
         }},
        {"count with its number", false, [](RasterSurface& s) {
             s.setPoint(100, 5850, colours::kWhite);
             s.print({5, " атомов"});
         }}};
    return calls;
}
} // namespace

void TestRasterSurface::changedAreaHoldsEveryPixelPainted_data() {
    QTest::addColumn<int>("call");
    QTest::addColumn<double>("ratio");
    for (double ratio : {1.0, 1.5, 2.0}) {
        for (std::size_t call = 0; call < drawingCalls().size(); ++call) {
            QTest::addRow("%s, ratio %g", drawingCalls()[call].name, ratio) << int(call) << ratio;
        }
    }
}

// Every pixel a call paints lies in the area it asks to repaint, and the area reaches no
// further than the rasteriser's margin beyond them.
void TestRasterSurface::changedAreaHoldsEveryPixelPainted() {
    QFETCH(int, call);
    QFETCH(double, ratio);
    const DrawingCall& drawing = drawingCalls()[std::size_t(call)];
    RasterSurface surface(drawing.solidFill ? blackSettings() : DrawingSurface::Settings{}, ratio);
    // The set points that place a call are part of it: start from a layer blank and clean.
    static_cast<void>(surface.takeDirtyArea());
    drawing.draw(surface);
    const QRect asked = surface.takeDirtyArea();
    const QRect painted = paintedPixels(surface.drawingLayer());
    QVERIFY(!painted.isEmpty());
    QVERIFY2(asked.contains(painted), qPrintable(QStringLiteral("asked %1,%2 to %3,%4; painted %5,%6 to %7,%8")
                                                     .arg(asked.left())
                                                     .arg(asked.top())
                                                     .arg(asked.right())
                                                     .arg(asked.bottom())
                                                     .arg(painted.left())
                                                     .arg(painted.top())
                                                     .arg(painted.right())
                                                     .arg(painted.bottom())));
    QVERIFY(painted.adjusted(-2, -2, 2, 2).contains(asked));
}

QTEST_MAIN(TestRasterSurface)
#include "tst_raster_surface.moc"
