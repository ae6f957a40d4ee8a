// SPDX-License-Identifier: GPL-2.0-or-later
// The slide viewer of the main window: the start picture, the slide switch, the arrows at the
// ends of the selector, the stacking of the slides over one another and over the badge picture.
#include "form2.h"
#include "main_window_fixture.h"
#include "twips.h"
#include "window_clicks.h"

#include <QSignalSpy>
#include <QStyleOptionSlider>
#include <QTest>

using Values = QList<int>;

namespace {
// Gives the numbers in ascending order, so comparing with a one-element list proves both which
// slide is shown and that no other is. The badge picture, number 17, is not counted.
QList<int> shownSlides(const Form2& form) {
    QList<int> shown;
    for (int number = 1; number <= slide_table::kSlideCount; ++number) {
        // isHidden() reports only an explicit hide, while isVisible() is false for every child of
        // a window that has not been shown. This way the list also works before show().
        if (!form.image(number)->isHidden())
            shown << number;
    }
    return shown;
}

// Where the arrows lie depends on the widget style, so the style is asked. The option is filled by
// hand because the scroll bar's own initStyleOption() is protected. The result is in the bar's
// coordinates, ready for a click on the bar.
QPoint arrowCentre(QScrollBar* bar, QStyle::SubControl arrow) {
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.subControls = QStyle::SC_All;
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, arrow, bar).center();
}
} // namespace

class TestSlideViewer : public QObject {
    Q_OBJECT
private slots:
    void slidePlaces_data();
    void slidePlaces();
    void allSlidesShownUntilLoadThenOnlyTheStartPicture();
    void eachValueShowsOnlyItsSlide_data();
    void eachValueShowsOnlyItsSlide();
    void arrowAtAnEnd_data();
    void arrowAtAnEnd();
    void stackingAsSeenAtAPoint();
    void startPictureCoversTheBadgeAndIsClipped();
    void badgeClick_data();
    void badgeClick();
    void pointersKeepTheirPlaceBetween15And16();
    void eachSlideHoldsItsOwnPicture();
};

// Each slide's place and size in twips, as the main window's layout gives them; a slide is
// shown at its picture's natural size, 15 twips to a pixel.
void TestSlideViewer::slidePlaces_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QRect>("twipsRect");
    // A row is number, left, top, width and height. Slide 1 is 7500 / 15 = 500 by 5370 / 15 = 358
    // pixels. Slide 2 starts lower than the rest and slide 12 further right.
    const int rows[16][5] = {
        {1, 120, 120, 7500, 5370},  {2, 120, 240, 5985, 8490},  {3, 120, 120, 9000, 6000},  {4, 120, 120, 9480, 4800},
        {5, 120, 120, 7650, 5340},  {6, 120, 120, 7065, 4710},  {7, 120, 120, 7080, 4725},  {8, 120, 120, 9000, 6000},
        {9, 120, 120, 7200, 4635},  {10, 120, 120, 7500, 4995}, {11, 120, 120, 7680, 5760}, {12, 240, 120, 7320, 6000},
        {13, 120, 120, 7680, 4575}, {14, 120, 120, 7680, 5115}, {15, 120, 120, 9000, 6750}, {16, 120, 120, 9000, 6750},
    };
    for (const auto& row : rows)
        QTest::addRow("slide %d", row[0]) << row[0] << QRect(row[1], row[2], row[3], row[4]);
}

void TestSlideViewer::slidePlaces() {
    QFETCH(int, number);
    QFETCH(QRect, twipsRect);
    MainWindowFixture fixture;
    Form2 form(fixture.services);
    // All the figures are multiples of 15, so the integer division loses nothing. Dividing here,
    // without the twips helpers, keeps the expected value independent of them.
    const QRect pixels(twipsRect.x() / 15, twipsRect.y() / 15, twipsRect.width() / 15, twipsRect.height() / 15);
    QCOMPARE(form.image(number)->geometry(), pixels);
    // Picture and control must have the same size, so that nothing is scaled or cropped by the
    // control.
    QCOMPARE(form.image(number)->picture().size(), pixels.size());
}

void TestSlideViewer::allSlidesShownUntilLoadThenOnlyTheStartPicture() {
    MainWindowFixture fixture;
    Form2 form(fixture.services);
    // The constructor hides no slide, and it is Form_Load() that reduces them to one.
    QCOMPARE(shownSlides(form).size(), 16);
    form.Form_Load();
    QCOMPARE(shownSlides(form), QList<int>{2});
    // The selector stands at 1 while slide 2 is on show. The two agree only after the first change
    // of value.
    QCOMPARE(form.hScroll1()->value(), 1);
    // The badge is not hidden by Load, it is merely covered by the start picture.
    QVERIFY(!form.image(17)->isHidden());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(form.image(2)->isVisible());
    QVERIFY(!form.image(1)->isVisible());
}

void TestSlideViewer::eachValueShowsOnlyItsSlide_data() {
    QTest::addColumn<Values>("values");
    for (int n = 1; n <= 16; ++n) {
        // The next number, wrapping from 16 to 1, gives a value different from n, so that setting
        // n afterwards is a real change.
        const int other = n % 16 + 1;
        QTest::addRow("%d after %d", n, other) << Values{other, n};
        // After Load the selector is already at 1, so setting 1 straight away would emit no change
        // and slide 2 would stay. Slide 1 can be reached only by way of another value.
        if (n != 1)
            QTest::addRow("%d straight from the start picture", n) << Values{n};
    }
    QTest::newRow("3, 4, 3") << Values{3, 4, 3};
    QTest::newRow("16 down to 1") << Values{16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
    QTest::newRow("back to 2") << Values{9, 2};
}

void TestSlideViewer::eachValueShowsOnlyItsSlide() {
    QFETCH(Values, values);
    MainWindowFixture fixture;
    Form2 form(fixture.services);
    form.Form_Load();
    for (int value : values)
        form.hScroll1()->setValue(value);
    const int last = values.last();
    QCOMPARE(shownSlides(form), QList<int>{last});
    // The viewer's own number must follow the slide on show, not just the visibility of the
    // pictures.
    QCOMPARE(int(form.slides().slideNumber()), last);
    QVERIFY(fixture.navigator.calls.isEmpty());
}

void TestSlideViewer::arrowAtAnEnd_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("arrow");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("changes");
    QTest::addColumn<QList<int>>("shown");
    // At the ends the value stays, so no switch runs: at 1 the start picture stays, not slide 1.
    QTest::newRow("left at 1") << 1 << int(QStyle::SC_ScrollBarSubLine) << 1 << 0 << QList<int>{2};
    QTest::newRow("right at 16") << 16 << int(QStyle::SC_ScrollBarAddLine) << 16 << 0 << QList<int>{16};
    // Moving from 1 to 2 does run the switch, although slide 2 was on show already, so one change
    // is expected with the same picture.
    QTest::newRow("right at 1") << 1 << int(QStyle::SC_ScrollBarAddLine) << 2 << 1 << QList<int>{2};
    QTest::newRow("left at 16") << 16 << int(QStyle::SC_ScrollBarSubLine) << 15 << 1 << QList<int>{15};
}

void TestSlideViewer::arrowAtAnEnd() {
    QFETCH(int, start);
    QFETCH(int, arrow);
    QFETCH(int, value);
    QFETCH(int, changes);
    QFETCH(QList<int>, shown);
    MainWindowFixture fixture;
    Form2 form(fixture.services);
    form.Form_Load();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // For a start of 1 this changes nothing and the start picture stays, and for 16 it switches to
    // slide 16.
    form.hScroll1()->setValue(start);
    // The spy is attached after the start value is set, so it counts only what the click causes.
    QSignalSpy spy(form.hScroll1(), &QScrollBar::valueChanged);
    QTest::mouseClick(form.hScroll1(), Qt::LeftButton, Qt::NoModifier,
                      arrowCentre(form.hScroll1(), QStyle::SubControl(arrow)));
    QCOMPARE(form.hScroll1()->value(), value);
    QCOMPARE(spy.count(), changes);
    QCOMPARE(shownSlides(form), shown);
}

void TestSlideViewer::stackingAsSeenAtAPoint() {
    MainWindowFixture fixture;
    Form2 form(fixture.services);
    // Before Load every slide is shown: hiding the front-most one at a time uncovers the next.
    const QPoint inEverySlide(20, 100);
    // The point lies in all sixteen slides, as none starts beyond pixel 16 in either direction.
    // Slide 2 is in front of all the others, which otherwise stack with the higher number on top.
    const QList<int> frontToBack = {2, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 1};
    for (int number : frontToBack) {
        QCOMPARE(controlAt(&form, inEverySlide), form.image(number));
        form.image(number)->hide();
    }
    // With all the slides hidden the form itself answers, so no other control lies at that point.
    QCOMPARE(controlAt(&form, inEverySlide), &form);

    // The start picture over the badge picture, the selector over the end of its label.
    form.image(2)->show();
    const QPoint badge = form.image(17)->geometry().center();
    // The badge has not been hidden. It loses the point only because slide 2 is stacked above it.
    QCOMPARE(controlAt(&form, badge), form.image(2));
    form.image(2)->hide();
    QCOMPARE(controlAt(&form, badge), form.image(17));
    // The label runs from 6120 to 8655 twips and the selector starts at 8520, so 8590 falls in the
    // strip they share.
    const QPoint overlap(twips::toPixels(8590), form.label2()->geometry().center().y());
    QVERIFY(form.label2()->geometry().contains(overlap));
    QCOMPARE(controlAt(&form, overlap), form.hScroll1());
    // The buttons and the help text lie clear of every slide.
    for (int number = 1; number <= 16; ++number) {
        // The casts give the list one element type, without which it could not be deduced from the
        // different widget classes.
        for (QWidget* other : {static_cast<QWidget*>(form.label1()), static_cast<QWidget*>(form.command1()),
                               static_cast<QWidget*>(form.command2()), static_cast<QWidget*>(form.command3()),
                               static_cast<QWidget*>(form.command4()), static_cast<QWidget*>(form.hScroll1()),
                               static_cast<QWidget*>(form.label2())})
            QVERIFY(!form.image(number)->geometry().intersects(other->geometry()));
    }
}

void TestSlideViewer::startPictureCoversTheBadgeAndIsClipped() {
    MainWindowFixture fixture;
    Form2 form(fixture.services);
    QVERIFY(form.image(2)->geometry().contains(form.image(17)->geometry()));
    // bottom() is the last row inside the rectangle, hence the + 1. Slide 2 ends at (240 + 8490) /
    // 15 = 582 in a window 570 high, so its last 12 rows are cut off.
    QCOMPARE(form.image(2)->geometry().bottom() + 1 - form.height(), 12);
    for (int number = 1; number <= 16; ++number) {
        if (number == 2)
            continue;
        QVERIFY(form.rect().contains(form.image(number)->geometry()));
        // The lowest of these slides, 15 and 16, end at 6870 twips, well above the badge at 8160.
        // That is why the badge is uncovered whenever slide 2 is not on show.
        QVERIFY(form.image(number)->geometry().bottom() < form.image(17)->geometry().top());
    }
}

void TestSlideViewer::badgeClick_data() {
    QTest::addColumn<Values>("values");
    QTest::addColumn<bool>("opensAbout");
    QTest::newRow("start picture") << Values{} << false;
    // Slide 1 is reached through 5, because the selector already stands at 1 after Load and would
    // not switch. Slide 2 is the only one expected to block the badge.
    for (int n = 1; n <= 16; ++n)
        QTest::addRow("slide %d", n) << (n == 1 ? Values{5, 1} : Values{n}) << (n != 2);
    QTest::newRow("back to 2") << Values{7, 2} << false;
}

void TestSlideViewer::badgeClick() {
    QFETCH(Values, values);
    QFETCH(bool, opensAbout);
    MainWindowFixture fixture;
    Form2 form(fixture.services);
    form.Form_Load();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    for (int value : values)
        form.hScroll1()->setValue(value);
    // The click goes to the badge's place in the window and not to the badge itself, so a slide
    // lying over it can keep it from opening the about window.
    clickInWindow(&form, form.image(17)->geometry().center());
    QCOMPARE(fixture.navigator.calls, opensAbout ? QStringList{"show Form3"} : QStringList{});
    // The same answer is checked without a click: the badge must be the front-most control at its
    // centre exactly when a click there opens the about window.
    QCOMPARE(form.image(17)->isVisible() && controlAt(&form, form.image(17)->geometry().center()) == form.image(17),
             opensAbout);
}

void TestSlideViewer::pointersKeepTheirPlaceBetween15And16() {
    MainWindowFixture fixture;
    Form2 form(fixture.services);
    form.Form_Load();
    // Slides 15 and 16 show one scene, so any difference in geometry would make it jump when the
    // selector moves between them.
    QCOMPARE(form.image(15)->geometry(), form.image(16)->geometry());
    form.hScroll1()->setValue(15);
    form.hScroll1()->setValue(16);
    QCOMPARE(shownSlides(form), QList<int>{16});
    form.hScroll1()->setValue(15);
    QCOMPARE(shownSlides(form), QList<int>{15});
}

void TestSlideViewer::eachSlideHoldsItsOwnPicture() {
    MainWindowFixture fixture;
    Form2 form(fixture.services);
    for (int number = 1; number <= slide_table::kSlideCount; ++number) {
        const QImage& picture = form.image(number)->picture();
        // The pictures are compared by content, because size alone cannot tell some slides apart:
        // 3 and 8 are both 600 by 400, and a swap of those two would pass slidePlaces().
        QCOMPARE(picture, loadPicture(slide_table::resourcePath(number)));
    }
}

// Widgets, styles and mouse events need the QApplication that this macro sets up.
QTEST_MAIN(TestSlideViewer)
#include "tst_slide_viewer.moc"
