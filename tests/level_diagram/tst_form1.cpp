// SPDX-License-Identifier: GPL-2.0-or-later
// The level-diagram window as a user meets it: its controls, texts, focus, labels and the
// clicks that leave it or open the about window.
#include "fake_navigator.h"
#include "form1.h"
#include "scripted_pump.h"
#include "shared_texts.h"
#include "twips.h"

#include <QApplication>
#include <QFontInfo>
#include <QSignalSpy>
#include <QTest>

namespace {
// A clock that jumps a second at every reading: every paced delay ends at its first test.
struct Services {
    // The four parts come before services, whose initialiser names them; members are constructed
    // in order of declaration.
    FakeNavigator navigator;
    FakeClock clock{36000.0, 1.0};
    // Built without a clock, unlike the pump in LevelFixture: here time moves on by the readings
    // of the clock, not by pump calls.
    ScriptedPump pump;
    RunNesting nesting;
    WindowServices services{navigator, clock, pump, nesting};
};

// A form as the user first sees it, loaded and then shown. The services are declared before the
// form, so they exist when it is constructed and outlive it when both are destroyed.
struct OpenForm1 {
    Services s;
    Form1 form{s.services};
    OpenForm1() {
        form.Form_Load();
        form.show();
    }
};
} // namespace

// Qt Test runs a slot once for each row of the function with the same name plus _data. Each test
// builds its own form and services, so no state passes from one to the next.
class TestForm1 : public QObject {
    Q_OBJECT
private slots:
    void window();
    void controls_data();
    void controls();
    void textsAtOpen();
    void scrollBars();
    void focusAndTabOrder();
    void stacking();
    void loadStoresTextsOnly();
    void labelsFollowScrollBars_data();
    void labelsFollowScrollBars();
    void laserButtonShowsExplanationAndSpeedOne_data();
    void laserButtonShowsExplanationAndSpeedOne();
    void exitBackgroundAndCloseReturnToMainWindow_data();
    void exitBackgroundAndCloseReturnToMainWindow();
    void badgeShowsAboutWindow();
    void labelClickIsNotABackgroundClick();
};

void TestForm1::window() {
    OpenForm1 f;
    QCOMPARE(f.form.windowTitle(), QStringLiteral("Form1"));
    QCOMPARE(f.form.size(), QSize(940, 571));
    QCOMPARE(f.form.pos(), QPoint(196, 130));
}

// The rectangles are in twips, 15 to the pixel: the 1500 by 390 of Image1 make 100 by 26 pixels,
// the picture size that textsAtOpen expects.
void TestForm1::controls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twipsRect");
    QTest::newRow("Command3") << "Command3" << QRect(6960, 7080, 1575, 615);
    QTest::newRow("HScroll2") << "HScroll2" << QRect(3120, 7080, 2535, 615);
    QTest::newRow("HScroll1") << "HScroll1" << QRect(240, 7080, 2415, 615);
    QTest::newRow("Picture1") << "Picture1" << QRect(120, 120, 11295, 6735);
    QTest::newRow("Command2") << "Command2" << QRect(9000, 7080, 1575, 615);
    QTest::newRow("Command1") << "Command1" << QRect(9000, 7920, 1575, 495);
    QTest::newRow("Image1") << "Image1" << QRect(12360, 8040, 1500, 390);
    QTest::newRow("Label4") << "Label4" << QRect(11520, 1800, 2415, 5295);
    QTest::newRow("Label3") << "Label3" << QRect(11640, 240, 2175, 1335);
    QTest::newRow("Label2") << "Label2" << QRect(3840, 7800, 1575, 375);
    QTest::newRow("Label1") << "Label1" << QRect(840, 7800, 1335, 375);
}

void TestForm1::controls() {
    QFETCH(QString, name);
    QFETCH(QRect, twipsRect);
    OpenForm1 f;
    const std::map<QString, QWidget*> byName = {
        {"Command1", f.form.command1()}, {"Command2", f.form.command2()}, {"Command3", f.form.command3()},
        {"HScroll1", f.form.hScroll1()}, {"HScroll2", f.form.hScroll2()}, {"Picture1", f.form.picture1()},
        {"Image1", f.form.image1()},     {"Label1", f.form.label1()},     {"Label2", f.form.label2()},
        {"Label3", f.form.label3()},     {"Label4", f.form.label4()}};
    // A name missing from the map makes at() throw, so a new data row needs an entry in the map
    // too.
    QWidget* control = byName.at(name);
    QCOMPARE(control->geometry(), twips::rect(twipsRect.x(), twipsRect.y(), twipsRect.width(), twipsRect.height()));
    // A child widget counts as visible only once its window is shown, which OpenForm1 has done.
    QVERIFY(control->isVisible());
    if (name.startsWith("Command") || name.startsWith("Label")) {
        // The face the program carries in place of "MS Sans Serif", as the font database resolves it.
        QCOMPARE(QFontInfo(control->font()).family(), QStringLiteral("Liberation Sans Narrow"));
        QVERIFY(control->font().bold());
        const double size = (name == "Command1" || name == "Command2") ? 13.5 : 12.0;
        QCOMPARE(control->font().pointSizeF(), size);
    }
}

void TestForm1::textsAtOpen() {
    OpenForm1 f;
    QCOMPARE(f.form.command3()->text(), QStringLiteral("Стоп"));
    QCOMPARE(f.form.command2()->text(), QStringLiteral("Лазер"));
    QCOMPARE(f.form.command1()->text(), QStringLiteral("Выход"));
    // The two bar labels keep their design texts after loading; they are written when a bar's
    // value changes.
    QCOMPARE(f.form.label1()->text(), QStringLiteral("Label1"));
    QCOMPARE(f.form.label2()->text(), QStringLiteral("Label2"));
    QCOMPARE(f.form.label3()->text(), QStringLiteral("Оптические процессы в рубиновом лазере"));
    QCOMPARE(f.form.label4()->text(), QStringLiteral("Label4"));
    QCOMPARE(f.form.label3()->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QCOMPARE(f.form.command2()->palette().color(QPalette::Button), QColor(255, 128, 128));
    QCOMPARE(f.form.image1()->picture().size(), QSize(100, 26));
    // The surface: white, pen width 2, no solid fill, its outer size in pixels.
    QCOMPARE(f.form.surface().backgroundColour(), colours::kWhite);
    QCOMPARE(f.form.surface().penWidth(), 2);
    QVERIFY(!f.form.surface().solidFill());
    // The width is in twips, the same 11295 as in the Picture1 row of controls_data.
    QCOMPARE(f.form.surface().width(), 11295.0f);
}

void TestForm1::scrollBars() {
    OpenForm1 f;
    // The first bar sets the speed, the second the point count. Both open at their minimum, so
    // only a move upwards can change them at first.
    QCOMPARE(f.form.hScroll1()->minimum(), 1);
    QCOMPARE(f.form.hScroll1()->maximum(), 10);
    QCOMPARE(f.form.hScroll1()->value(), 1);
    QCOMPARE(f.form.hScroll2()->minimum(), 2);
    QCOMPARE(f.form.hScroll2()->maximum(), 10);
    QCOMPARE(f.form.hScroll2()->value(), 2);
    for (QScrollBar* bar : {static_cast<QScrollBar*>(f.form.hScroll1()), static_cast<QScrollBar*>(f.form.hScroll2())}) {
        QCOMPARE(bar->singleStep(), 1);
        // With a page step of 1, a click on the track moves the bar as little as a click on an
        // arrow.
        QCOMPARE(bar->pageStep(), 1);
        QCOMPARE(bar->orientation(), Qt::Horizontal);
    }
}

void TestForm1::focusAndTabOrder() {
    OpenForm1 f;
    QApplication::setActiveWindow(&f.form);
    // The application has a focus widget only while one of its windows is active, so the focus
    // can't be read before this wait ends.
    QVERIFY(QTest::qWaitForWindowActive(&f.form));
    QCOMPARE(QApplication::focusWidget(), f.form.command1());
    // The focus starts on the exit button, which is also the last entry: six Tabs go once round
    // the window and bring it back for the Enter check below.
    const QList<QWidget*> order = {f.form.command2(), f.form.picture1(), f.form.hScroll1(),
                                   f.form.hScroll2(), f.form.command3(), f.form.command1()};
    for (QWidget* expected : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), expected);
    }
    // No button answers Enter unless it has the focus: the exit button has it and answers.
    QTest::keyClick(f.form.command1(), Qt::Key_Return);
    QCOMPARE(f.s.navigator.calls, QStringList({"hide Form1", "show Form2"}));
}

void TestForm1::stacking() {
    OpenForm1 f;
    const QObjectList children = f.form.children();
    auto indexOf = [&](QWidget* w) { return children.indexOf(w); };
    // Later children lie in front.
    const QList<QWidget*> frontToBack = {f.form.command3(), f.form.hScroll2(), f.form.hScroll1(), f.form.picture1(),
                                         f.form.command2(), f.form.command1(), f.form.image1(),   f.form.label4(),
                                         f.form.label3(),   f.form.label2(),   f.form.label1()};
    // Comparing neighbours is enough, since the order of the indexes carries over from pair to
    // pair.
    for (int i = 0; i + 1 < frontToBack.size(); ++i)
        QVERIFY(indexOf(frontToBack[i]) > indexOf(frontToBack[i + 1]));
}

void TestForm1::loadStoresTextsOnly() {
    // OpenForm1 would load the form at once; here the state has to be changed before Form_Load
    // runs.
    Services s;
    Form1 form(s.services);
    // A colour other than the expected black, so that the check below shows that loading sets it.
    form.model().state().pathColour = colours::kRed;
    form.Form_Load();
    QCOMPARE(form.model().state().pathColour, colours::kBlack);
    QCOMPARE(form.model().state().eraseColour, 16777215.0);
    QCOMPARE(form.model().state().explanation, shared_texts::explanationSentences());
    // Loading fills the model's explanation but not the label, which gets the text when the laser
    // button is clicked.
    QCOMPARE(form.label4()->text(), QStringLiteral("Label4"));
    const QStringList sentences = form.model().state().explanation;
    // A failed QCOMPARE leaves the test, so the indexing below never goes past the end of a
    // shorter list.
    QCOMPARE(sentences.size(), 4);
    // The sentences are joined with nothing between them for the label, so the single space ending
    // each of the first three is the only gap.
    for (int i = 0; i < 3; ++i)
        QVERIFY(sentences[i].endsWith(QStringLiteral(". ")) && !sentences[i].endsWith(QStringLiteral("  ")));
    QVERIFY(sentences[3].endsWith(QStringLiteral("лазера.")));
    // Each "Е" before n1, n2, n3 is the Cyrillic letter, each "n" Latin.
    QCOMPARE(sentences[0].count(QStringLiteral("\u0415n")), 3);
}

void TestForm1::labelsFollowScrollBars_data() {
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("points");
    QTest::addColumn<QString>("speedLabel");
    QTest::addColumn<QString>("pointLabel");
    // One step above each minimum: setting the minimum itself would change nothing and leave the
    // design texts.
    QTest::newRow("lowest moved") << 2 << 3 << "2"
                                  << "nn= 3";
    QTest::newRow("highest") << 10 << 10 << "10"
                             << "nn= 10";
}

void TestForm1::labelsFollowScrollBars() {
    QFETCH(int, speed);
    QFETCH(int, points);
    QFETCH(QString, speedLabel);
    QFETCH(QString, pointLabel);
    OpenForm1 f;
    f.form.hScroll1()->setValue(speed);
    f.form.hScroll2()->setValue(points);
    QCOMPARE(f.form.label1()->text(), speedLabel);
    QCOMPARE(f.form.label2()->text(), pointLabel);
    // An arrow click at the end of the range changes nothing and writes nothing.
    f.form.label1()->setText("x");
    // Setting a bar to the value it already has emits no valueChanged signal.
    f.form.hScroll1()->setValue(f.form.hScroll1()->value());
    QCOMPARE(f.form.label1()->text(), QStringLiteral("x"));
}

void TestForm1::laserButtonShowsExplanationAndSpeedOne_data() {
    QTest::addColumn<int>("speedBefore");
    QTest::addColumn<QString>("speedLabel");
    // The button sets the speed to 1, which it already is here, so no change reaches the label.
    QTest::newRow("untouched: no change, design text kept") << 1 << "Label1";
    QTest::newRow("7 moves to 1") << 7 << "1";
}

void TestForm1::laserButtonShowsExplanationAndSpeedOne() {
    QFETCH(int, speedBefore);
    QFETCH(QString, speedLabel);
    OpenForm1 f;
    if (speedBefore != 1) {
        f.form.hScroll1()->setValue(speedBefore);
        QCOMPARE(f.form.label1()->text(), QString::number(speedBefore));
    }
    // The whole laser run takes place inside this click, so the checks below see its final state.
    QTest::mouseClick(f.form.command2(), Qt::LeftButton);
    QCOMPARE(f.form.hScroll1()->value(), 1);
    QCOMPARE(f.form.label1()->text(), speedLabel);
    QCOMPARE(f.form.label4()->text(), shared_texts::explanationSentences().join(QString()));
    // The loop over five atoms leaves the counter one past the last, so 6 means that the run
    // reached its end.
    QCOMPARE(f.form.model().state().atomCounter, 6);
}

void TestForm1::exitBackgroundAndCloseReturnToMainWindow_data() {
    QTest::addColumn<int>("how");
    QTest::newRow("exit button") << 0;
    QTest::newRow("window background") << 1;
    QTest::newRow("close box") << 2;
}

void TestForm1::exitBackgroundAndCloseReturnToMainWindow() {
    QFETCH(int, how);
    OpenForm1 f;
    // Set by hand to stand for a running figure, without starting one.
    f.form.model().state().runFlag = true;
    if (how == 0)
        QTest::mouseClick(f.form.command1(), Qt::LeftButton);
    else if (how == 1)
        QTest::mouseClick(&f.form, Qt::LeftButton, {}, QPoint(900, 100));
    else
        f.form.close();
    // The log keeps the order of the calls, and all three ways out must give the same two.
    QCOMPARE(f.s.navigator.calls, QStringList({"hide Form1", "show Form2"}));
    // Leaving the window stops nothing.
    QVERIFY(f.form.model().state().runFlag);
}

void TestForm1::badgeShowsAboutWindow() {
    OpenForm1 f;
    QTest::mouseClick(f.form.image1(), Qt::LeftButton);
    // The second click must ask for the about window again, even though the first already did.
    QTest::mouseClick(f.form.image1(), Qt::LeftButton);
    QCOMPARE(f.s.navigator.calls, QStringList({"show Form3", "show Form3"}));
    QVERIFY(f.form.isVisible());
}

// Qt passes a mouse press that a child widget ignores on to its parent, where it would count as a
// background click and leave the window. The labels must therefore not let it through.
void TestForm1::labelClickIsNotABackgroundClick() {
    OpenForm1 f;
    QTest::mouseClick(f.form.label4(), Qt::LeftButton);
    QTest::mouseClick(f.form.label3(), Qt::LeftButton);
    QVERIFY(f.s.navigator.calls.isEmpty());
}

// The generated main creates the QApplication that widgets need before any test runs. The moc
// output is included below because the Q_OBJECT class is defined in this source file, not in a
// header.
QTEST_MAIN(TestForm1)
#include "tst_form1.moc"
