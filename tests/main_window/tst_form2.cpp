// SPDX-License-Identifier: GPL-2.0-or-later
// The main window: its layout, focus, help text and what its buttons ask of the program.
#include "form2.h"
#include "main_window_fixture.h"
#include "twips.h"
#include "window_clicks.h"

#include <QFontInfo>
#include <QTest>

using Getter = std::function<QWidget*(Form2&)>;
// Lets QtTest keep a Getter in its data table. The table is filled before a form exists, so a row
// holds a function that finds the control later and not a pointer to it.
Q_DECLARE_METATYPE(Getter)

class TestForm2 : public QObject {
    Q_OBJECT
private slots:
    void window();
    void controlPlaces_data();
    void controlPlaces();
    void slideSelectorSettings();
    void focusOpensOnHelpButtonAndTabsInOrder();
    void helpTextAfterOneAndTwoClicks();
    void buttons_data();
    void buttons();
    void closeBoxEndsTheProgram();
    void backgroundAndLabelClicksDoNothing();
};

// Title, size and place are checked before Form_Load(), so they must come from the constructor.
void TestForm2::window() {
    MainWindowFixture fixture;
    Form2 form(fixture.services);
    QCOMPARE(form.windowTitle(), QStringLiteral("Form2"));
    // At 15 twips to a pixel this is 939 by 570 pixels, with the window placed at (157, 131).
    QCOMPARE(form.size(), twips::size(14085, 8550));
    QCOMPARE(form.pos(), twips::point(2355, 1965));
    form.Form_Load();
    QVERIFY(fixture.navigator.calls.isEmpty());
}

void TestForm2::controlPlaces_data() {
    QTest::addColumn<Getter>("control");
    QTest::addColumn<QRect>("twipsRect");
    QTest::addColumn<QString>("text");
    // Taking a Getter parameter turns the bare lambdas below into the column's exact type, which
    // the << of a data row requires.
    const auto row = [](const char* name, Getter getter, QRect rect, const QString& text) {
        QTest::newRow(name) << getter << rect << text;
    };
    row(
        "Command4", [](Form2& f) { return f.command4(); }, QRect(9480, 6600, 2055, 615),
        QStringLiteral("Демонстрация"));
    // A null QString marks a control without text, and controlPlaces() then leaves out the font
    // checks.
    row(
        "HScroll1", [](Form2& f) { return f.hScroll1(); }, QRect(8520, 7680, 2775, 495), QString());
    row(
        "Command3", [](Form2& f) { return f.command3(); }, QRect(11880, 6600, 1815, 615),
        QStringLiteral("Принцип действия"));
    row(
        "Command2", [](Form2& f) { return f.command2(); }, QRect(11880, 7680, 1815, 495), QStringLiteral("Выход"));
    row(
        "Command1", [](Form2& f) { return f.command1(); }, QRect(11520, 840, 1935, 615), QStringLiteral("Справка"));
    row(
        "Label2", [](Form2& f) { return f.label2(); }, QRect(6120, 7800, 2535, 375),
        QStringLiteral("Просмотр слайдов"));
    row(
        "Image17", [](Form2& f) { return f.image(17); }, QRect(120, 8160, 1500, 390), QString());
    // The help label starts with a single space. That is not a null string, so its font is checked
    // as well.
    row(
        "Label1", [](Form2& f) { return f.label1(); }, QRect(9960, 1800, 3975, 4695), QStringLiteral(" "));
}

void TestForm2::controlPlaces() {
    QFETCH(Getter, control);
    QFETCH(QRect, twipsRect);
    QFETCH(QString, text);
    MainWindowFixture fixture;
    Form2 form(fixture.services);
    QWidget* widget = control(form);
    // For Command4, 9480, 6600, 2055 and 615 twips become the pixel rectangle 632, 440, 137, 41.
    QCOMPARE(widget->geometry(), twips::rect(twipsRect.x(), twipsRect.y(), twipsRect.width(), twipsRect.height()));
    // qobject_cast gives null for a widget of another class, so the scroll bar passes by both text
    // checks.
    if (auto* button = qobject_cast<QPushButton*>(widget))
        QCOMPARE(button->text(), text);
    if (auto* label = qobject_cast<QLabel*>(widget))
        QCOMPARE(label->text(), text);
    if (!text.isNull()) {
        // The face the program carries in place of "MS Sans Serif", as the font database resolves it.
        QCOMPARE(QFontInfo(widget->font()).family(), QStringLiteral("Liberation Sans Narrow"));
        QVERIFY(widget->font().bold());
        QCOMPARE(widget->font().pointSizeF(), 12.0);
    }
}

void TestForm2::slideSelectorSettings() {
    MainWindowFixture fixture;
    Form2 form(fixture.services);
    QCOMPARE(form.hScroll1()->orientation(), Qt::Horizontal);
    // The range 1 to 16 is the range of slide numbers, so the value can be used as a slide number
    // directly.
    QCOMPARE(form.hScroll1()->minimum(), 1);
    QCOMPARE(form.hScroll1()->maximum(), 16);
    QCOMPARE(form.hScroll1()->value(), 1);
    QCOMPARE(form.hScroll1()->singleStep(), 1);
    // Qt's default page step is 10, so without this setting a click beside the slider would jump
    // over slides.
    QCOMPARE(form.hScroll1()->pageStep(), 1);
}

void TestForm2::focusOpensOnHelpButtonAndTabsInOrder() {
    MainWindowFixture fixture;
    Form2 form(fixture.services);
    form.Form_Load();
    form.show();
    form.activateWindow();
    // Keyboard focus means something only once the window is active, so the wait has to come
    // before the first focus check.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(QApplication::focusWidget(), form.command1());
    // The labels and pictures never take the focus: Tab goes round the five controls.
    const QList<QWidget*> order = {form.command2(), form.command3(), form.hScroll1(), form.command4(), form.command1()};
    for (QWidget* expected : order) {
        // The key goes to whichever widget has the focus at that moment, so the loop walks the
        // real chain. The fifth Tab must come round to the Help button again.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), expected);
    }
}

void TestForm2::helpTextAfterOneAndTwoClicks() {
    MainWindowFixture fixture;
    Form2 form(fixture.services);
    form.Form_Load();
    QCOMPARE(form.label1()->text(), QStringLiteral(" "));
    const QString expected = QStringLiteral("Программа предназначена для изучения темы 'Лазеры'. "
                                            "Смотрите слайды - применение лазеров. "
                                            "Смотрите демонстрации - принцип действия лазера");
    // The text appears on the click and not in Form_Load(), which leaves the single space in
    // place.
    QTest::mouseClick(form.command1(), Qt::LeftButton);
    QCOMPARE(form.label1()->text(), expected);
    QTest::mouseClick(form.command1(), Qt::LeftButton);
    QCOMPARE(form.label1()->text(), expected);
    // The second click writes the same 137 characters again, and an append would have made 274.
    QCOMPARE(form.label1()->text().size(), 137);
    // The middle entry keeps its trailing space, which separates it from the third sentence once
    // the entries are joined.
    QCOMPARE(form.helpText().entry(2), QStringLiteral("Смотрите слайды - применение лазеров. "));
    QVERIFY(fixture.navigator.calls.isEmpty());
}

void TestForm2::buttons_data() {
    QTest::addColumn<Getter>("control");
    // The expected calls are compared as a whole list, so their order counts and an extra call
    // fails the row. An empty list means the button does its work inside this window.
    QTest::addColumn<QStringList>("calls");
    // The target is shown before the main window is hidden, so its Load runs while this one is
    // still on screen.
    QTest::newRow("Принцип действия") << Getter([](Form2& f) { return f.command3(); })
                                      << QStringList{"show Form1", "hide Form2"};
    QTest::newRow("Демонстрация") << Getter([](Form2& f) { return f.command4(); })
                                  << QStringList{"show Form4", "hide Form2"};
    QTest::newRow("Выход") << Getter([](Form2& f) { return f.command2(); }) << QStringList{"end"};
    QTest::newRow("Справка") << Getter([](Form2& f) { return f.command1(); }) << QStringList{};
}

void TestForm2::buttons() {
    QFETCH(Getter, control);
    QFETCH(QStringList, calls);
    MainWindowFixture fixture;
    Form2 form(fixture.services);
    form.Form_Load();
    form.show();
    // The click is sent through the window, so the window must be on screen first.
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QWidget* button = control(form);
    // The point is given in the form's coordinates and reaches the button through its place in the
    // window, not by calling the button directly.
    clickInWindow(&form, button->geometry().center());
    QCOMPARE(fixture.navigator.calls, calls);
}

void TestForm2::closeBoxEndsTheProgram() {
    MainWindowFixture fixture;
    Form2 form(fixture.services);
    form.Form_Load();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // An accepted close would hide the widget, so the form has to refuse the close event and leave
    // the ending of the program to the navigator.
    form.close();
    QCOMPARE(fixture.navigator.calls, QStringList{"end"});
    // Nothing is hidden or destroyed by the close box itself.
    QVERIFY(form.isVisible());
}

void TestForm2::backgroundAndLabelClicksDoNothing() {
    MainWindowFixture fixture;
    Form2 form(fixture.services);
    form.Form_Load();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // (700, 30) is bare background: the widest slide ends at pixel 640 and the Help button starts
    // at 768. The start picture is included because it is the slide on show after Load.
    const QList<QPoint> points = {QPoint(700, 30), form.label1()->geometry().center(),
                                  form.label2()->geometry().center(), form.image(2)->geometry().center()};
    for (const QPoint& point : points)
        clickInWindow(&form, point);
    QVERIFY(fixture.navigator.calls.isEmpty());
    QVERIFY(form.isVisible());
}

// Real widgets, focus and exposure need a QApplication, which this macro creates.
QTEST_MAIN(TestForm2)
#include "tst_form2.moc"
