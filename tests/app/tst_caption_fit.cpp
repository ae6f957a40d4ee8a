// SPDX-License-Identifier: GPL-2.0-or-later
// Every caption of every window fits its control, in the fonts the windows really paint with:
// a button's caption leaves at least 3 pixels of button face free on both sides, a label's text
// stays inside the part of its box that is seen. Buttons are measured twice, by the metrics of
// the font they paint with and on their grabbed pixels, so a caption cut at the edges is caught
// however it came about. CTest runs this once more with the system's narrow faces hidden from
// fontconfig: the program carries its own face, so nothing may change.
#include "controls.h"
#include "program.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

namespace {
constexpr int kFreeFace = 3;

// The windows' layouts are in twips, 15 to a pixel.
QRect pixels(const QRect& twipsRect) {
    return QRect(twipsRect.x() / 15, twipsRect.y() / 15, twipsRect.width() / 15, twipsRect.height() / 15);
}

// Caption pixels: the text is black on a light face, and the face's shading, its frame and the
// focus outline are all much lighter than this.
bool isInk(QRgb pixel) {
    return qGray(pixel) < 96;
}

// The leftmost and rightmost columns that hold ink in the given rows, or an empty pair.
std::pair<int, int> inkColumns(const QImage& image, int top, int bottom) {
    int first = image.width();
    int last = -1;
    for (int y = top; y <= bottom; ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (isInk(image.pixel(x, y))) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    }
    return {first, last};
}

// The window as the program opens it.
QWidget* openWindow(Program& program, FormId form) {
    program.windows().showForm(form);
    return program.windows().existing(form);
}

// The face the program carries, bold, at the size the window's layout gives the control.
void verifyControlFace(const QFont& font, double pointSize) {
    QCOMPARE(font.pointSizeF(), pointSize);
    QVERIFY(font.bold());
    QCOMPARE(QFontInfo(font).family(), QStringLiteral("Liberation Sans Narrow"));
}

QPushButton* buttonWithText(QWidget* window, const QString& text) {
    QList<QPushButton*> found;
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        if (button->text() == text)
            found << button;
    }
    return found.size() == 1 ? found.first() : nullptr;
}

QLabel* labelAt(QWidget* window, const QRect& place) {
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->geometry() == place)
            return label;
    }
    return nullptr;
}

const QString kExplanation = QStringLiteral(
    "Энергетические уровени Еn1 < Еn2 < Еn3. На уровне n2 атом находится дольше. Этим достигается инверсия "
    "(избыток) атомов с большей энергией. При индуцированном переходе на основной уровень (n1) происходит "
    "излучение лазера.");
const QString kHelp = QStringLiteral("Программа предназначена для изучения темы 'Лазеры'. Смотрите слайды - "
                                     "применение лазеров. Смотрите демонстрации - принцип действия лазера");
const QString kTitle = QStringLiteral("Оптические процессы в рубиновом лазере");
} // namespace

class TestCaptionFit : public QObject {
    Q_OBJECT
private slots:
    void buttons_data();
    void buttons();
    void labels_data();
    void labels();
};

void TestCaptionFit::buttons_data() {
    QTest::addColumn<FormId>("form");
    QTest::addColumn<QString>("textAtOpen");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("placeTwips");
    QTest::addColumn<double>("pointSize");

    const QString stop = QStringLiteral("Стоп");
    const QString start = QStringLiteral("Пуск");
    const QString laser = QStringLiteral("Лазер");
    const QString exit = QStringLiteral("Выход");
    const QString beamOn = QStringLiteral("Луч вкл");
    const QString beamOff = QStringLiteral("Луч выкл");
    const QRect form1And4Exit(9000, 7920, 1575, 495);
    const QRect form1And4Laser(9000, 7080, 1575, 615);
    const QRect form1And4StartStop(6960, 7080, 1575, 615);

    QTest::newRow("Form1 Command3 Стоп") << FormId::Form1 << stop << stop << form1And4StartStop << 12.0;
    QTest::newRow("Form1 Command3 Пуск") << FormId::Form1 << stop << start << form1And4StartStop << 12.0;
    QTest::newRow("Form1 Command2 Лазер") << FormId::Form1 << laser << laser << form1And4Laser << 13.5;
    QTest::newRow("Form1 Command1 Выход") << FormId::Form1 << exit << exit << form1And4Exit << 13.5;

    QTest::newRow("Form4 Command4 Луч вкл")
        << FormId::Form4 << beamOn << beamOn << QRect(3720, 7080, 1575, 615) << 13.5;
    QTest::newRow("Form4 Command4 Луч выкл")
        << FormId::Form4 << beamOn << beamOff << QRect(3720, 7080, 1575, 615) << 13.5;
    QTest::newRow("Form4 Command1 Выход") << FormId::Form4 << exit << exit << form1And4Exit << 13.5;
    QTest::newRow("Form4 Command3 Стоп") << FormId::Form4 << stop << stop << form1And4StartStop << 12.0;
    QTest::newRow("Form4 Command3 Пуск") << FormId::Form4 << stop << start << form1And4StartStop << 12.0;
    QTest::newRow("Form4 Command2 Лазер") << FormId::Form4 << laser << laser << form1And4Laser << 13.5;

    const QString demonstration = QStringLiteral("Демонстрация");
    const QString principle = QStringLiteral("Принцип действия");
    const QString help = QStringLiteral("Справка");
    QTest::newRow("Form2 Command4 Демонстрация")
        << FormId::Form2 << demonstration << demonstration << QRect(9480, 6600, 2055, 615) << 12.0;
    QTest::newRow("Form2 Command3 Принцип действия")
        << FormId::Form2 << principle << principle << QRect(11880, 6600, 1815, 615) << 12.0;
    QTest::newRow("Form2 Command2 Выход") << FormId::Form2 << exit << exit << QRect(11880, 7680, 1815, 495) << 12.0;
    QTest::newRow("Form2 Command1 Справка") << FormId::Form2 << help << help << QRect(11520, 840, 1935, 615) << 12.0;
}

void TestCaptionFit::buttons() {
    QFETCH(FormId, form);
    QFETCH(QString, textAtOpen);
    QFETCH(QString, caption);
    QFETCH(QRect, placeTwips);
    QFETCH(double, pointSize);

    Program program;
    QWidget* window = openWindow(program, form);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QPushButton* button = buttonWithText(window, textAtOpen);
    QVERIFY2(button, qPrintable("no single button reads " + textAtOpen));
    QCOMPARE(button->geometry(), pixels(placeTwips));
    button->setText(caption);

    auto* command = qobject_cast<CommandButton*>(button);
    QVERIFY(command);
    const QFont font = command->captionFont();
    verifyControlFace(font, pointSize);
    if (QTest::currentTestFailed())
        return;

    QStyleOptionButton option;
    option.initFrom(button);
    option.text = caption;
    const QRect face = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const QFontMetrics metrics(font);
    const int advance = metrics.horizontalAdvance(caption);
    QVERIFY2(advance + 2 * kFreeFace <= face.width(),
             qPrintable(QStringLiteral("caption %1 px wide in a face of %2 px").arg(advance).arg(face.width())));
    QVERIFY(metrics.height() <= face.height());
    // Only a caption that would not fit is condensed, and only slightly.
    const int naturalAdvance = QFontMetrics(button->font()).horizontalAdvance(caption);
    if (naturalAdvance + 2 * kFreeFace <= face.width())
        QCOMPARE(font, button->font());
    QVERIFY2(advance * 10 >= naturalAdvance * 9,
             qPrintable(QStringLiteral("condensed from %1 to %2 px").arg(naturalAdvance).arg(advance)));

    const QImage shot = button->grab().toImage();
    const auto [firstInk, lastInk] = inkColumns(shot, face.top(), face.bottom());
    QVERIFY2(lastInk >= 0, "no caption is painted");
    QVERIFY2(firstInk - face.left() >= kFreeFace,
             qPrintable(QStringLiteral("ink at column %1, face from %2").arg(firstInk).arg(face.left())));
    QVERIFY2(face.right() - lastInk >= kFreeFace,
             qPrintable(QStringLiteral("ink at column %1, face to %2").arg(lastInk).arg(face.right())));
    // The whole caption is painted, not a part of it: narrower ink would mean letters are missing.
    QVERIFY(lastInk - firstInk + 1 >= advance - 2 * metrics.averageCharWidth());
}

void TestCaptionFit::labels_data() {
    QTest::addColumn<FormId>("form");
    QTest::addColumn<QRect>("placeTwips");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("seenWidthTwips");

    // The longest texts the labels show: the scroll values reach 10.
    QTest::newRow("Form1 Label1 speed") << FormId::Form1 << QRect(840, 7800, 1335, 375) << QStringLiteral("10") << 1335;
    QTest::newRow("Form1 Label2 point count")
        << FormId::Form1 << QRect(3840, 7800, 1575, 375) << QStringLiteral("nn= 10") << 1575;
    QTest::newRow("Form1 Label3 title") << FormId::Form1 << QRect(11640, 240, 2175, 1335) << kTitle << 2175;
    QTest::newRow("Form1 Label4 explanation")
        << FormId::Form1 << QRect(11520, 1800, 2415, 5295) << kExplanation << 2415;
    QTest::newRow("Form4 Label1 speed") << FormId::Form4 << QRect(1080, 7680, 1335, 375) << QStringLiteral("10")
                                        << 1335;
    QTest::newRow("Form4 Label3 title") << FormId::Form4 << QRect(11640, 240, 2175, 1335) << kTitle << 2175;
    QTest::newRow("Form4 Label4 explanation")
        << FormId::Form4 << QRect(11520, 1800, 2415, 5295) << kExplanation << 2415;
    // The slide selector lies in front of the label's right end, from x 8520 on.
    QTest::newRow("Form2 Label2 slides") << FormId::Form2 << QRect(6120, 7800, 2535, 375)
                                         << QStringLiteral("Просмотр слайдов") << 8520 - 6120;
    QTest::newRow("Form2 Label1 help") << FormId::Form2 << QRect(9960, 1800, 3975, 4695) << kHelp << 3975;
}

void TestCaptionFit::labels() {
    QFETCH(FormId, form);
    QFETCH(QRect, placeTwips);
    QFETCH(QString, text);
    QFETCH(int, seenWidthTwips);

    Program program;
    QLabel* label = labelAt(openWindow(program, form), pixels(placeTwips));
    QVERIFY2(label, "no label at that place");
    verifyControlFace(label->font(), 12.0);
    if (QTest::currentTestFailed())
        return;
    label->setText(text);

    // Wrapped as the label wraps it, the text must neither stick out past the seen width (a word
    // too long for a line) nor run below the box.
    const int seenWidth = seenWidthTwips / 15;
    const QRect box = label->contentsRect();
    const QRect needed =
        QFontMetrics(label->font())
            .boundingRect(QRect(0, 0, seenWidth, 10000), int(label->alignment()) | Qt::TextWordWrap, text);
    QVERIFY2(needed.width() <= seenWidth,
             qPrintable(QStringLiteral("%1 px wide, %2 px seen").arg(needed.width()).arg(seenWidth)));
    QVERIFY2(needed.height() <= box.height(),
             qPrintable(QStringLiteral("%1 px high in a box of %2 px").arg(needed.height()).arg(box.height())));
}

QTEST_MAIN(TestCaptionFit)
#include "tst_caption_fit.moc"
