// The built program as a process on a real X server: it starts on the main window, a laser
// sequence or the free-motion figure set running in the level-diagram window goes on in that
// window once hidden, and the main window's exit button (or its close box) ends the process at
// once with status 0.
// Run under xvfb-run; xdotool clicks, ImageMagick's import looks at the screen.
#include "twips.h"
#include "x_session.h"

#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QTest>
#include <QThread>

using namespace x_session;

namespace {
const QRect kForm2Principle = twips::rect(11880, 6600, 1815, 615);
const QRect kForm2Exit = twips::rect(11880, 7680, 1815, 495);
const QRect kForm1Laser = twips::rect(9000, 7080, 1575, 615);
const QRect kForm1Exit = twips::rect(9000, 7920, 1575, 495);
const QRect kForm1Surface = twips::rect(120, 120, 11295, 6735);

// How long the program may take to be gone after the end was asked for. A laser sequence
// lasts several seconds, so a program that waited for it would miss this by far.
constexpr int kEndsWithinMs = 1500;

// What has been drawn on the white drawing surface: its pixels, inside its border, that are
// not white.
int drawnPixels(const QImage& image) {
    const QRect inside = kForm1Surface.adjusted(4, 4, -4, -4);
    int count = 0;
    for (int y = inside.top(); y <= inside.bottom() && y < image.height(); ++y) {
        for (int x = inside.left(); x <= inside.right() && x < image.width(); ++x)
            count += image.pixel(x, y) != qRgb(255, 255, 255) ? 1 : 0;
    }
    return count;
}

// How many times the program's main thread gave up the processor in a fifth of a second. A
// program that waits for events sleeps and is woken by none; one in a paced delay naps for a
// fraction of a millisecond on every turn of its wait, hundreds of times a fifth.
qint64 voluntarySwitches(qint64 pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("voluntary_ctxt_switches:"))
            return line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
    }
    return -1;
}

qint64 switchesIn(qint64 pid, unsigned long milliseconds) {
    const qint64 before = voluntarySwitches(pid);
    QThread::msleep(milliseconds);
    return voluntarySwitches(pid) - before;
}
} // namespace

class TestProcess : public QObject {
    Q_OBJECT
private slots:
    void endsAtOnceWhileAnimationRunsHidden_data();
    void endsAtOnceWhileAnimationRunsHidden();
};

void TestProcess::endsAtOnceWhileAnimationRunsHidden_data() {
    QTest::addColumn<QRect>("start");
    QTest::addColumn<bool>("closeBox");
    // The laser sequence ends by itself after some seconds; the figure runs until stopped.
    QTest::newRow("laser sequence, exit button") << kForm1Laser << false;
    QTest::newRow("laser sequence, close box") << kForm1Laser << true;
    QTest::newRow("figure, exit button") << kForm1Surface << false;
    QTest::newRow("figure, close box") << kForm1Surface << true;
}

void TestProcess::endsAtOnceWhileAnimationRunsHidden() {
    QFETCH(QRect, start);
    QFETCH(bool, closeBox);
    QVERIFY2(qEnvironmentVariableIsSet("DISPLAY"), "run under xvfb-run");

    ProgramProcess running(QStringLiteral(RUBY_LASER_PATH));
    QProcess& program = running.process();
    QVERIFY(program.waitForStarted());

    // It opens on the main window alone.
    const QString form2 = shownWindow(QStringLiteral("Form2"));
    QVERIFY(!form2.isEmpty());
    QVERIFY(!isShown(QStringLiteral("Form1")));
    QVERIFY2(switchesIn(program.processId(), 200) <= 20, "the program should wait for events at rest");

    clickIn(form2, kForm2Principle);
    const QString form1 = shownWindow(QStringLiteral("Form1"));
    QVERIFY(!form1.isEmpty());
    QVERIFY(!isShown(QStringLiteral("Form2")));

    QCOMPARE(drawnPixels(capture(form1)), 0);
    clickIn(form1, start);
    QElapsedTimer drawing;
    drawing.start();
    int drawn = 0;
    while (drawn == 0 && drawing.elapsed() < 5000)
        drawn = drawnPixels(capture(form1));
    QVERIFY2(drawn > 0, "the animation drew nothing");

    clickIn(form1, kForm1Exit);
    QCOMPARE(shownWindow(QStringLiteral("Form2")), form2);
    QVERIFY(!isShown(QStringLiteral("Form1")));
    // The animation goes on in the hidden window: every paced delay sleeps at least once, and
    // about 128 of them end each second, whatever the time of day.
    QVERIFY2(switchesIn(program.processId(), 1000) >= 100, "no loop is running in the hidden window");
    QCOMPARE(program.state(), QProcess::Running);

    QElapsedTimer ending;
    ending.start();
    if (closeBox)
        runTool(QStringLiteral(X_CLOSE_WINDOW_PATH), {form2});
    else
        clickIn(form2, kForm2Exit);
    QVERIFY2(program.waitForFinished(kEndsWithinMs), "the program did not end at once");
    qInfo("ended %lld ms after the end was asked for", ending.elapsed());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
}

QTEST_GUILESS_MAIN(TestProcess)
#include "tst_process.moc"
