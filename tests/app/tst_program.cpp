// SPDX-License-Identifier: GPL-2.0-or-later
// The whole program in one process, with its real windows: where it starts, how the windows
// meet through the window manager, the one about window, the close boxes, and the end of the
// program while animations run. The paced delays run on a fake clock and a scripted pump, so
// "a click during a run" is a click at a chosen turn of the delay.
#include "program_on_fake_clock.h"

#include <QCloseEvent>
#include <QPointer>
#include <QScreen>
#include <QTest>

namespace {
// Form1 that notes, when its Load runs, whether the main window is still on screen.
class WatchedForm1 : public Form1 {
public:
    // onLoad is called on every Form_Load, and it may hold references to a test's local variables,
    // so those must outlive each load.
    WatchedForm1(const WindowServices& services, std::function<void()> onLoad)
        : Form1(services), m_onLoad(std::move(onLoad)) {}
    // The callback comes before Form1's own load, so it sees the windows as they stand when the
    // load begins, before Form1 has done anything itself.
    void Form_Load() override {
        m_onLoad();
        Form1::Form_Load();
    }

private:
    std::function<void()> m_onLoad;
};

// Counts by window title, not through the window manager, so a second about window that the
// manager no longer holds would still be found.
int aboutWindowCount() {
    int count = 0;
    // The list holds hidden top-level widgets too, so an about window counts whether or not it is
    // on screen.
    for (QWidget* widget : QApplication::topLevelWidgets())
        count += widget->windowTitle() == QStringLiteral("Form3") ? 1 : 0;
    return count;
}
} // namespace

// Each test builds its own ProgramOnFakeClock, so no window, bar value or recorded end carries
// over from one test or data row to the next. A slot whose name ends in _data fills the table for
// the slot of the same name without it.
class TestProgram : public QObject {
    Q_OBJECT
private slots:
    void startsOnTheMainWindowAlone();
    void firstVisitLoadsForm1BeforeMainWindowHidesSecondFindsItAsLeft();
    void returnToTheMainWindow_data();
    void returnToTheMainWindow();
    void oneAboutWindowForEveryBadge();
    void aboutWindowStaysWhileMovingBetweenWindows();
    void closeBoxes_data();
    void closeBoxes();
    void hiddenWindowIgnoresCloseRequest_data();
    void hiddenWindowIgnoresCloseRequest();
    void placeInsideScreen_data();
    void placeInsideScreen();
    void windowsLieInsideTheirScreen_data();
    void windowsLieInsideTheirScreen();

    void endDuringLaserSequenceInHiddenForm1_data();
    void endDuringLaserSequenceInHiddenForm1();
    void endWhilePulseUnwindsInsideHiddenLaserSequence();
    void form1CloseBoxDuringSequenceLeavesItRunning();
    void form3CloseBoxDuringSequence();
    void form4CloseBoxDuringPulseStopsIt();
};

void TestProgram::startsOnTheMainWindowAlone() {
    ProgramOnFakeClock program;
    program.start();
    QVERIFY(program.shown(FormId::Form2));
    // The accessors give null for a window that has not been made yet, so these three checks say
    // more than "hidden": the other windows do not exist before they are first asked for.
    QVERIFY(!program.form1());
    QVERIFY(!program.form3());
    QVERIFY(!program.form4());
    // Picture 2 is on show although the bar stands at 1. The picture carries the bar's own number
    // after a change of value, as returnToTheMainWindow checks with 11.
    QVERIFY(program.form2()->image(2)->isVisible());
    QCOMPARE(program.form2()->hScroll1()->value(), 1);
    QCOMPARE(program.form2()->focusWidget(), program.form2()->command1());
}

void TestProgram::firstVisitLoadsForm1BeforeMainWindowHidesSecondFindsItAsLeft() {
    ProgramOnFakeClock program;
    // All three variables start at the opposite of what is expected after the click, so the test
    // fails if the watching Form1 is never made or never loaded.
    int loads = 0;
    bool mainWindowShownAtLoad = false;
    bool form1ShownAtLoad = true;
    // The factory has to be replaced before the first visit, because the window made then is kept
    // and the later visit does not ask for another.
    program.windows.setFactory(FormId::Form1, [&](const WindowServices& services) {
        return std::make_unique<WatchedForm1>(services, [&] {
            ++loads;
            mainWindowShownAtLoad = program.shown(FormId::Form2);
            form1ShownAtLoad = program.shown(FormId::Form1);
        });
    });
    program.start();
    click(program.form2()->command3());
    QCOMPARE(loads, 1);
    QVERIFY(mainWindowShownAtLoad);
    QVERIFY(!form1ShownAtLoad);
    QVERIFY(program.shown(FormId::Form1));
    QVERIFY(!program.shown(FormId::Form2));

    // The pointer is kept to compare after the second visit. The values 6 and 9 set here would be
    // lost if leaving destroyed the window or if a second load set it up afresh.
    Form1* form1 = program.form1();
    form1->hScroll1()->setValue(6);
    form1->hScroll2()->setValue(9);
    click(form1->command1());
    QVERIFY(program.shown(FormId::Form2));
    QVERIFY(!program.shown(FormId::Form1));

    click(program.form2()->command3());
    // Still one load: coming back shows the same window again, and its bars and labels are as the
    // user left them.
    QCOMPARE(loads, 1);
    QCOMPARE(program.form1(), form1);
    QVERIFY(program.shown(FormId::Form1));
    QCOMPARE(form1->hScroll1()->value(), 6);
    QCOMPARE(form1->hScroll2()->value(), 9);
    QCOMPARE(form1->label1()->text(), QStringLiteral("6"));
    QCOMPARE(form1->label2()->text(), QStringLiteral("nn= 9"));
    QCOMPARE(form1->label4()->text(), QStringLiteral("Label4"));
    QCOMPARE(form1->command3()->text(), QStringLiteral("Стоп"));
}

// Something the user does to the program.
using Step = std::function<void(ProgramOnFakeClock&)>;
// Makes Step known to the meta-type system, through which addColumn and QFETCH pass it. The macro
// specialises a template, so it has to stay at global scope.
Q_DECLARE_METATYPE(Step)

void TestProgram::returnToTheMainWindow_data() {
    QTest::addColumn<int>("target");
    QTest::addColumn<Step>("leave");
    const int form1 = int(FormId::Form1);
    const int form4 = int(FormId::Form4);
    // Each row leaves the target window in one of three ways: its exit button, a click on its
    // background, or its close box. The window is looked up inside the lambda because it does not
    // exist while the table is filled.
    QTest::newRow("Form1 exit button") << form1 << Step([](ProgramOnFakeClock& p) { click(p.form1()->command1()); });
    QTest::newRow("Form1 background") << form1 << Step([](ProgramOnFakeClock& p) { clickBackground(p.form1()); });
    QTest::newRow("Form1 close box") << form1 << Step([](ProgramOnFakeClock& p) { p.form1()->close(); });
    QTest::newRow("Form4 exit button") << form4 << Step([](ProgramOnFakeClock& p) { click(p.form4()->command1()); });
    QTest::newRow("Form4 background") << form4 << Step([](ProgramOnFakeClock& p) { clickBackground(p.form4()); });
    QTest::newRow("Form4 close box") << form4 << Step([](ProgramOnFakeClock& p) { p.form4()->close(); });
}

void TestProgram::returnToTheMainWindow() {
    QFETCH(int, target);
    QFETCH(Step, leave);
    ProgramOnFakeClock program;
    program.start();
    Form2* form2 = program.form2();
    // Puts the main window into a state that differs from its start, picture 11 with a text in
    // label1, so that a window made or loaded anew would be noticed after the return.
    form2->hScroll1()->setValue(11);
    click(form2->command1());
    click(target == int(FormId::Form1) ? form2->command3() : form2->command4());
    QVERIFY(program.shown(FormId(target)));
    QVERIFY(!program.shown(FormId::Form2));
    // A QPointer turns null when its object is destroyed, so the check after the step can tell a
    // hidden window from a deleted one.
    QPointer<FormWindow> window = program.windows.existing(FormId(target));

    leave(program);
    QVERIFY(program.shown(FormId::Form2));
    QVERIFY(!program.shown(FormId(target)));
    QVERIFY(window);
    QCOMPARE(program.form2(), form2);
    // The main window comes back as it was left.
    QCOMPARE(form2->hScroll1()->value(), 11);
    // The loop stops at 16, the bar's highest value. Image 17 is the badge that opens the about
    // window and does not take part in the choice of picture.
    for (int number = 1; number <= 16; ++number)
        QCOMPARE(form2->image(number)->isVisible(), number == 11);
    QCOMPARE(form2->label1()->text().size(), 137);
    QVERIFY(program.ends.isEmpty());
}

void TestProgram::oneAboutWindowForEveryBadge() {
    ProgramOnFakeClock program;
    program.start();
    Form2* form2 = program.form2();
    form2->hScroll1()->setValue(4);
    click(form2->image(17));
    Form3* about = program.form3();
    QVERIFY(about);
    QVERIFY(about->isVisible());
    QVERIFY(form2->isVisible());
    // The second click comes while the about window is already open. It must neither make another
    // one nor close the one that is there.
    click(form2->image(17));
    QCOMPARE(program.form3(), about);
    QCOMPARE(aboutWindowCount(), 1);
    QVERIFY(about->isVisible());

    click(form2->command3());
    // A click on its background hides the about window but keeps the object, so the badge on Form1
    // brings back the same pointer.
    clickBackground(about);
    QVERIFY(!about->isVisible());
    click(program.form1()->image1());
    QCOMPARE(program.form3(), about);
    QVERIFY(about->isVisible());
    QVERIFY(program.form1()->isVisible());

    clickBackground(about);
    click(program.form1()->command1());
    click(form2->command4());
    click(program.form4()->image1());
    QCOMPARE(program.form3(), about);
    QVERIFY(about->isVisible());
    QVERIFY(program.form4()->isVisible());
    QCOMPARE(aboutWindowCount(), 1);
}

void TestProgram::aboutWindowStaysWhileMovingBetweenWindows() {
    ProgramOnFakeClock program;
    program.start();
    Form2* form2 = program.form2();
    form2->hScroll1()->setValue(9);
    click(form2->image(17));
    Form3* about = program.form3();
    // Clicks on its pictures leave it; each move between the other windows leaves it too.
    click(about->image1());
    click(about->image2());
    // The moves form one chain, each starting in the window where the one before it ended: Form2,
    // Form1, Form2, Form4, Form2, and the same round again with the other way out of each window.
    // Changing their order would click in a hidden window. Form1 and Form4 are looked up when a
    // move runs, since they are first made on the way.
    const QList<std::function<void()>> moves = {
        [&] { click(form2->command3()); }, [&] { clickBackground(program.form1()); },
        [&] { click(form2->command4()); }, [&] { click(program.form4()->command1()); },
        [&] { click(form2->command3()); }, [&] { click(program.form1()->command1()); },
        [&] { click(form2->command4()); }, [&] { clickBackground(program.form4()); },
    };
    for (const auto& move : moves) {
        move();
        QVERIFY(about->isVisible());
    }
    QVERIFY(form2->isVisible());
}

void TestProgram::closeBoxes_data() {
    QTest::addColumn<Step>("open");
    QTest::addColumn<int>("closed");
    QTest::addColumn<QList<int>>("shownAfter");
    QTest::addColumn<int>("ends");
    const int f1 = int(FormId::Form1), f2 = int(FormId::Form2), f3 = int(FormId::Form3), f4 = int(FormId::Form4);
    QTest::newRow("Form1") << Step([](ProgramOnFakeClock& p) { click(p.form2()->command3()); }) << f1 << QList<int>{f2}
                           << 0;
    // The main window is the exception: its close box reports one end of the program and leaves
    // the window itself on screen, hence Form2 in the shown list together with one end.
    QTest::newRow("Form2") << Step([](ProgramOnFakeClock&) {}) << f2 << QList<int>{f2} << 1;
    QTest::newRow("Form3") << Step([](ProgramOnFakeClock& p) {
        p.form2()->hScroll1()->setValue(3);
        click(p.form2()->image(17));
    }) << f3 << QList<int>{f2}
                           << 0;
    QTest::newRow("Form4") << Step([](ProgramOnFakeClock& p) { click(p.form2()->command4()); }) << f4 << QList<int>{f2}
                           << 0;
}

void TestProgram::closeBoxes() {
    QFETCH(Step, open);
    QFETCH(int, closed);
    QFETCH(QList<int>, shownAfter);
    QFETCH(int, ends);
    ProgramOnFakeClock program;
    program.start();
    open(program);
    QPointer<FormWindow> window = program.windows.existing(FormId(closed));
    // Without this check a row whose opening step failed could pass, because the window would be
    // missing from the shown list anyway.
    QVERIFY(window && window->isVisible());
    window->close();
    QCOMPARE(program.ends.size(), ends);
    // Ids 0 to 3 stand for Form1 to Form4, and the list is built in rising order, so the expected
    // lists have to be written in that order too.
    QList<int> shown;
    for (int id = 0; id < 4; ++id) {
        if (program.shown(FormId(id)))
            shown << id;
    }
    QCOMPARE(shown, shownAfter);
    // No close box destroys its window.
    QVERIFY(window);
    // The manager must still hold the very same window, not a new one made in its place.
    QCOMPARE(program.windows.existing(FormId(closed)), window.data());
}

// A close request that another program sends to a hidden window (a window manager's close
// box cannot be clicked there) is input like any other: the hidden window takes none.
void TestProgram::hiddenWindowIgnoresCloseRequest_data() {
    QTest::addColumn<Step>("open");
    QTest::addColumn<int>("hidden");
    QTest::addColumn<QList<int>>("shown");
    const int f1 = int(FormId::Form1), f2 = int(FormId::Form2), f3 = int(FormId::Form3), f4 = int(FormId::Form4);
    // Form4 is opened and left before Form1 is opened, so Form4 exists but is hidden. The request
    // needs an existing window, and one never visited would not do.
    QTest::newRow("Form4 hidden, Form1 shown") << Step([](ProgramOnFakeClock& p) {
        click(p.form2()->command4());
        click(p.form4()->command1());
        click(p.form2()->command3());
    }) << f4 << QList<int>{f1};
    QTest::newRow("Form1 hidden, Form2 shown") << Step([](ProgramOnFakeClock& p) {
        click(p.form2()->command3());
        click(p.form1()->command1());
    }) << f1 << QList<int>{f2};
    // The main window's close box would end the program.
    QTest::newRow("Form2 hidden, Form4 shown")
        << Step([](ProgramOnFakeClock& p) { click(p.form2()->command4()); }) << f2 << QList<int>{f4};
    QTest::newRow("Form3 hidden, Form2 shown") << Step([](ProgramOnFakeClock& p) {
        p.form2()->hScroll1()->setValue(3);
        click(p.form2()->image(17));
        clickBackground(p.form3());
    }) << f3 << QList<int>{f2};
}

void TestProgram::hiddenWindowIgnoresCloseRequest() {
    QFETCH(Step, open);
    QFETCH(int, hidden);
    QFETCH(QList<int>, shown);
    ProgramOnFakeClock program;
    program.start();
    open(program);
    FormWindow* window = program.windows.existing(FormId(hidden));
    QVERIFY(window && !window->isVisible());
    // A QCloseEvent starts out accepted, so finding it not accepted afterwards shows that the
    // window refused it.
    QCloseEvent request;
    // sendEvent delivers at once and leaves the event with the caller, so it can live on the stack
    // and its answer can be read in the next line.
    QApplication::sendEvent(window, &request);
    QVERIFY(!request.isAccepted());
    QList<int> shownAfter;
    for (int id = 0; id < 4; ++id) {
        if (program.shown(FormId(id)))
            shownAfter << id;
    }
    QCOMPARE(shownAfter, shown);
    QVERIFY(program.ends.isEmpty());
}

void TestProgram::placeInsideScreen_data() {
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QPoint>("place");
    const QRect projector(0, 0, 1024, 768);
    // The main window, 939 × 570 at 157,131, in a frame of 2 pixels each side.
    QTest::newRow("fits: stays") << QRect(157, 131, 943, 574) << QRect(0, 0, 1280, 800) << QPoint(157, 131);
    // The right edge would be at 157 + 943 = 1100, which is 76 past 1024, so x becomes 157 - 76 =
    // 81 while y stays.
    QTest::newRow("right edge out") << QRect(157, 131, 943, 574) << projector << QPoint(81, 131);
    // 81 + 943 is exactly 1024, so the last column used is 1023 and nothing moves. An error of one
    // in the edge test would show here.
    QTest::newRow("right edge on the screen's last column") << QRect(81, 131, 943, 574) << projector << QPoint(81, 131);
    QTest::newRow("bottom edge out") << QRect(100, 300, 400, 500) << projector << QPoint(100, 268);
    // Both directions are corrected independently: 1024 - 400 = 624 and 768 - 300 = 468.
    QTest::newRow("right and bottom out") << QRect(700, 600, 400, 300) << projector << QPoint(624, 468);
    // A panel along the top of the screen takes its first 24 rows.
    QTest::newRow("above the free area") << QRect(50, 10, 400, 300) << QRect(0, 24, 1024, 744) << QPoint(50, 24);
    QTest::newRow("left of the free area") << QRect(-30, 40, 400, 300) << projector << QPoint(0, 40);
    // Lining up the right edge would give 1024 - 1100 = -76. The left edge takes precedence, so x
    // is 0 and the overhang is on the right.
    QTest::newRow("wider than the area") << QRect(157, 131, 1100, 500) << projector << QPoint(0, 131);
    // The area ends at row 24 + 744 = 768, and lining up the bottom would give 768 - 900 = -132.
    // The top edge wins, at 24, below the panel.
    QTest::newRow("taller than the area, a panel on top")
        << QRect(157, 131, 500, 900) << QRect(0, 24, 1024, 744) << QPoint(157, 24);
    // An area need not start at zero. This one ends at 1024 + 800 = 1824, so x becomes 1824 - 300
    // = 1524.
    QTest::newRow("second screen, right edge out")
        << QRect(1900, 100, 300, 200) << QRect(1024, 0, 800, 600) << QPoint(1524, 100);
}

void TestProgram::placeInsideScreen() {
    QFETCH(QRect, frame);
    QFETCH(QRect, area);
    QFETCH(QPoint, place);
    QCOMPARE(placeInside(frame, area), place);
}

// The offscreen platform puts a frame of 2 pixels around each window. Run on a screen of
// 1280 × 800, where every window keeps its stored place, and of 1024 × 768.
void TestProgram::windowsLieInsideTheirScreen_data() {
    QTest::addColumn<int>("window");
    QTest::addColumn<QPoint>("stored");
    QTest::addColumn<QPoint>("onSmallScreen");
    // Client areas 940 × 571, 939 × 570, 450 × 364 and 939 × 567.
    QTest::newRow("Form1") << int(FormId::Form1) << QPoint(196, 130) << QPoint(1024 - 944, 130);
    QTest::newRow("Form2") << int(FormId::Form2) << QPoint(157, 131) << QPoint(1024 - 943, 131);
    // 213 + 454 = 667 and 170 + 368 = 538 lie inside both screens, so this window has the same
    // place on each.
    QTest::newRow("Form3") << int(FormId::Form3) << QPoint(213, 170) << QPoint(213, 170);
    QTest::newRow("Form4") << int(FormId::Form4) << QPoint(155, 133) << QPoint(1024 - 943, 133);
}

void TestProgram::windowsLieInsideTheirScreen() {
    QFETCH(int, window);
    QFETCH(QPoint, stored);
    QFETCH(QPoint, onSmallScreen);
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    // The expected places are worked out for these two sizes only, so on another screen the row is
    // skipped, not failed.
    if (screen != QSize(1024, 768) && screen != QSize(1280, 800))
        QSKIP("needs a screen of 1024 × 768 or 1280 × 800");
    ProgramOnFakeClock program;
    FormWindow* form = program.open(FormId(window));
    const QPoint expected = screen.width() == 1024 ? onSmallScreen : stored;
    // For a top-level window pos() is the corner of the frame, not of the client area, which is
    // why the expected places allow for the frame.
    QCOMPARE(form->pos(), expected);
    QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(form->frameGeometry()));
    // Shown again after a hide, it is where it was.
    program.windows.hideForm(FormId(window));
    program.windows.showForm(FormId(window));
    QCOMPARE(form->pos(), expected);
}

void TestProgram::endDuringLaserSequenceInHiddenForm1_data() {
    QTest::addColumn<Step>("end");
    QTest::newRow("exit button") << Step([](ProgramOnFakeClock& p) { click(p.form2()->command2()); });
    QTest::newRow("close box") << Step([](ProgramOnFakeClock& p) { p.form2()->close(); });
}

void TestProgram::endDuringLaserSequenceInHiddenForm1() {
    QFETCH(Step, end);
    ProgramOnFakeClock program;
    program.start();
    click(program.form2()->command3());
    int callsAtEnd = 0;
    // Actions are tied to the number of the pump call and must be set up before the laser button
    // is clicked, because that click returns only when the whole sequence is over.
    program.pump.at(300, [&] { click(program.form1()->command1()); });
    program.pump.at(600, [&] {
        // A failing QVERIFY returns from the lambda only. The end would then not be asked for, and
        // the checks after the run would fail as well.
        QVERIFY(program.shown(FormId::Form2));
        QVERIFY(!program.shown(FormId::Form1));
        end(program);
        callsAtEnd = program.pump.calls();
    });
    click(program.form1()->command2());
    // The end came from inside the sequence's paced delay, with the sequence on the stack.
    QCOMPARE(program.ends, QList<int>{1});
    QCOMPARE(callsAtEnd, 600);
    // The pump was called again after call 600, so the sequence goes on running after the end was
    // reported and has to unwind by itself.
    QVERIFY(program.pump.calls() > callsAtEnd);
}

void TestProgram::endWhilePulseUnwindsInsideHiddenLaserSequence() {
    ProgramOnFakeClock program;
    program.start();
    click(program.form2()->command3());
    program.pump.at(200, [&] {
        click(program.form1()->command1());
        click(program.form2()->command4());
        // A pulse run, nested inside the hidden laser sequence's delay.
        program.pump.at(program.pump.calls() + 300, [&] {
            QCOMPARE(program.nesting.depth(), 2);
            // The exit button asks the pulse to stop, but the pulse can return only after this
            // lambda does, so the program's end in the next step still finds two runs.
            click(program.form4()->command1());
            // Still inside the pulse's paced delay: both runs are on the stack.
            click(program.form2()->command2());
        });
        click(program.form4()->command2());
    });
    click(program.form1()->command2());
    QCOMPARE(program.ends, QList<int>{2});
}

void TestProgram::form1CloseBoxDuringSequenceLeavesItRunning() {
    ProgramOnFakeClock program;
    program.start();
    click(program.form2()->command3());
    program.pump.at(300, [&] {
        // Compare form4CloseBoxDuringPulseStopsIt: the close box hides the window in both cases,
        // but only on Form4 does it also stop the run.
        program.form1()->close();
        QVERIFY(program.shown(FormId::Form2));
        QVERIFY(!program.shown(FormId::Form1));
    });
    click(program.form1()->command2());
    // The sequence went on to its end in the hidden window, and explained itself there.
    QVERIFY(program.pump.calls() > 1000);
    QCOMPARE(program.nesting.depth(), 0);
    QVERIFY(program.form1()->label4()->text() != QStringLiteral("Label4"));
    QVERIFY(program.shown(FormId::Form2));
    QVERIFY(!program.shown(FormId::Form1));
    QVERIFY(program.ends.isEmpty());
}

void TestProgram::form3CloseBoxDuringSequence() {
    ProgramOnFakeClock program;
    program.start();
    click(program.form2()->command3());
    // The about window is opened at call 100 and closed at call 200, both from inside the
    // sequence's delay. More than 1000 calls in the end show that neither stopped the sequence.
    program.pump.at(100, [&] { click(program.form1()->image1()); });
    program.pump.at(200, [&] {
        QVERIFY(program.shown(FormId::Form3));
        program.form3()->close();
        QVERIFY(!program.shown(FormId::Form3));
        QVERIFY(program.shown(FormId::Form1));
    });
    click(program.form1()->command2());
    QVERIFY(program.pump.calls() > 1000);
    QVERIFY(program.form3());
    QVERIFY(!program.shown(FormId::Form3));
}

void TestProgram::form4CloseBoxDuringPulseStopsIt() {
    ProgramOnFakeClock program;
    program.start();
    click(program.form2()->command4());
    program.pump.at(300, [&] { program.form4()->close(); });
    // The laser button's run returns only once the close box has stopped it.
    click(program.form4()->command2());
    // The lower bound shows that the pulse was still running when the close box came at call 300,
    // and the upper one that it stopped within the next 100 calls.
    QVERIFY(program.pump.calls() >= 300);
    QVERIFY(program.pump.calls() < 400);
    QVERIFY(!program.shown(FormId::Form4));
    QVERIFY(program.shown(FormId::Form2));
    QVERIFY(program.ends.isEmpty());
}

QTEST_MAIN(TestProgram)
#include "tst_program.moc"
