// SPDX-License-Identifier: GPL-2.0-or-later
// The built program as a process on a real X server: it starts on the main window, a laser
// sequence or the free-motion figure set running in the level-diagram window goes on in that
// window once hidden, and the main window's exit button (or its close box) ends the process at
// once with status 0. On a small screen every window opens wholly on it; a hidden window
// ignores a close request; a screen of too few colours is refused in one line.
// Run under xvfb-run; xdotool clicks, ImageMagick's import looks at the screen.
#include "twips.h"
#include "x_session.h"

#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

using namespace x_session;

namespace {
const QRect kForm2Principle = twips::rect(11880, 6600, 1815, 615);
const QRect kForm2Exit = twips::rect(11880, 7680, 1815, 495);
const QRect kForm2Demonstration = twips::rect(9480, 6600, 2055, 615);
const QRect kForm2Slides = twips::rect(8520, 7680, 2775, 495);
const QRect kForm2Badge = twips::rect(120, 8160, 1500, 390);
const QRect kForm4Exit = twips::rect(9000, 7920, 1575, 495);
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

// A window's place and size on the screen, as the X server has it.
QRect onScreen(const QString& window) {
    int values[4] = {-1, -1, -1, -1};
    const char* names[4] = {"X=", "Y=", "WIDTH=", "HEIGHT="};
    const QString shell = runTool(QStringLiteral("xdotool"), {"getwindowgeometry", "--shell", window});
    for (const QString& line : shell.split('\n')) {
        for (int i = 0; i < 4; ++i) {
            if (line.startsWith(QLatin1String(names[i])))
                values[i] = line.mid(int(qstrlen(names[i]))).toInt();
        }
    }
    return QRect(values[0], values[1], values[2], values[3]);
}

QSize screenSize() {
    const QStringList size = runTool(QStringLiteral("xdotool"), {"getdisplaygeometry"}).split(' ');
    return size.size() == 2 ? QSize(size[0].toInt(), size[1].toInt()) : QSize();
}

// Waits until no window of that title is shown, for at most the time given.
bool goneWithin(const QString& title, int milliseconds) {
    QElapsedTimer waiting;
    waiting.start();
    while (isShown(title) && waiting.elapsed() < milliseconds)
        QThread::msleep(50);
    return !isShown(title);
}
} // namespace

class TestProcess : public QObject {
    Q_OBJECT
private slots:
    void endsAtOnceWhileAnimationRunsHidden_data();
    void endsAtOnceWhileAnimationRunsHidden();
    void windowsOpenWhollyOnTheScreen();
    void hiddenWindowIgnoresCloseRequest();
    void refusesAScreenOfTooFewColours();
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

// With no window manager nothing can be moved, so a window partly off the screen would keep
// its buttons out of reach. Run on a screen of 1280 × 800, where every window keeps its stored
// place, and of 1024 × 768, where the three large ones are moved left just enough.
void TestProcess::windowsOpenWhollyOnTheScreen() {
    QVERIFY2(qEnvironmentVariableIsSet("DISPLAY"), "run under xvfb-run");
    const QSize screen = screenSize();
    if (screen != QSize(1024, 768) && screen != QSize(1280, 800))
        QSKIP("needs a screen of 1024 × 768 or 1280 × 800");
    const bool small = screen.width() == 1024;
    ProgramProcess running(QStringLiteral(RUBY_LASER_PATH));
    QVERIFY(running.process().waitForStarted());

    // Client areas of 939 × 570 at 157,131 (Form2), 940 × 571 at 196,130 (Form1), 939 × 567 at
    // 155,133 (Form4) and 450 × 364 at 213,170 (Form3); no window manager adds a frame.
    const QString form2 = shownWindow(QStringLiteral("Form2"));
    QCOMPARE(onScreen(form2), QRect(small ? 1024 - 939 : 157, 131, 939, 570));
    clickIn(form2, kForm2Principle);
    const QString form1 = shownWindow(QStringLiteral("Form1"));
    QCOMPARE(onScreen(form1), QRect(small ? 1024 - 940 : 196, 130, 940, 571));
    clickIn(form1, kForm1Exit);
    QCOMPARE(shownWindow(QStringLiteral("Form2")), form2);
    clickIn(form2, kForm2Demonstration);
    const QString form4 = shownWindow(QStringLiteral("Form4"));
    QCOMPARE(onScreen(form4), QRect(small ? 1024 - 939 : 155, 133, 939, 567));
    clickIn(form4, kForm4Exit);
    QCOMPARE(shownWindow(QStringLiteral("Form2")), form2);
    // Two clicks on the slide selector's right arrow show slide 3, which frees the badge.
    const QPoint rightArrow(kForm2Slides.right() - 4, kForm2Slides.center().y());
    clickAt(form2, rightArrow);
    clickAt(form2, rightArrow);
    QThread::msleep(200);
    clickIn(form2, kForm2Badge);
    const QString form3 = shownWindow(QStringLiteral("Form3"));
    QCOMPARE(onScreen(form3), QRect(213, 170, 450, 364));
    // Its exit button is within reach.
    clickIn(form2, kForm2Exit);
    QVERIFY(running.process().waitForFinished(kEndsWithinMs));
}

// Another X client asks the hidden demonstration window to close while the level-diagram
// window is shown. A hidden window takes no input: the main window must not appear.
void TestProcess::hiddenWindowIgnoresCloseRequest() {
    QVERIFY2(qEnvironmentVariableIsSet("DISPLAY"), "run under xvfb-run");
    ProgramProcess running(QStringLiteral(RUBY_LASER_PATH));
    QVERIFY(running.process().waitForStarted());
    const QString form2 = shownWindow(QStringLiteral("Form2"));
    clickIn(form2, kForm2Demonstration);
    const QString form4 = shownWindow(QStringLiteral("Form4"));
    clickIn(form4, kForm4Exit);
    QCOMPARE(shownWindow(QStringLiteral("Form2")), form2);
    clickIn(form2, kForm2Principle);
    QVERIFY(!shownWindow(QStringLiteral("Form1")).isEmpty());
    QVERIFY(goneWithin(QStringLiteral("Form2"), 5000));

    runTool(QStringLiteral(X_CLOSE_WINDOW_PATH), {form4});
    QThread::msleep(500);
    QVERIFY(!isShown(QStringLiteral("Form2")));
    QVERIFY(!isShown(QStringLiteral("Form4")));
    QVERIFY(isShown(QStringLiteral("Form1")));
    QCOMPARE(running.process().state(), QProcess::Running);
}

// On a screen of 8 bits per pixel the toolkit can draw no window. The program says so in one
// line and ends with a status that is not 0, instead of showing black windows.
void TestProcess::refusesAScreenOfTooFewColours() {
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // Qt's own note about a missing runtime directory would be a line of its own.
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(XVFB_RUN_PATH), {"-a", "-s", "-screen 0 1024x768x8", QStringLiteral(RUBY_LASER_PATH)});
    QVERIFY(program.waitForStarted());
    if (!program.waitForFinished(20000)) {
        program.kill();
        program.waitForFinished();
        QFAIL("the program did not end on a screen of 8 bits per pixel");
    }
    const QList<QByteArray> lines = program.readAllStandardError().trimmed().split('\n');
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines[0].contains("8 bits per pixel") && lines[0].contains("15 bits or more"), lines[0].constData());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QVERIFY(program.exitCode() != 0);
}

QTEST_GUILESS_MAIN(TestProcess)
#include "tst_process.moc"
