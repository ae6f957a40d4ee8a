// SPDX-License-Identifier: GPL-2.0-or-later
// The built program on a real X server, driven by real X events the way a pupil would go
// through it: the main window, the level diagram and its laser run, back, the demonstration
// with its pulse and beam button, back, a slide, the about window, and the end. At each stop a
// screenshot shows the right window and the program's drawing where it belongs.
#include "raster_surface.h"
#include "twips.h"
#include "x_session.h"

#include <QElapsedTimer>
#include <QTest>
#include <QThread>
#include <functional>

using namespace x_session;

namespace {
const QRect kForm2Principle = twips::rect(11880, 6600, 1815, 615);
const QRect kForm2Demonstration = twips::rect(9480, 6600, 2055, 615);
const QRect kForm2Exit = twips::rect(11880, 7680, 1815, 495);
const QRect kForm2Slides = twips::rect(8520, 7680, 2775, 495);
const QRect kForm2Badge = twips::rect(120, 8160, 1500, 390);
const QRect kForm1Laser = twips::rect(9000, 7080, 1575, 615);
const QRect kForm1Exit = twips::rect(9000, 7920, 1575, 495);
const QRect kForm4Laser = twips::rect(9000, 7080, 1575, 615);
const QRect kForm4Beam = twips::rect(3720, 7080, 1575, 615);
const QRect kForm4Exit = twips::rect(9000, 7920, 1575, 495);
const QPoint kForm3Background = twips::point(4500, 1500);

// Where a point of a drawing surface at (120, 120) twips lies in its window.
QPoint onSurface(float x, float y) {
    const int inside = twips::toPixels(120) + RasterSurface::kBorderPixels;
    return QPoint(inside + twips::toPixels(x), inside + twips::toPixels(y));
}

// Whether a pixel of that colour lies within two pixels of the point.
bool colourNear(const QImage& image, QPoint point, QRgb colour) {
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            if (image.valid(point + QPoint(dx, dy)) &&
                (image.pixel(point + QPoint(dx, dy)) & 0xFFFFFF) == (colour & 0xFFFFFF))
                return true;
    return false;
}

// Screenshots of the window, four a second (more would slow the program's pace), until one
// shows what `ready` looks for or the time is up; the last one taken.
QImage waitForCapture(const QString& window, const std::function<bool(const QImage&)>& ready, int timeoutMs) {
    QElapsedTimer timer;
    timer.start();
    QImage image;
    do {
        image = capture(window);
        if (ready(image))
            break;
        QThread::msleep(250);
    } while (timer.elapsed() < timeoutMs);
    return image;
}

const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kPulse = qRgb(255, 64, 64);
} // namespace

class TestEndToEnd : public QObject {
    Q_OBJECT
private slots:
    void aPupilGoesThroughTheProgram();
};

void TestEndToEnd::aPupilGoesThroughTheProgram() {
    QVERIFY2(qEnvironmentVariableIsSet("DISPLAY"), "run under xvfb-run");
    ProgramProcess started(QStringLiteral(RUBY_LASER_PATH));
    QProcess& program = started.process();
    QVERIFY(program.waitForStarted());

    // The main window, with its start picture over the badge.
    const QString form2 = shownWindow(QStringLiteral("Form2"));
    QVERIFY(!form2.isEmpty());
    const QImage start = capture(form2);
    QCOMPARE(start.size(), twips::size(14085, 8550));

    // "Принцип действия", then "Лазер", and the whole run to its end.
    clickIn(form2, kForm2Principle);
    const QString form1 = shownWindow(QStringLiteral("Form1"));
    QVERIFY(!isShown(QStringLiteral("Form2")));
    clickIn(form1, kForm1Laser);
    // The run ends with the quanta line under n1; its five red markers stand at y 5920.
    const QImage finished = waitForCapture(
        form1, [](const QImage& image) { return colourNear(image, onSurface(5500 + 60, 6100 + 120), kBlack); }, 20000);
    for (float y : {300.0f, 2500.0f, 5800.0f}) {
        QVERIFY(colourNear(finished, onSurface(200, y), kBlack));
        QVERIFY(colourNear(finished, onSurface(5000, y), kBlack));
    }
    int redMarkers = 0;
    for (float x : {6911.7f, 7329.6f, 7747.5f, 8165.4f, 8583.3f})
        redMarkers += colourNear(finished, onSurface(x, 5920), kRed) ? 1 : 0;
    QCOMPARE(redMarkers, 5);
    // Nothing of the pumping path is left between the levels.
    QVERIFY(!colourNear(finished, onSurface(1000, 4000), qRgb(0, 255, 0)));

    // Back to the main window, then the demonstration and its pulse.
    clickIn(form1, kForm1Exit);
    QCOMPARE(shownWindow(QStringLiteral("Form2")), form2);
    clickIn(form2, kForm2Demonstration);
    const QString form4 = shownWindow(QStringLiteral("Form4"));
    const QImage beamOff = capture(form4);
    QVERIFY(!colourNear(beamOff, onSurface(6000, 3320), kPulse));
    clickIn(form4, kForm4Laser);
    // The band is 550 twips high: at x 4600 it covers y 3320 and 3120 once the pulse has passed
    // there (a circle short of 4600 may reach the first point before the second), never 2920.
    auto bandAt4600 = [](const QImage& image) {
        return colourNear(image, onSurface(4600, 3320), kPulse) &&
               colourNear(image, onSurface(4600, 3320 - 200), kPulse);
    };
    const QImage running = waitForCapture(form4, bandAt4600, 10000);
    QVERIFY2(bandAt4600(running), "no band along the beam");
    QVERIFY(!colourNear(running, onSurface(4600, 3320 - 400), kPulse));

    // The beam button stops the run and keeps the beam-on picture and the band.
    clickIn(form4, kForm4Beam);
    QThread::msleep(300);
    const QImage stopped = capture(form4);
    QThread::msleep(300);
    QCOMPARE(capture(form4), stopped);
    QVERIFY(colourNear(stopped, onSurface(4600, 3320), kPulse));

    // Back, and a slide: two clicks on the selector's right arrow show slide 3, which frees the badge.
    clickIn(form4, kForm4Exit);
    QCOMPARE(shownWindow(QStringLiteral("Form2")), form2);
    const QPoint rightArrow(kForm2Slides.right() - 4, kForm2Slides.center().y());
    clickAt(form2, rightArrow);
    clickAt(form2, rightArrow);
    const QImage slide3 = waitForCapture(
        form2, [&](const QImage& image) { return image.copy(kForm2Badge) != start.copy(kForm2Badge); }, 5000);
    QVERIFY(slide3.copy(kForm2Badge) != start.copy(kForm2Badge));

    // The badge opens the about window; a click on its background closes it.
    clickIn(form2, kForm2Badge);
    const QString form3 = shownWindow(QStringLiteral("Form3"));
    QVERIFY(!form3.isEmpty());
    QVERIFY(isShown(QStringLiteral("Form2")));
    clickAt(form3, kForm3Background);
    QElapsedTimer hiding;
    hiding.start();
    while (isShown(QStringLiteral("Form3")) && hiding.elapsed() < 5000)
        QThread::msleep(50);
    QVERIFY(!isShown(QStringLiteral("Form3")));

    // "Выход" ends the program at once.
    clickIn(form2, kForm2Exit);
    QVERIFY(program.waitForFinished(1500));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
}

QTEST_GUILESS_MAIN(TestEndToEnd)
#include "tst_end_to_end.moc"
