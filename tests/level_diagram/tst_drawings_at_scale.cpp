// SPDX-License-Identifier: GPL-2.0-or-later
// The laser run and the free-motion figure on the real raster surface at display scales 1.5
// and 2: erasing by redrawing leaves what it leaves at ratio 1, and nothing else.
#include "level_fixture.h"
#include "random_source.h"
#include "raster_surface.h"

#include <QTest>
#include <cmath>

namespace {
constexpr QRgb kWhite = 0xFFFFFF;

QRgb at(const QImage& image, int x, int y) {
    return reinterpret_cast<const QRgb*>(image.constScanLine(y))[x] & 0xFFFFFF;
}

// Whether `image` has `colour` somewhere in the rectangle, clipped to it.
bool holds(const QImage& image, QRect area, QRgb colour) {
    area &= image.rect();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (at(image, x, y) == colour)
                return true;
    return false;
}

// How far from the same place a colour may lie in the other picture: a pixel, as the two
// round their places each their own way; two for black, the colour of the texts, since letters
// drawn at two sizes differ at their edges by that much.
int reach(QRgb colour) {
    return colour == 0 ? 2 : 1;
}

// The places where one picture of the surface shows a colour that the other has nowhere near
// the same place: device pixels of `scaled` that ratio 1 lacks, and pixels of `single` that the
// scaled picture lacks.
QStringList differences(const QImage& single, const QImage& scaled, double ratio) {
    QStringList found;
    for (int y = 0; y < scaled.height() && found.size() < 10; ++y) {
        for (int x = 0; x < scaled.width(); ++x) {
            const QRgb colour = at(scaled, x, y);
            const QPoint pixel(int(x / ratio), int(y / ratio));
            const int by = reach(colour);
            if (colour != kWhite && !holds(single, QRect(pixel - QPoint(by, by), pixel + QPoint(by, by)), colour))
                found << QStringLiteral("device pixel %1,%2 (%3) is not drawn at ratio 1")
                             .arg(x)
                             .arg(y)
                             .arg(colour, 6, 16, QLatin1Char('0'));
        }
    }
    for (int y = 0; y < single.height() && found.size() < 10; ++y) {
        for (int x = 0; x < single.width(); ++x) {
            const QRgb colour = at(single, x, y);
            const int by = reach(colour);
            const QPoint from(int(std::floor((x - by) * ratio)), int(std::floor((y - by) * ratio)));
            const QPoint to(int(std::ceil((x + by + 1) * ratio)) - 1, int(std::ceil((y + by + 1) * ratio)) - 1);
            if (colour != kWhite && !holds(scaled, QRect(from, to), colour))
                found << QStringLiteral("pixel %1,%2 (%3) is not drawn at ratio %4")
                             .arg(x)
                             .arg(y)
                             .arg(colour, 6, 16, QLatin1Char('0'))
                             .arg(ratio);
        }
    }
    return found;
}

int inkedPixels(const QImage& image) {
    int inked = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            inked += at(image, x, y) != kWhite;
    return inked;
}

QImage afterLaserRun(double ratio) {
    LevelFixture<RasterSurface> f(DrawingSurface::Settings{}, ratio);
    f.sequence.Command2_Click();
    return f.surface.composite();
}

// The figure runs some frames at a wide pen and is stopped from its button, which prints the
// invitation over it; then it is started and stopped again from the surface, which clears.
QImage afterFigure(double ratio, bool clickedOnSurface) {
    LevelFixture<RasterSurface> f(DrawingSurface::Settings{}, ratio);
    f.controls.pointCount = 6;
    f.controls.speed = 7;
    LinearRandomSource realRandom;
    realRandom.reseed(4321.0f);
    for (int i = 0; i < 200; ++i)
        f.random.values.push_back(realRandom.next());
    f.pump.at(12, [&] { f.figure.Command3_Click(); });
    f.figure.Picture1_Click();
    if (clickedOnSurface) {
        f.pump.at(20, [&] { f.figure.Picture1_Click(); });
        f.figure.Command3_Click();
    }
    return f.surface.composite();
}
} // namespace

class TestDrawingsAtScale : public QObject {
    Q_OBJECT
private slots:
    void laserRunLeavesWhatItLeavesAtOne_data();
    void laserRunLeavesWhatItLeavesAtOne();
    void figureLeavesWhatItLeavesAtOne_data();
    void figureLeavesWhatItLeavesAtOne();
};

void TestDrawingsAtScale::laserRunLeavesWhatItLeavesAtOne_data() {
    QTest::addColumn<double>("ratio");
    QTest::newRow("1.5") << 1.5;
    QTest::newRow("2") << 2.0;
}

void TestDrawingsAtScale::laserRunLeavesWhatItLeavesAtOne() {
    QFETCH(double, ratio);
    const QImage single = afterLaserRun(1.0);
    const QImage scaled = afterLaserRun(ratio);
    QCOMPARE(scaled.size(), RasterSurface::layerSize(ratio));
    const QStringList found = differences(single, scaled, ratio);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("; "))));
    // The lines, labels, markers and captions, at the ratio's area.
    const double inkRatio = double(inkedPixels(scaled)) / double(inkedPixels(single));
    QVERIFY2(inkRatio > 0.8 * ratio * ratio && inkRatio < 1.25 * ratio * ratio, qPrintable(QString::number(inkRatio)));
}

void TestDrawingsAtScale::figureLeavesWhatItLeavesAtOne_data() {
    QTest::addColumn<double>("ratio");
    QTest::addColumn<bool>("clickedOnSurface");
    QTest::newRow("1.5, stopped by its button") << 1.5 << false;
    QTest::newRow("2, stopped by its button") << 2.0 << false;
    QTest::newRow("1.5, stopped on the surface") << 1.5 << true;
    QTest::newRow("2, stopped on the surface") << 2.0 << true;
}

void TestDrawingsAtScale::figureLeavesWhatItLeavesAtOne() {
    QFETCH(double, ratio);
    QFETCH(bool, clickedOnSurface);
    const QImage single = afterFigure(1.0, clickedOnSurface);
    const QImage scaled = afterFigure(ratio, clickedOnSurface);
    QVERIFY(inkedPixels(single) > 40);
    const QStringList found = differences(single, scaled, ratio);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("; "))));
}

QTEST_MAIN(TestDrawingsAtScale)
#include "tst_drawings_at_scale.moc"
