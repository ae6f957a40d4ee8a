// SPDX-License-Identifier: GPL-2.0-or-later
// The demonstration window's handlers, row by row of what each event does, on fake controls.
#include "form4_fixture.h"

#include <QTest>

using Kind = RecordingSurface::Kind;

// eachEvent_data holds one row per event: the window before it, the window after it, and the
// navigation expected. eachEvent puts a fresh fixture in the first state, calls the one handler
// the row names and compares the rest. Qt Test pairs the two slots by the _data suffix, so they
// have to be renamed together. The other two slots build cases that the table has no columns for.
class TestForm4Handlers : public QObject {
    Q_OBJECT
private slots:
    void eachEvent_data();
    void eachEvent();
    void stopClearsWhileTheBeamOffPictureIsHidden();
    void laserButtonShowsTheExplanation();
};

void TestForm4Handlers::eachEvent_data() {
    QTest::addColumn<QString>("event");
    // The window before the event.
    QTest::addColumn<bool>("loaded");
    // One column stands for both cycleFlag and runFlag: eachEvent sets the two alike and later
    // compares both with "flags", so a row cannot describe a window where they differ.
    QTest::addColumn<bool>("flagsBefore");
    QTest::addColumn<QString>("beamTextBefore");
    QTest::addColumn<QString>("startStopBefore");
    QTest::addColumn<bool>("beamOffBefore");
    QTest::addColumn<bool>("beamOnBefore");
    // The window after it; for an event that starts a run, during the run.
    QTest::addColumn<bool>("flags");
    QTest::addColumn<bool>("beamOff");
    QTest::addColumn<bool>("beamOn");
    QTest::addColumn<QString>("startStop");
    QTest::addColumn<QString>("beamText");
    // Counted from the creation of the fixture, so a clear in the preparing Form_Load would count
    // too; the Load row pins that at 0.
    QTest::addColumn<int>("clears");
    QTest::addColumn<bool>("captions");
    // eachEvent sets the scroll bar to 7, hence the "7" in the speed row.
    QTest::addColumn<QString>("speedLabel");
    QTest::addColumn<QStringList>("navigation");

    const QString on = QStringLiteral("Луч вкл");
    const QString off = QStringLiteral("Луч выкл");
    const QString stop = QStringLiteral("Стоп");
    const QString start = QStringLiteral("Пуск");
    const QStringList none;
    const QStringList toMain = {QStringLiteral("hide Form4"), QStringLiteral("show Form2")};

    // The only row that skips the preparing Form_Load. It begins with the beam-on picture shown,
    // so finding it hidden is the handler's doing.
    QTest::newRow("Load") << "load" << false << false << on << stop << true << true //
                          << false << true << false << stop << on << 0 << false << "" << none;
    // The two laser rows hide a different picture each and expect both shown during the run, while
    // the beam text stays what it was.
    QTest::newRow("laser button") << "laser" << true << false << on << start << true << false //
                                  << true << true << true << stop << on << 1 << true << "" << none;
    QTest::newRow("laser button, beam-off hidden") << "laser" << true << false << off << start << false << true //
                                                   << true << true << true << stop << off << 1 << true << "" << none;
    QTest::newRow("start/stop, cycle flag clear") << "start/stop" << true << false << on << start << false << true //
                                                  << true << true << true << stop << on << 0 << true << "" << none;
    // No run starts here, so the window is looked at after the handler returns: flags clear, one
    // clear of the surface, no captions.
    QTest::newRow("start/stop, cycle flag set") << "start/stop" << true << true << on << stop << true << true //
                                                << false << true << false << start << on << 1 << false << "" << none;
    QTest::newRow("beam button, text Луч вкл") << "beam" << true << true << on << stop << true << true //
                                               << false << false << true << stop << off << 0 << false << "" << none;
    // This click leaves the flags set, so a run in progress goes on, unlike the click in the row
    // above, which clears them.
    QTest::newRow("beam button, other text") << "beam" << true << true << off << stop << false << true //
                                             << true << true << false << stop << on << 0 << false << "" << none;
    QTest::newRow("exit button") << "exit" << true << true << off << stop << false << true //
                                 << false << false << true << stop << off << 0 << false << "" << toMain;
    // Exit and background click both clear the flags and go to Form2; they differ in the pictures,
    // exit showing beam-on and this one hiding it in favour of beam-off.
    QTest::newRow("background click") << "background" << true << true << off << stop << false << true //
                                      << false << true << false << stop << off << 0 << false << "" << toMain;
    QTest::newRow("speed scroll bar change") << "speed" << true << true << on << stop << true << true //
                                             << true << true << true << stop << on << 0 << false << "7" << none;
    QTest::newRow("badge picture") << "badge" << true << false << on << stop << true << false //
                                   << false << true << false << stop << on << 0 << false << ""
                                   << QStringList{QStringLiteral("show Form3")};
}

void TestForm4Handlers::eachEvent() {
    QFETCH(QString, event);
    QFETCH(bool, loaded);
    QFETCH(bool, flagsBefore);
    QFETCH(QString, beamTextBefore);
    QFETCH(QString, startStopBefore);
    QFETCH(bool, beamOffBefore);
    QFETCH(bool, beamOnBefore);

    Form4Fixture f;
    if (loaded)
        f.model.Form_Load();
    // The row's state is written after Form_Load, which sets pictures itself and would overwrite
    // it.
    f.model.state().cycleFlag = flagsBefore;
    f.model.state().runFlag = flagsBefore;
    f.controls.beamText = beamTextBefore;
    f.controls.startStopText = startStopBefore;
    f.controls.beamOffShown = beamOffBefore;
    f.controls.beamOnShown = beamOnBefore;
    f.controls.speed = 7;

    // A copy of the values, so that what the window showed during a run can still be checked after
    // the run has ended and the handler has returned.
    struct Seen {
        bool cycleFlag, runFlag, beamOff, beamOn;
        QString startStop, beamText, speedLabel;
        int clears;
        int texts;
    };
    const auto look = [&] {
        return Seen{f.model.state().cycleFlag, f.model.state().runFlag,      f.controls.beamOffShown,
                    f.controls.beamOnShown,    f.controls.startStopText,     f.controls.beamText,
                    f.controls.speedLabel,     f.surface.count(Kind::Clear), f.surface.count(Kind::Text)};
    };
    // An event that starts a run is looked at inside the run's first paced delay.
    std::optional<Seen> duringRun;
    // The handler returns only when its run is over, so the look has to be scheduled before the
    // handler is called. In a row without a run this action is not reached and duringRun stays
    // empty.
    f.pump.at(1, [&] {
        // Taken before the stop, so nothing the stop changes gets into the snapshot.
        duringRun = look();
        f.stopRun();
    });

    if (event == "load")
        f.model.Form_Load();
    else if (event == "laser")
        f.model.Command2_Click();
    else if (event == "start/stop")
        f.model.Command3_Click();
    else if (event == "beam")
        f.model.Command4_Click();
    else if (event == "exit")
        f.model.Command1_Click();
    else if (event == "background")
        f.model.Form_Click();
    else if (event == "speed")
        f.model.HScroll1_Change();
    else if (event == "badge")
        f.model.Image1_Click();
    else
        QFAIL("unknown event");

    QVERIFY(!f.runaway);
    QFETCH(bool, flags);
    QFETCH(bool, captions);
    // A run starts exactly when the flags end up set by an event that found them clear.
    QCOMPARE(duringRun.has_value(), flags && !flagsBefore);
    // For "laser button" this is the snapshot from inside the run; for "start/stop, cycle flag
    // set" it is the window as the handler left it.
    const Seen seen = duringRun ? *duringRun : look();
    QCOMPARE(seen.cycleFlag, flags);
    QCOMPARE(seen.runFlag, flags);
    QTEST(seen.beamOff, "beamOff");
    QTEST(seen.beamOn, "beamOn");
    QTEST(seen.startStop, "startStop");
    QTEST(seen.beamText, "beamText");
    QTEST(seen.clears, "clears");
    QCOMPARE(seen.texts, captions ? 2 : 0);
    // The text count above has already been compared, and a failed QCOMPARE returns, so ops() has
    // a first element here.
    if (captions) {
        // The clear, where there is one, comes before the captions.
        QCOMPARE(f.surface.ops().front().kind, seen.clears ? Kind::Clear : Kind::Point);
    }
    QTEST(seen.speedLabel, "speedLabel");
    QTEST(f.navigator.calls, "navigation");
    // Every run has given back its nesting level by the time the handler returns.
    QCOMPARE(f.nesting.depth(), 0);
}

// The stop clears the surface while the beam-off picture is hidden, and shows it again after.
void TestForm4Handlers::stopClearsWhileTheBeamOffPictureIsHidden() {
    Form4Fixture f;
    f.model.Form_Load();
    // With the flags set by hand, the click below takes the stopping path without a run around it.
    f.model.state().cycleFlag = true;
    f.model.state().runFlag = true;
    // Stays empty if no clear happens, and an empty optional is not equal to one holding false, so
    // a missing clear fails the comparison too.
    std::optional<bool> beamOffAtClear;
    // ProbeSurface calls this before it passes the clear on, so the picture is seen as it stands
    // when the clear begins.
    f.surface.onClear = [&] { beamOffAtClear = f.controls.beamOffShown; };
    f.model.Command3_Click();
    QCOMPARE(beamOffAtClear, std::optional<bool>(false));
    QVERIFY(f.controls.beamOffShown);
}

// Label4 keeps its design text until the laser button writes the four sentences into it;
// the pulse step stays empty until then too.
void TestForm4Handlers::laserButtonShowsTheExplanation() {
    Form4Fixture f;
    f.model.Form_Load();
    f.pump.at(1, [&] { f.stopRun(); });
    f.model.Command3_Click();
    QCOMPARE(f.controls.explanationText, QStringLiteral("Label4"));
    QVERIFY(!f.model.state().pulseStep.has_value());

    // The pump's call count goes on from the first run, so the stop is set relative to it; call 1
    // has already passed.
    f.pump.at(f.pump.calls() + 1, [&] { f.stopRun(); });
    f.model.Command2_Click();
    QCOMPARE(f.controls.explanationText,
             QStringLiteral("Энергетические уровени Еn1 < Еn2 < Еn3. На уровне n2 атом находится дольше. Этим "
                            "достигается инверсия (избыток) атомов с большей энергией. При индуцированном переходе "
                            "на основной уровень (n1) происходит излучение лазера."));
    // An empty optional would not compare equal, so this checks both that the laser click filled
    // the step and with what.
    QCOMPARE(f.model.state().pulseStep, std::optional<std::int16_t>(-10));
}

// The controls are fakes, so no GUI application object is needed.
QTEST_GUILESS_MAIN(TestForm4Handlers)
#include "tst_form4_handlers.moc"
