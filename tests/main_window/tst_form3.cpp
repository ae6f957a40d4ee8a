// SPDX-License-Identifier: GPL-2.0-or-later
// The about window: its layout, and which clicks hide it.
#include "form3.h"
#include "main_window_fixture.h"
#include "twips.h"
#include "window_clicks.h"

#include <QTest>

// Clicks on either picture are ignored, clicks anywhere else tried here ask for the window to be
// hidden, and the window itself never carries out the hiding.
class TestForm3 : public QObject {
    Q_OBJECT
private slots:
    void window();
    void clicks_data();
    void clicks();
    void closeBoxHides();
};

void TestForm3::window() {
    MainWindowFixture fixture;
    Form3 form(fixture.services);
    QCOMPARE(form.windowTitle(), QStringLiteral("Form3"));
    // In pixels the window is 450 by 364. The pictures cover 115 by 140 from (8, 8) and 178 by 178
    // from (8, 168), which leaves a 20 pixel gap between them.
    QCOMPARE(form.size(), twips::size(6750, 5460));
    QCOMPARE(form.pos(), twips::point(3195, 2550));
    QCOMPARE(form.image2()->geometry(), twips::rect(120, 120, 1725, 2100));
    QCOMPARE(form.image1()->geometry(), twips::rect(120, 2520, 2670, 2670));
    // Nothing in it takes the focus.
    for (QWidget* child : form.findChildren<QWidget*>())
        QCOMPARE(child->focusPolicy(), Qt::NoFocus);
    form.Form_Load();
    QVERIFY(fixture.navigator.calls.isEmpty());
}

void TestForm3::clicks_data() {
    QTest::addColumn<QPoint>("twipsPoint");
    QTest::addColumn<bool>("hides");
    QTest::newRow("portrait") << QPoint(900, 1100) << false;
    // 1830 / 15 = 122 and 2205 / 15 = 147 are the last column and row of the portrait (8 + 115 - 1
    // and 8 + 140 - 1), so a picture one pixel short would fail here.
    QTest::newRow("portrait, last pixel") << QPoint(1830, 2205) << false;
    QTest::newRow("code picture") << QPoint(1400, 3800) << false;
    // Likewise pixel (185, 345) is the last one of the code picture.
    QTest::newRow("code picture, corner") << QPoint(2775, 5175) << false;
    QTest::newRow("gap between the pictures") << QPoint(900, 2370) << true;
    QTest::newRow("right of the portrait") << QPoint(2400, 1000) << true;
    QTest::newRow("right of the code picture") << QPoint(5000, 3800) << true;
    QTest::newRow("below the code picture") << QPoint(900, 5325) << true;
    QTest::newRow("left margin") << QPoint(45, 1000) << true;
}

void TestForm3::clicks() {
    QFETCH(QPoint, twipsPoint);
    QFETCH(bool, hides);
    MainWindowFixture fixture;
    Form3 form(fixture.services);
    form.show();
    // The click needs a window on screen, and a fresh form per row keeps the recorded calls of the
    // rows apart.
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    clickInWindow(&form, twips::point(twipsPoint.x(), twipsPoint.y()));
    // The whole list is compared, so a click that asked for hiding twice would fail too.
    QCOMPARE(fixture.navigator.calls, hides ? QStringList{"hide Form3"} : QStringList{});
}

void TestForm3::closeBoxHides() {
    MainWindowFixture fixture;
    Form3 form(fixture.services);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // close() would hide a window that accepts the event, so visibility afterwards shows that it
    // was refused.
    form.close();
    // The window asks to be hidden, and the close itself neither hides nor destroys it.
    QCOMPARE(fixture.navigator.calls, QStringList{"hide Form3"});
    QVERIFY(form.isVisible());
}

QTEST_MAIN(TestForm3)
#include "tst_form3.moc"
