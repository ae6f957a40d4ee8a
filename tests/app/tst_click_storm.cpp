// SPDX-License-Identifier: GPL-2.0-or-later
// Tens of thousands of seeded random clicks and scroll changes over every window of the real
// program, many of them inside running animations: nothing may crash, hang, nest deeper than
// the bound or keep running once stopped, and the program must end cleanly afterwards.
#include "form1.h"
#include "form2.h"
#include "form3.h"
#include "form4.h"
#include "program.h"
#include "run_nesting.h"
#include "scripted_pump.h"
#include "window_manager.h"

#include <QApplication>
#include <QTest>
#include <QWindow>
#include <random>

namespace {

constexpr int kActions = 30000;
// Far more turns than the storm and the unwinding after it can need: past this, something
// that should have stopped has not.
constexpr int kRunawayPumpCalls = 20'000'000;

class Storm {
public:
    explicit Storm(unsigned seed) : m_random(seed) {
        registerWindows(m_windows);
        m_windows.setEndHandler([this] { m_ends << m_nesting.depth(); });
        m_pump.onEveryCall([this](int calls) { duringDelay(calls); });
    }

    void run() {
        m_windows.showForm(kStartWindow);
        while (m_actionsLeft > 0)
            act();
        stopEverything();
    }

    void endProgram() {
        // Back to the main window the way a user would, then its exit button.
        for (FormId id : {FormId::Form1, FormId::Form4}) {
            if (FormWindow* window = m_windows.existing(id); window && window->isVisible())
                QTest::mouseClick(id == FormId::Form1 ? static_cast<Form1*>(window)->command1()
                                                      : static_cast<Form4*>(window)->command1(),
                                  Qt::LeftButton);
        }
        QVERIFY(m_windows.existing(FormId::Form2)->isVisible());
        QTest::mouseClick(form2()->command2(), Qt::LeftButton);
    }

    const RunNesting& nesting() const { return m_nesting; }
    const QList<int>& ends() const { return m_ends; }
    int delayTurns() const { return m_pump.calls(); }
    Form1* form1() const { return static_cast<Form1*>(m_windows.existing(FormId::Form1)); }
    Form2* form2() const { return static_cast<Form2*>(m_windows.existing(FormId::Form2)); }
    Form4* form4() const { return static_cast<Form4*>(m_windows.existing(FormId::Form4)); }

private:
    int below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(m_random); }

    void duringDelay(int calls) {
        if (calls > kRunawayPumpCalls)
            qFatal("a run went on after it should have stopped");
        if (m_actionsLeft > 0) {
            // Let the runs make some progress between the clicks.
            if (below(3) == 0)
                act();
        } else {
            stopEverything();
        }
    }

    // Stops every loop that tests a flag; laser sequences end by themselves.
    void stopEverything() {
        if (Form1* f = form1(); f && f->model().state().runFlag)
            f->command3()->click();
        if (Form4* f = form4(); f && f->model().state().cycleFlag)
            f->command3()->click();
    }

    std::vector<FormWindow*> visibleWindows() const {
        std::vector<FormWindow*> visible;
        for (FormId id : {FormId::Form1, FormId::Form2, FormId::Form3, FormId::Form4}) {
            if (FormWindow* window = m_windows.existing(id); window && window->isVisible())
                visible.push_back(window);
        }
        return visible;
    }

    std::vector<QWidget*> controlsOf(FormWindow* window) const {
        if (window == form1()) {
            Form1* f = form1();
            return {f->command1(), f->command2(), f->command3(), f->hScroll1(),
                    f->hScroll2(), f->picture1(), f->image1(),   f->label4()};
        }
        if (window == form4()) {
            Form4* f = form4();
            return {f->command1(), f->command2(), f->command3(), f->command4(),
                    f->hScroll1(), f->picture1(), f->image1(),   f->label4()};
        }
        if (window == form2()) {
            Form2* f = form2();
            return {f->command1(), f->command3(), f->command4(), f->hScroll1(), f->image(17), f->image(2)};
        }
        return {};
    }

    void act() {
        --m_actionsLeft;
        const std::vector<FormWindow*> visible = visibleWindows();
        if (visible.empty()) {
            m_windows.showForm(FormId::Form2);
            return;
        }
        FormWindow* window = visible[std::size_t(below(int(visible.size())))];
        const int kind = below(20);
        if (kind == 0 && window != form2()) {
            window->close();
        } else if (kind < 4) {
            // A change of a scroll bar by code, as a drag of its thumb gives.
            if (window == form1())
                (below(2) ? form1()->hScroll1() : form1()->hScroll2())->setValue(1 + below(10));
            else if (window == form4())
                form4()->hScroll1()->setValue(1 + below(10));
            else if (window == form2())
                form2()->hScroll1()->setValue(1 + below(16));
        } else if (kind < 12) {
            clickAnywhere(window);
        } else {
            const std::vector<QWidget*> controls = controlsOf(window);
            if (controls.empty()) {
                clickAnywhere(window);
            } else {
                QWidget* control = controls[std::size_t(below(int(controls.size())))];
                // Slide 2 reaches below the window: only its visible part can be clicked.
                const QRect visible = control->geometry().intersected(window->rect());
                if (control->isVisible() && !visible.isEmpty()) {
                    const QPoint point(visible.left() + below(visible.width()),
                                       visible.top() + below(visible.height()));
                    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, point);
                }
            }
        }
    }

    void clickAnywhere(FormWindow* window) {
        const QPoint point(below(window->width()), below(window->height()));
        // The end button of the main window is kept for the end.
        if (window == form2() && form2()->command2()->geometry().contains(point))
            return;
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, point);
    }

    std::mt19937 m_random;
    // Every paced delay pumps once: the clock stands still and each pump moves it 10 ms on.
    FakeClock m_clock{36000.0};
    ScriptedPump m_pump{&m_clock, 0.01};
    RunNesting m_nesting;
    WindowManager m_windows{m_clock, m_pump, m_nesting};
    QList<int> m_ends;
    int m_actionsLeft = kActions;
};

} // namespace

class TestClickStorm : public QObject {
    Q_OBJECT
private slots:
    void storm_data();
    void storm();
};

void TestClickStorm::storm_data() {
    QTest::addColumn<unsigned>("seed");
    QTest::newRow("seed 1") << 1u;
    QTest::newRow("seed 20261221") << 20261221u;
}

void TestClickStorm::storm() {
    QFETCH(unsigned, seed);
    Storm storm(seed);
    storm.run();
    qInfo("%d turns of paced delays, deepest nesting %d", storm.delayTurns(), storm.nesting().deepest());
    QVERIFY(storm.delayTurns() > kActions);
    QVERIFY(storm.nesting().deepest() <= storm.nesting().limit());
    QCOMPARE(storm.nesting().depth(), 0);
    QVERIFY(!storm.form1() || !storm.form1()->model().state().runFlag);
    QVERIFY(!storm.form4() || !storm.form4()->model().state().cycleFlag);
    storm.endProgram();
    QCOMPARE(storm.ends(), QList<int>({0}));
}

QTEST_MAIN(TestClickStorm)
#include "tst_click_storm.moc"
