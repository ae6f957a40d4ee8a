// SPDX-License-Identifier: GPL-2.0-or-later
// Keyboard and mouse on the real windows of the program: the scroll bars' keys and wheel, a
// double click on the drawing surface, and input that was queued for a window before it was
// hidden.
#include "program_on_fake_clock.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

namespace {
QScrollBar* scrollBar(FormWindow* window, const QString& name) {
    auto* bar = window->findChild<QScrollBar*>(name);
    if (!bar)
        qFatal("no scroll bar %s", qPrintable(name));
    return bar;
}

// Input as the platform queues it: posted, so it is handled with the next events, after
// whatever comes before it in the queue.
void postMouse(QWidget* control, QEvent::Type type, QPoint at) {
    const QPointF global = control->mapToGlobal(QPointF(at));
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QCoreApplication::postEvent(control,
                                new QMouseEvent(type, QPointF(at), global, global, Qt::LeftButton, buttons, {}));
}
void postClick(QWidget* control, QPoint at) {
    postMouse(control, QEvent::MouseButtonPress, at);
    postMouse(control, QEvent::MouseButtonRelease, at);
}
void postClick(QWidget* control) {
    postClick(control, control->rect().center());
}
// A double click as Qt delivers it to a widget: press, release, double click, release.
void postDoubleClick(QWidget* control) {
    const QPoint at = control->rect().center();
    postClick(control, at);
    postMouse(control, QEvent::MouseButtonDblClick, at);
    postMouse(control, QEvent::MouseButtonRelease, at);
}
void postKey(QWidget* control, Qt::Key key) {
    QCoreApplication::postEvent(control, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
    QCoreApplication::postEvent(control, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier));
}

void turnWheel(QWidget* control, int angleDeltaY) {
    const QPointF at = QPointF(control->rect().center());
    QWheelEvent event(at, control->mapToGlobal(at), QPoint(), QPoint(0, angleDeltaY), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(control, &event);
}

using Step = std::function<void(ProgramOnFakeClock&)>;
using Probe = std::function<bool(ProgramOnFakeClock&)>;
} // namespace
Q_DECLARE_METATYPE(Step)
Q_DECLARE_METATYPE(Probe)
Q_DECLARE_METATYPE(Qt::Key)

class TestWindowInput : public QObject {
    Q_OBJECT
private slots:
    void scrollBarKeys_data();
    void scrollBarKeys();
    void wheelTurnedDownAdds_data();
    void wheelTurnedDownAdds();
    void doubleClickOnTheSurfaceStartsTheFigureOnce();
    void scrollBarsHaveNoMenu_data();
    void scrollBarsHaveNoMenu();
    void hiddenWindowTakesNoQueuedInput_data();
    void hiddenWindowTakesNoQueuedInput();
};

// Right and End towards the maximum, Left and Home towards the minimum, by the arrow step
// and the track step of each bar: 1 and 1, but 10 and 1 on Form4's speed bar.
void TestWindowInput::scrollBarKeys_data() {
    QTest::addColumn<int>("window");
    QTest::addColumn<QString>("bar");
    QTest::addColumn<int>("from");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<int>("to");
    struct Bar {
        FormId window;
        const char* name;
        int minimum;
        int maximum;
        int arrowStep;
    };
    const Bar bars[] = {{FormId::Form1, "HScroll1", 1, 10, 1},
                        {FormId::Form1, "HScroll2", 2, 10, 1},
                        {FormId::Form2, "HScroll1", 1, 16, 1},
                        {FormId::Form4, "HScroll1", 1, 10, 10}};
    for (const Bar& bar : bars) {
        const auto row = [&](const char* what, int from, Qt::Key key, int to) {
            QTest::addRow("Form%d %s %s", int(bar.window) + 1, bar.name, what)
                << int(bar.window) << QString::fromLatin1(bar.name) << from << key << to;
        };
        row("Right", 5, Qt::Key_Right, std::min(5 + bar.arrowStep, bar.maximum));
        row("Left", 5, Qt::Key_Left, std::max(5 - bar.arrowStep, bar.minimum));
        row("Right at the maximum", bar.maximum, Qt::Key_Right, bar.maximum);
        row("Left at the minimum", bar.minimum, Qt::Key_Left, bar.minimum);
        row("PageDown", 5, Qt::Key_PageDown, 6);
        row("PageUp", 5, Qt::Key_PageUp, 4);
        row("End", 5, Qt::Key_End, bar.maximum);
        row("Home", 5, Qt::Key_Home, bar.minimum);
    }
}

void TestWindowInput::scrollBarKeys() {
    QFETCH(int, window);
    QFETCH(QString, bar);
    QFETCH(int, from);
    QFETCH(Qt::Key, key);
    QFETCH(int, to);
    ProgramOnFakeClock program;
    QScrollBar* scroll = scrollBar(program.open(FormId(window)), bar);
    scroll->setValue(from);
    scroll->setFocus(Qt::TabFocusReason);
    QTest::keyClick(scroll, key);
    QCOMPARE(scroll->value(), to);
}

void TestWindowInput::wheelTurnedDownAdds_data() {
    QTest::addColumn<int>("window");
    QTest::addColumn<QString>("bar");
    QTest::newRow("Form1 HScroll1") << int(FormId::Form1) << "HScroll1";
    QTest::newRow("Form1 HScroll2") << int(FormId::Form1) << "HScroll2";
    QTest::newRow("Form2 HScroll1") << int(FormId::Form2) << "HScroll1";
    QTest::newRow("Form4 HScroll1") << int(FormId::Form4) << "HScroll1";
}

// The wheel keeps the direction it always had: turned down (towards the user), the value grows.
void TestWindowInput::wheelTurnedDownAdds() {
    QFETCH(int, window);
    QFETCH(QString, bar);
    ProgramOnFakeClock program;
    QScrollBar* scroll = scrollBar(program.open(FormId(window)), bar);
    scroll->setValue(5);
    turnWheel(scroll, -120);
    QVERIFY2(scroll->value() > 5, qPrintable(QString::number(scroll->value())));
    scroll->setValue(5);
    turnWheel(scroll, 120);
    QVERIFY2(scroll->value() < 5, qPrintable(QString::number(scroll->value())));
}

// The first click of a double click on Form1's drawing surface starts the free-motion figure;
// the second is a DblClick, which nothing handles, so the figure goes on.
void TestWindowInput::doubleClickOnTheSurfaceStartsTheFigureOnce() {
    ProgramOnFakeClock program;
    Form1* form1 = static_cast<Form1*>(program.open(FormId::Form1));
    bool runningAfterTheDoubleClick = false;
    program.pump.onEveryCall([&](int call) {
        // The rest of the double click is handled inside the figure's paced delays.
        QCoreApplication::processEvents();
        if (call == 100) {
            runningAfterTheDoubleClick = form1->model().state().runFlag;
            form1->model().state().runFlag = false;
        }
        if (call > kRunawayPumpCalls)
            qFatal("the figure went on after it was stopped");
    });
    postDoubleClick(form1->picture1());
    QCoreApplication::processEvents();
    QVERIFY(program.pump.calls() >= 100);
    QVERIFY(runningAfterTheDoubleClick);
}

void TestWindowInput::scrollBarsHaveNoMenu_data() {
    QTest::addColumn<int>("window");
    QTest::addColumn<QString>("bar");
    QTest::addColumn<bool>("byKey");
    const struct {
        FormId window;
        const char* name;
    } bars[] = {{FormId::Form1, "HScroll1"},
                {FormId::Form1, "HScroll2"},
                {FormId::Form2, "HScroll1"},
                {FormId::Form4, "HScroll1"}};
    for (const auto& bar : bars) {
        for (bool byKey : {false, true}) {
            QTest::addRow("Form%d %s %s", int(bar.window) + 1, bar.name, byKey ? "Menu key" : "right click")
                << int(bar.window) << QString::fromLatin1(bar.name) << byKey;
        }
    }
}

// A right click on a scroll bar, or the Menu key while it has the focus, opens no menu: the
// windows have none. A menu that does open is closed again at once, so that the test fails
// instead of waiting for it.
void TestWindowInput::scrollBarsHaveNoMenu() {
    QFETCH(int, window);
    QFETCH(QString, bar);
    QFETCH(bool, byKey);
    ProgramOnFakeClock program;
    FormWindow* form = program.open(FormId(window));
    QVERIFY(QTest::qWaitForWindowActive(form));
    QScrollBar* scroll = scrollBar(form, bar);
    const int value = scroll->value();
    QString opened;
    QTimer watch;
    watch.setInterval(0);
    connect(&watch, &QTimer::timeout, &watch, [&] {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            opened = QString::fromLatin1(popup->metaObject()->className());
            popup->close();
        }
    });
    watch.start();
    const QPoint at = scroll->mapTo(form, scroll->rect().center());
    if (byKey) {
        // The X platform turns the Menu key into a keyboard context menu event for the control
        // with the focus; the offscreen platform leaves that to the test.
        scroll->setFocus(Qt::TabFocusReason);
        const QPoint centre = scroll->rect().center();
        QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, centre, scroll->mapToGlobal(centre));
        QApplication::sendEvent(QApplication::focusWidget(), &menuKey);
    } else {
        QTest::mouseClick(form->windowHandle(), Qt::RightButton, Qt::NoModifier, at);
    }
    // A menu would be asked for by an event of its own, handled in turn.
    QCoreApplication::processEvents();
    watch.stop();
    QVERIFY2(opened.isEmpty(), qPrintable(opened));
    QVERIFY(!QApplication::activePopupWidget());
    QCOMPARE(scroll->value(), value);
}

// Clicks and keys that were queued for a window before a click hid it reach its controls
// only after the hide, and do nothing there.
void TestWindowInput::hiddenWindowTakesNoQueuedInput_data() {
    QTest::addColumn<int>("window");
    QTest::addColumn<Step>("queue");
    QTest::addColumn<QList<int>>("shownAfter");
    QTest::addColumn<Probe>("untouched");
    const int f1 = int(FormId::Form1), f2 = int(FormId::Form2), f4 = int(FormId::Form4);
    const Probe nothing = [](ProgramOnFakeClock&) { return true; };
    QTest::newRow("Form4 exit, laser button") << f4 << Step([](ProgramOnFakeClock& p) {
        postClick(p.form4()->command1());
        postClick(p.form4()->command2());
    }) << QList<int>{f2} << Probe([](ProgramOnFakeClock& p) {
        return p.form4()->label4()->text() == QStringLiteral("Label4") &&
               p.form4()->surface().drawingLayer().pixel(0, 0) == 0;
    });
    QTest::newRow("Form4 background, start/stop button") << f4 << Step([](ProgramOnFakeClock& p) {
        postClick(p.form4(), QPoint(3, 3));
        postClick(p.form4()->command3());
    }) << QList<int>{f2} << Probe([](ProgramOnFakeClock& p) {
        return p.form4()->command3()->text() == QStringLiteral("Стоп");
    });
    QTest::newRow("Form4 exit, speed bar key") << f4 << Step([](ProgramOnFakeClock& p) {
        postClick(p.form4()->command1());
        postKey(p.form4()->hScroll1(), Qt::Key_Home);
    }) << QList<int>{f2} << Probe([](ProgramOnFakeClock& p) { return p.form4()->hScroll1()->value() == 10; });
    QTest::newRow("Form4 exit, speed bar arrow button") << f4 << Step([](ProgramOnFakeClock& p) {
        postClick(p.form4()->command1());
        postClick(p.form4()->hScroll1(), QPoint(3, p.form4()->hScroll1()->height() / 2));
    }) << QList<int>{f2} << Probe([](ProgramOnFakeClock& p) { return p.form4()->hScroll1()->value() == 10; });
    QTest::newRow("Form4 exit, laser button by Space") << f4 << Step([](ProgramOnFakeClock& p) {
        postClick(p.form4()->command1());
        postKey(p.form4()->command2(), Qt::Key_Space);
    }) << QList<int>{f2} << nothing;
    QTest::newRow("Form1 exit, drawing surface") << f1 << Step([](ProgramOnFakeClock& p) {
        postClick(p.form1()->command1());
        postClick(p.form1()->picture1());
    }) << QList<int>{f2} << nothing;
    QTest::newRow("Form1 background, badge picture") << f1 << Step([](ProgramOnFakeClock& p) {
        postClick(p.form1(), QPoint(3, 3));
        postClick(p.form1()->image1());
    }) << QList<int>{f2} << Probe([](ProgramOnFakeClock& p) { return p.form3() == nullptr; });
    // A window shown again takes input again.
    QTest::newRow("Form1 exit, back, exit again") << f1 << Step([](ProgramOnFakeClock& p) {
        postClick(p.form1()->command1());
        postClick(p.form2()->command3());
        postClick(p.form1()->command1());
    }) << QList<int>{f2} << nothing;
    QTest::newRow("Form2 Принцип действия, Демонстрация") << f2 << Step([](ProgramOnFakeClock& p) {
        postClick(p.form2()->command3());
        postClick(p.form2()->command4());
    }) << QList<int>{f1} << Probe([](ProgramOnFakeClock& p) { return p.form4() == nullptr; });
    QTest::newRow("Form2 Демонстрация, slide selector key") << f2 << Step([](ProgramOnFakeClock& p) {
        postClick(p.form2()->command4());
        postKey(p.form2()->hScroll1(), Qt::Key_End);
    }) << QList<int>{f4} << Probe([](ProgramOnFakeClock& p) { return p.form2()->hScroll1()->value() == 1; });

    // Each further kind of input that a hidden window drops, in a row of its own.
    QTest::newRow("Form4 exit, speed bar wheel") << f4 << Step([](ProgramOnFakeClock& p) {
        postClick(p.form4()->command1());
        QScrollBar* bar = p.form4()->hScroll1();
        const QPointF at = QPointF(bar->rect().center());
        QCoreApplication::postEvent(bar, new QWheelEvent(at, bar->mapToGlobal(at), QPoint(), QPoint(0, 120),
                                                         Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false));
    }) << QList<int>{f2} << Probe([](ProgramOnFakeClock& p) { return p.form4()->hScroll1()->value() == 10; });
    // The second press of a double click presses the arrow button as a press does.
    QTest::newRow("Form4 exit, speed bar arrow double click") << f4 << Step([](ProgramOnFakeClock& p) {
        postClick(p.form4()->command1());
        postMouse(p.form4()->hScroll1(), QEvent::MouseButtonDblClick, QPoint(3, p.form4()->hScroll1()->height() / 2));
    }) << QList<int>{f2} << Probe([](ProgramOnFakeClock& p) { return p.form4()->hScroll1()->value() == 10; });
    // Pressed before the hide, released after it: the release alone would complete the click
    // that starts the figure.
    QTest::newRow("Form1 surface pressed, exit, surface released") << f1 << Step([](ProgramOnFakeClock& p) {
        const QPoint at = p.form1()->picture1()->rect().center();
        postMouse(p.form1()->picture1(), QEvent::MouseButtonPress, at);
        postClick(p.form1()->command1());
        postMouse(p.form1()->picture1(), QEvent::MouseButtonRelease, at);
    }) << QList<int>{f2} << nothing;
    // Space pressed on the laser button before the hide, released after it: the release alone
    // would click the button. The background click leaves the focus where it is.
    QTest::newRow("Form4 laser button Space pressed, background, released") << f4 << Step([](ProgramOnFakeClock& p) {
        QCoreApplication::postEvent(p.form4()->command2(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, {}));
        postClick(p.form4(), QPoint(3, 3));
        QCoreApplication::postEvent(p.form4()->command2(), new QKeyEvent(QEvent::KeyRelease, Qt::Key_Space, {}));
    }) << QList<int>{f2} << nothing;
    // A shortcut presses a button and clicks it a moment later.
    QTest::newRow("Form4 exit, laser button shortcut") << f4 << Step([](ProgramOnFakeClock& p) {
        postClick(p.form4()->command1());
        QCoreApplication::postEvent(p.form4()->command2(), new QShortcutEvent(QKeySequence(Qt::Key_L), 0));
    }) << QList<int>{f2} << Probe([](ProgramOnFakeClock& p) { return !p.form4()->command2()->isDown(); });
    // A scroll bar's context menu would open over the hidden window; a zero timer closes any
    // menu that opens and notes it, so that the row fails instead of waiting for the menu.
    QTest::newRow("Form4 exit, speed bar context menu") << f4 << Step([](ProgramOnFakeClock& p) {
        struct MenuCloser : QObject {
            void timerEvent(QTimerEvent*) override {
                if (QWidget* menu = QApplication::activePopupWidget()) {
                    menu->close();
                    setProperty("menuOpened", true);
                }
            }
        };
        auto* closer = new MenuCloser;
        closer->setParent(p.form4());
        closer->setObjectName(QStringLiteral("menuCloser"));
        closer->startTimer(0);
        postClick(p.form4()->command1());
        QScrollBar* bar = p.form4()->hScroll1();
        QCoreApplication::postEvent(bar, new QContextMenuEvent(QContextMenuEvent::Mouse, bar->rect().center(),
                                                               bar->mapToGlobal(bar->rect().center())));
    }) << QList<int>{f2} << Probe([](ProgramOnFakeClock& p) {
        QObject* closer = p.form4()->findChild<QObject*>(QStringLiteral("menuCloser"));
        const bool opened = closer->property("menuOpened").toBool();
        delete closer;
        return !opened;
    });
    // No control of the program acts on a bare mouse move; a watcher on the drawing surface,
    // which sees what the surface would see, tells whether the move reached it.
    QTest::newRow("Form1 exit, mouse move over the surface") << f1 << Step([](ProgramOnFakeClock& p) {
        struct MoveWatcher : QObject {
            bool eventFilter(QObject* watched, QEvent* event) override {
                if (event->type() == QEvent::MouseMove)
                    watched->setProperty("moveSeen", true);
                return false;
            }
        };
        auto* watcher = new MoveWatcher;
        watcher->setParent(p.form1()->picture1());
        p.form1()->picture1()->installEventFilter(watcher);
        postClick(p.form1()->command1());
        postMouse(p.form1()->picture1(), QEvent::MouseMove, p.form1()->picture1()->rect().center());
    }) << QList<int>{f2} << Probe([](ProgramOnFakeClock& p) {
        return !p.form1()->picture1()->property("moveSeen").toBool();
    });
}

void TestWindowInput::hiddenWindowTakesNoQueuedInput() {
    QFETCH(int, window);
    QFETCH(Step, queue);
    QFETCH(QList<int>, shownAfter);
    QFETCH(Probe, untouched);
    ProgramOnFakeClock program;
    program.open(FormId(window));
    // A run started by input that should have been dropped is stopped at once, so that the
    // test fails instead of hanging.
    program.pump.onEveryCall([&](int) {
        if (program.form1())
            program.form1()->model().state().runFlag = false;
        if (program.form4())
            program.form4()->model().state().cycleFlag = program.form4()->model().state().runFlag = false;
    });
    queue(program);
    QCoreApplication::processEvents();
    QCOMPARE(program.pump.calls(), 0);
    QList<int> shown;
    for (int id = 0; id < 4; ++id) {
        if (program.shown(FormId(id)))
            shown << id;
    }
    QCOMPARE(shown, shownAfter);
    QVERIFY(untouched(program));
    QVERIFY(program.ends.isEmpty());
}

QTEST_MAIN(TestWindowInput)
#include "tst_window_input.moc"
