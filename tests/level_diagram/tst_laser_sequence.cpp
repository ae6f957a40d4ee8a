// The laser button's five-atom run on a recording surface and on the real raster surface.
#include "level_fixture.h"
#include "raster_surface.h"
#include "shared_texts.h"
#include "twips.h"

#include <QGuiApplication>
#include <QTest>
#include <cmath>

using Kind = RecordingSurface::Kind;
using Recording = LevelFixture<RecordingSurface>;

namespace {
double round1(double value) {
    return std::round(value * 10.0) / 10.0;
}

int countPoints(const RecordingSurface& surface, ColourValue colour) {
    int count = 0;
    for (const auto& op : surface.ops())
        count += op.kind == Kind::Point && op.colour == colour;
    return count;
}
} // namespace

class TestLaserSequence : public QObject {
    Q_OBJECT
private slots:
    void undisturbedRunDelays_data();
    void undisturbedRunDelays();
    void undisturbedRunEndPoints();
    void emissionEnd_data();
    void emissionEnd();
    void atomCountLabels();
    void speedScrollBarSetToOne_data();
    void speedScrollBarSetToOne();
    void secondClickDuringFirstPumping();
    void nestingIsBounded();
    void rasterAfterUndisturbedRun();
};

void TestLaserSequence::undisturbedRunDelays_data() {
    QTest::addColumn<int>("pointCount");
    QTest::addColumn<int>("delays");
    QTest::newRow("point count 2") << 2 << 522;
    QTest::newRow("point count 10") << 10 << 490;
}

void TestLaserSequence::undisturbedRunDelays() {
    QFETCH(int, pointCount);
    QFETCH(int, delays);
    Recording f;
    f.controls.pointCount = std::int16_t(pointCount);
    f.sequence.Command2_Click();
    QCOMPARE(f.pump.calls(), delays);
    // Every pumping and transition step is 81 points: 34 + 34 pumping and 14 + 14 transition
    // steps per atom.
    QCOMPARE(countPoints(f.surface, colours::kGreen), 5 * 34 * 81);
    QCOMPARE(countPoints(f.surface, colours::kMagenta), 5 * 14 * 81);
}

void TestLaserSequence::undisturbedRunEndPoints() {
    Recording f;
    f.sequence.Command2_Click();
    Form1State& s = f.state();
    QCOMPARE(round1(s.savedPumpX), 2179.8);
    QCOMPARE(s.savedPumpY, 292);
    const double transitionEnds[] = {2597.7, 3015.6, 3433.5, 3851.4, 4269.3};
    for (int k = 1; k <= 5; ++k) {
        QCOMPARE(round1(entry(s.recordedX, k)), transitionEnds[k - 1]);
        QCOMPARE(entry(s.recordedY, k), 2560.0);
    }
    QCOMPARE(round1(s.pathX), 4269.3);
    QCOMPARE(s.pathY, 2560);
    QCOMPARE(s.pathColour, colours::kWhite);
    QCOMPARE(s.atomCounter, 6);
    QVERIFY(s.emissionFlag);
    QVERIFY(!s.pumpingFlag);
    QVERIFY(!s.transitionFlag);
    QCOMPARE(f.surface.foregroundColour(), colours::kBlack);
    QCOMPARE(f.surface.count(Kind::Clear), 1);
    QCOMPARE(f.controls.explanation, shared_texts::explanationSentences().join(QString()));

    // Five red atom markers at the ends of the emission paths, then the quanta line last.
    const auto& ops = f.surface.ops();
    const auto quanta = ops.back();
    QCOMPARE(quanta.kind, Kind::Text);
    QCOMPARE(quanta.text, QStringLiteral(" 5  квантов"));
    QCOMPARE(quanta.x1, 5500.0f);
    QCOMPARE(quanta.y1, 6100.0f);
    const float redMarkerXs[] = {6911.7f, 7329.6f, 7747.5f, 8165.4f, 8583.3f};
    // The markers follow the last erase step: the last five red boxes of the run.
    std::vector<RecordingSurface::Op> redBoxes;
    for (const auto& op : ops) {
        if (op.kind == Kind::Box && op.colour == colours::kRed)
            redBoxes.push_back(op);
    }
    QVERIFY(redBoxes.size() >= 5);
    for (int k = 0; k < 5; ++k) {
        const auto& marker = redBoxes[redBoxes.size() - 5 + std::size_t(k)];
        QCOMPARE(marker.y1, 5920.0f);
        QCOMPARE(marker.y2, 5880.0f);
        QVERIFY2(qAbs(marker.x1 - redMarkerXs[k]) < 0.06f, qPrintable(QString::number(marker.x1)));
    }
}

void TestLaserSequence::emissionEnd_data() {
    QTest::addColumn<int>("pointCount");
    QTest::addColumn<int>("steps");
    QTest::addColumn<double>("endY");
    QTest::addColumn<double>("shift");
    QTest::newRow("2") << 2 << 21 << 5920.0 << 4314.0;
    QTest::newRow("5") << 5 << 8 << 5824.0 << 801.0;
    QTest::newRow("6") << 6 << 7 << 5976.0 << 27.0;
    // After five steps entry 1 stands at exactly 5800, still inside: a sixth step follows.
    QTest::newRow("8") << 8 << 6 << 6448.0 << 1075.0;
    QTest::newRow("10") << 10 << 5 << 6600.0 << 1358.0;
}

void TestLaserSequence::emissionEnd() {
    QFETCH(int, pointCount);
    QFETCH(int, steps);
    QFETCH(double, endY);
    QFETCH(double, shift);
    Recording f;
    f.controls.pointCount = std::int16_t(pointCount);
    f.sequence.Command2_Click();
    QCOMPARE(f.pump.calls(), 480 + 2 * steps);
    for (int e = 1; e <= 5; ++e) {
        QCOMPARE(entry(f.state().emissionY, e), endY);
        QCOMPARE(std::round(entry(f.state().emissionX, e) - entry(f.state().recordedX, e)), shift);
    }
}

void TestLaserSequence::atomCountLabels() {
    Recording f;
    f.sequence.Command2_Click();
    QStringList texts;
    for (const auto& op : f.surface.ops()) {
        if (op.kind == Kind::Text && op.x1 == 100.0f && op.y1 == 5850.0f)
            texts << QStringLiteral("%1:%2").arg(op.colour == colours::kWhite ? "white" : "black", op.text);
    }
    const QStringList expected = {
        "white: 0  атомав", "black: 1  атом",   "white: 1  атомав", "black: 2  атома",  "white: 2  атомав",
        "black: 3  атома",  "white: 3  атомав", "black: 4  атома",  "white: 4  атомав", "black: 5  атомов",
    };
    QCOMPARE(texts, expected);
    QCOMPARE(LaserSequence::atomWord(1), QStringLiteral(" атом"));
}

void TestLaserSequence::speedScrollBarSetToOne_data() {
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("changes");
    QTest::newRow("already 1: no change") << 1 << 0;
    QTest::newRow("7 moves to 1") << 7 << 1;
}

void TestLaserSequence::speedScrollBarSetToOne() {
    QFETCH(int, before);
    QFETCH(int, changes);
    Recording f;
    f.controls.speed = std::int16_t(before);
    f.sequence.Command2_Click();
    QCOMPARE(int(f.controls.speed), 1);
    QCOMPARE(f.controls.speedChanges, changes);
    QCOMPARE(f.delay.paceFactor(), 0.8);
}

void TestLaserSequence::secondClickDuringFirstPumping() {
    Recording f;
    // The third paced delay of the first atom's pumping draw loop handles a laser click.
    f.pump.at(3, [&] { f.sequence.Command2_Click(); });
    f.sequence.Command2_Click();

    const auto& ops = f.surface.ops();
    QCOMPARE(f.surface.count(Kind::Clear), 2);
    // After the nested run, the first run's pumping draw loop goes on in red (the emission
    // flag the nested run left) from (4269.3, 2560) up to 292: 14 steps that stay.
    std::size_t afterNested = 0;
    int quantaLines = 0;
    for (std::size_t i = 0; i < ops.size(); ++i) {
        if (ops[i].kind == Kind::Text && ops[i].text == QStringLiteral(" 5  квантов") && ++quantaLines == 1)
            afterNested = i + 1;
    }
    QCOMPARE(quantaLines, 2);
    int redPoints = 0;
    float firstRedY = 0, lastRedY = 0;
    for (std::size_t i = afterNested; i < ops.size(); ++i) {
        if (ops[i].kind == Kind::Point && ops[i].colour == colours::kRed && ops[i].y1 < 5000.0f) {
            if (redPoints == 0)
                firstRedY = ops[i].y1;
            lastRedY = ops[i].y1;
            ++redPoints;
        }
        if (ops[i].kind == Kind::Text && ops[i].text == shared_texts::kEmissionCaption)
            break;
    }
    QCOMPARE(redPoints, 14 * 81);
    QCOMPARE(firstRedY, 2558.0f);
    QCOMPARE(lastRedY, 292.0f);
    // The first run ends after that atom: six atom count labels in black in all.
    int blackLabels = 0;
    for (const auto& op : ops)
        blackLabels += op.kind == Kind::Text && op.y1 == 5850.0f && op.colour == colours::kBlack;
    QCOMPARE(blackLabels, 6);
    // That atom's transition took the sideways step of atom counter 6 and was recorded as entry 6.
    QCOMPARE(entry(f.state().recordedY, 6), 292.0 + 14 * 162);
    QCOMPARE(f.state().atomCounter, 6);
    QCOMPARE(f.nesting.depth(), 0);
    QCOMPARE(f.nesting.deepest(), 2);
}

void TestLaserSequence::nestingIsBounded() {
    Recording f;
    f.nesting = RunNesting(4);
    int clicksLeft = 40;
    int started = 0;
    f.pump.onEveryCall([&](int) {
        if (clicksLeft > 0) {
            --clicksLeft;
            const int before = f.nesting.deepest();
            f.sequence.Command2_Click();
            started += f.nesting.deepest() > before;
        }
    });
    f.sequence.Command2_Click();
    QCOMPARE(clicksLeft, 0);
    QCOMPARE(f.nesting.deepest(), 4);
    QCOMPARE(f.nesting.depth(), 0);
    QCOMPARE(f.state().atomCounter, 6);
}

void TestLaserSequence::rasterAfterUndisturbedRun() {
    LevelFixture<RasterSurface> f(DrawingSurface::Settings{});
    f.sequence.Command2_Click();
    const QImage image = f.surface.composite();
    auto pixelAt = [&](float x, float y) { return image.pixel(twips::toPixels(x), twips::toPixels(y)) & 0xFFFFFF; };
    const QRgb black = 0, red = qRgb(255, 0, 0) & 0xFFFFFF, white = 0xFFFFFF;
    for (float y : {300.0f, 2500.0f, 5800.0f}) {
        QCOMPARE(pixelAt(110.0f, y), black);
        QCOMPARE(pixelAt(3000.0f, y), black);
        QCOMPARE(pixelAt(5090.0f, y), black);
        QCOMPARE(pixelAt(5700.0f, y), white);
    }
    // The red markers where the emission paths ended (their places are checked on the
    // recording surface); the pixel grid decides the half-twips.
    for (int e = 1; e <= 5; ++e) {
        const float x = float(entry(f.state().emissionX, e));
        QCOMPARE(float(entry(f.state().emissionY, e)), 5920.0f);
        QCOMPARE(pixelAt(x, 5920.0f), red);
        QCOMPARE(pixelAt(x - 40.0f, 5880.0f), red);
    }
    auto inkIn = [&](QRect area) {
        int ink = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                ink += (image.pixel(x, y) & 0xFFFFFF) == black;
        return ink;
    };
    QVERIFY(inkIn(twips::rect(5500, 6100, 1500, 240)) > 40);  // the quanta line
    QVERIFY(inkIn(twips::rect(5000, 2000, 3500, 240)) > 100); // the pump caption
    QVERIFY(inkIn(twips::rect(5000, 2700, 3500, 240)) > 100); // the emission caption
    QVERIFY(inkIn(twips::rect(100, 5850, 1200, 240)) > 40);   // " 5  атомов"

    // Every erased path left nothing: magenta only in the five markers above n2, no green,
    // and red only in the five markers and the level line area is clean.
    const QRect magentaMarkers = twips::rect(2597 - 130, 2430, 4269 - 2597 + 140, 70);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y) & 0xFFFFFF;
            if (p == (qRgb(255, 0, 255) & 0xFFFFFF))
                QVERIFY2(magentaMarkers.contains(x, y), qPrintable(QStringLiteral("magenta at %1,%2").arg(x).arg(y)));
            QVERIFY2(p != (qRgb(0, 255, 0) & 0xFFFFFF), qPrintable(QStringLiteral("green at %1,%2").arg(x).arg(y)));
            if (p == red)
                QVERIFY2(y >= twips::toPixels(5870.0f) && y <= twips::toPixels(5925.0f),
                         qPrintable(QStringLiteral("red at %1,%2").arg(x).arg(y)));
        }
    }
}

QTEST_MAIN(TestLaserSequence)
#include "tst_laser_sequence.moc"
