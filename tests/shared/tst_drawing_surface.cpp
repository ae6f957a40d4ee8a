// SPDX-License-Identifier: GPL-2.0-or-later
// The rules every drawing surface shares: where the current position ends up, what a box
// spans, how a print moves on and how numbers are printed.
#include "number_text.h"
#include "recording_surface.h"

#include <QTest>

using Kind = RecordingSurface::Kind;

// Runs drawing calls on a RecordingSurface and checks the current position, the settings and the
// last entry of ops(), so the rules are tested on coordinates and colours, not pixels. Each test
// builds its own surface, and within a test the calls depend on order, because a relative call
// starts where the one before it ended. Number formatting is checked twice: directly through
// number_text, and as part of a printed line.
class TestDrawingSurface : public QObject {
    Q_OBJECT
private slots:
    void currentPositionAfterEachOperation();
    void boxSpansFromCurrentPositionByOffset();
    void lineByUsesForegroundColour();
    void printJoinsItemsAndMovesToNextLine();
    void numberTexts_data();
    void numberTexts();
    void printedNumberBeforeWordLeavesTwoBlanks();
    void clearResetsPositionAndKeepsSettings();
    void sizeIsOuterSize();
};

void TestDrawingSurface::currentPositionAfterEachOperation() {
    RecordingSurface surface;
    surface.setPoint(150.0f, 5800.0f, colours::kBlack);
    QCOMPARE(surface.currentX(), 150.0f);
    QCOMPARE(surface.currentY(), 5800.0f);

    // The offset counts from the last point: 150 + 100 = 250 and 5800 - 100 = 5700. The recorded
    // point holds the resulting absolute position, not the offset.
    surface.setPointBy(100.0f, -100.0f, colours::kWhite);
    QCOMPARE(surface.currentX(), 250.0f);
    QCOMPARE(surface.currentY(), 5700.0f);
    QCOMPARE(surface.ops().back().x1, 250.0f);

    surface.drawLineBy(5000.0f, 0.0f);
    QCOMPARE(surface.currentX(), 5250.0f);
    QCOMPARE(surface.currentY(), 5700.0f);

    // An absolute line ignores the position left at 5250, 5700 and moves it to its own second end.
    surface.drawLine(10.0f, 20.0f, 30.0f, 40.0f, colours::kRed);
    QCOMPARE(surface.currentX(), 30.0f);
    QCOMPARE(surface.currentY(), 40.0f);

    // A box by offset ends at its far corner: 30 - 40 = -10 and 40 - 40 = 0. The position may go
    // negative; it is not held at the surface's edge.
    surface.drawBoxBy(-40.0f, -40.0f, colours::kGreen);
    QCOMPARE(surface.currentX(), -10.0f);
    QCOMPARE(surface.currentY(), 0.0f);

    // A circle is drawn around the current position and leaves it where it was.
    surface.setPoint(4100.0f, 3320.0f, colours::kBlack);
    surface.drawCircle(275.0f, colours::kPulseRed);
    QCOMPARE(surface.currentX(), 4100.0f);
    QCOMPARE(surface.ops().back().x1, 4100.0f);
    QCOMPARE(surface.ops().back().radius, 275.0f);
}

void TestDrawingSurface::boxSpansFromCurrentPositionByOffset() {
    RecordingSurface surface;
    surface.setPoint(150.0f, 5798.0f, colours::kGreen);
    surface.drawBoxBy(-40.0f, -40.0f, colours::kGreen);
    // The corners stay in drawing order, start first, so a negative offset leaves x2 and y2 below
    // x1 and y1: 150 - 40 = 110 and 5798 - 40 = 5758.
    const auto box = surface.ops().back();
    QCOMPARE(box.kind, Kind::Box);
    QCOMPARE(box.x1, 150.0f);
    QCOMPARE(box.y1, 5798.0f);
    QCOMPARE(box.x2, 110.0f);
    QCOMPARE(box.y2, 5758.0f);
    QCOMPARE(box.colour, colours::kGreen);
}

void TestDrawingSurface::lineByUsesForegroundColour() {
    RecordingSurface surface;
    surface.setPoint(100.0f, 300.0f, colours::kBlack);
    surface.drawLineBy(5000.0f, 0.0f);
    QCOMPARE(surface.ops().back().colour, colours::kBlack);
    // Colour and pen width are taken when a line is drawn, so changing them here affects the next
    // line.
    surface.setForegroundColour(colours::kMagenta);
    surface.setPenWidth(5);
    surface.drawLineBy(-10.0f, 0.0f);
    QCOMPARE(surface.ops().back().colour, colours::kMagenta);
    QCOMPARE(surface.ops().back().penWidth, 5);
}

void TestDrawingSurface::printJoinsItemsAndMovesToNextLine() {
    RecordingSurface surface;
    surface.setForegroundColour(colours::kBlack);
    // The point is white and the foreground black, so the black text below shows that print takes
    // the foreground, not the colour of the last point.
    surface.setPoint(5500.0f, 6100.0f, colours::kWhite);
    surface.print({5, " квантов"});
    const auto text = surface.ops().back();
    QCOMPARE(text.kind, Kind::Text);
    QCOMPARE(text.x1, 5500.0f);
    QCOMPARE(text.y1, 6100.0f);
    QCOMPARE(text.colour, colours::kBlack);
    // The next line starts at the left edge, x 0, not under the 5500 where this text began.
    QCOMPARE(surface.currentX(), 0.0f);
    QCOMPARE(surface.currentY(), 6100.0f + RecordingSurface::kLineHeight);
}

void TestDrawingSurface::numberTexts_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("signedText");
    QTest::addColumn<QString>("printed");
    QTest::newRow("0") << 0.0 << "0"
                       << " 0"
                       << " 0 ";
    QTest::newRow("5") << 5.0 << "5"
                       << " 5"
                       << " 5 ";
    QTest::newRow("10") << 10.0 << "10"
                        << " 10"
                        << " 10 ";
    // The minus takes the place of the leading blank, while the trailing blank of the printed form
    // stays.
    QTest::newRow("-3") << -3.0 << "-3"
                        << "-3"
                        << "-3 ";
}

void TestDrawingSurface::numberTexts() {
    QFETCH(double, value);
    QFETCH(QString, plain);
    QFETCH(QString, signedText);
    QFETCH(QString, printed);
    QCOMPARE(number_text::plain(value), plain);
    QCOMPARE(number_text::signedText(value), signedText);
    QCOMPARE(number_text::printed(value), printed);
}

void TestDrawingSurface::printedNumberBeforeWordLeavesTwoBlanks() {
    RecordingSurface surface;
    surface.print({5, " квантов"});
    // One blank comes from the number's own trailing blank, the other from the start of the word:
    // " 5 " + " квантов".
    QCOMPARE(surface.ops().back().text, QStringLiteral(" 5  квантов"));
    surface.print({0, " атомав"});
    QCOMPARE(surface.ops().back().text, QStringLiteral(" 0  атомав"));
}

void TestDrawingSurface::clearResetsPositionAndKeepsSettings() {
    DrawingSurface::Settings settings;
    settings.background = colours::kBlack;
    settings.solidFill = true;
    settings.fillColour = colours::kPulseRed;
    RecordingSurface surface(settings);
    surface.setForegroundColour(colours::kWhite);
    surface.setPenWidth(7);
    surface.setPoint(6600.0f, 1000.0f, colours::kBlack);
    surface.clear();
    QCOMPARE(surface.currentX(), 0.0f);
    QCOMPARE(surface.currentY(), 0.0f);
    QCOMPARE(surface.foregroundColour(), colours::kWhite);
    QCOMPARE(surface.penWidth(), 7);
    QCOMPARE(surface.ops().back().kind, Kind::Clear);
    // A clear is recorded with the background colour, here black, not with the white foreground or
    // the fill colour.
    QCOMPARE(surface.ops().back().colour, colours::kBlack);
    QVERIFY(surface.solidFill());
    QCOMPARE(surface.fillColour(), colours::kPulseRed);
}

void TestDrawingSurface::sizeIsOuterSize() {
    RecordingSurface surface;
    // At 15 twips per pixel this is 753 by 449 pixels, borders included: 11295 / 15 and 6735 / 15.
    QCOMPARE(surface.width(), 11295.0f);
    QCOMPARE(surface.height(), 6735.0f);
}

// This main creates no application object, so tests added here cannot use widgets or an event
// loop.
QTEST_APPLESS_MAIN(TestDrawingSurface)
#include "tst_drawing_surface.moc"
