// SPDX-License-Identifier: GPL-2.0-or-later
// What the controls of the program's real windows look like and are called: the flat face of
// the graphical laser buttons, the focus mark, and the names of the controls.
#include "laser_button_rows.h"
#include "program_on_fake_clock.h"

#include <QApplication>
#include <QFontMetrics>
#include <QTest>
#include <functional>

namespace {
QWidget* control(FormWindow* window, const QString& name) {
    auto* widget = window->findChild<QWidget*>(name);
    if (!widget)
        qFatal("no control %s on %s", qPrintable(name), qPrintable(window->windowTitle()));
    return widget;
}

// Tabs through the window until the control has the focus, as a keyboard user does.
bool tabTo(QWidget* target) {
    for (int tabs = 0; tabs < 12 && QApplication::focusWidget() != target; ++tabs)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    return QApplication::focusWidget() == target;
}

int lightness(const QImage& image, int x, int y) {
    return image.pixelColor(x, y).lightness();
}
} // namespace

class TestWindowLooks : public QObject {
    Q_OBJECT
private slots:
    void laserButtonShowsItsColour_data();
    void laserButtonShowsItsColour();
    void focusMark_data();
    void focusMark();
    void noFocusMarkBeforeTheKeyboard();
    void controlNames_data();
    void controlNames();
};

void TestWindowLooks::laserButtonShowsItsColour_data() {
    addLaserButtonRows();
}

// The laser button is a graphical button of the colour 0x8080FF: a flat face of red 255, green
// 128, blue 128 everywhere inside the bevel but under the caption; the bevel is raised, and sunk
// while the button is held down.
void TestWindowLooks::laserButtonShowsItsColour() {
    QFETCH(int, window);
    QFETCH(bool, down);
    ProgramOnFakeClock program;
    auto* button = qobject_cast<QPushButton*>(control(program.open(FormId(window)), QStringLiteral("Command2")));
    QVERIFY(button && !button->hasFocus());
    button->setDown(down);
    const QImage face = button->grab().toImage();
    QCOMPARE(face.size(), button->size());

    const QRect inside = button->rect().adjusted(2, 2, -2, -2);
    // The caption may lie anywhere around the centre, one pixel further right and down when
    // held down.
    const QRect caption = QFontMetrics(button->font())
                              .boundingRect(button->rect(), Qt::AlignCenter, button->text())
                              .adjusted(-2, -2, 3, 3);
    QVERIFY(inside.contains(caption));
    int facePixels = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (caption.contains(x, y))
                continue;
            const QColor colour = face.pixelColor(x, y);
            if (colour != QColor(255, 128, 128))
                QFAIL(qPrintable(QStringLiteral("(%1, %2) is %3").arg(x).arg(y).arg(colour.name())));
            ++facePixels;
        }
    }
    QVERIFY(facePixels > inside.width() * inside.height() / 2);

    const int midX = face.width() / 2, midY = face.height() / 2;
    const int top = lightness(face, midX, 0), bottom = lightness(face, midX, face.height() - 1);
    const int left = lightness(face, 0, midY), right = lightness(face, face.width() - 1, midY);
    if (down) {
        QVERIFY(top < bottom);
        QVERIFY(left < right);
    } else {
        QVERIFY(top > bottom);
        QVERIFY(left > right);
    }
}

// Every control of the three windows that takes the focus, in its window's tab order.
void TestWindowLooks::focusMark_data() {
    QTest::addColumn<int>("window");
    QTest::addColumn<QString>("name");
    const struct {
        FormId window;
        QStringList controls;
    } windows[] = {
        {FormId::Form1, {"Command1", "Command2", "Picture1", "HScroll1", "HScroll2", "Command3"}},
        {FormId::Form2, {"Command1", "Command2", "Command3", "HScroll1", "Command4"}},
        {FormId::Form4, {"Picture1", "Command2", "Command3", "Command1", "HScroll1", "Command4"}},
    };
    for (const auto& w : windows) {
        for (const QString& name : w.controls)
            QTest::addRow("Form%d %s", int(w.window) + 1, qPrintable(name)) << int(w.window) << name;
    }
}

// A keyboard user sees which control has the focus, and sees it alike on every control of a
// window: tabbed to, the control shows a frame inside its edge in the colour of the style's
// frame round a focused plain button (the window's exit button), and tabbed away from, the
// frame goes. The laser button's face still shows its colour inside the frame.
void TestWindowLooks::focusMark() {
    QFETCH(int, window);
    QFETCH(QString, name);
    ProgramOnFakeClock program;
    FormWindow* form = program.open(FormId(window));
    QVERIFY(QTest::qWaitForWindowActive(form));
    // The keyboard is used first: one Tab away from the control that has the focus at opening.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QWidget* plain = control(form, window == int(FormId::Form2) ? "Command2" : "Command1");
    QVERIFY(tabTo(plain));
    const QImage plainFocused = plain->grab().toImage();
    const QColor frame = plainFocused.pixelColor(plainFocused.width() / 2, 0);
    QWidget* target = control(form, name);
    QVERIFY(tabTo(target));
    const QImage focused = target->grab().toImage();
    QTest::keyClick(target, Qt::Key_Tab);
    QVERIFY(!target->hasFocus());
    const QImage unfocused = target->grab().toImage();
    QVERIFY2(unfocused.pixelColor(unfocused.width() / 2, 0) != frame || target != plain, "no focus, and framed");

    // The frame changes pixels along the edge and leaves the middle alone.
    const QRect middle = target->rect().adjusted(8, 8, -8, -8);
    int changed = 0;
    for (int y = 0; y < focused.height(); ++y) {
        for (int x = 0; x < focused.width(); ++x) {
            if (focused.pixel(x, y) == unfocused.pixel(x, y))
                continue;
            ++changed;
            if (middle.contains(x, y))
                QFAIL(qPrintable(QStringLiteral("(%1, %2) changed with the focus").arg(x).arg(y)));
        }
    }
    QVERIFY2(changed >= target->width(), qPrintable(QString::number(changed)));
    // The frame's colour lies within a few pixels of each edge, in the middle of the edge.
    const auto framedAt = [&](const QImage& image, auto edgePixel) {
        for (int depth = 0; depth < 4; ++depth) {
            if (image.pixelColor(edgePixel(depth)) == frame)
                return true;
        }
        return false;
    };
    const int w = focused.width(), h = focused.height();
    const std::function<QPoint(int)> edges[] = {
        [&](int d) { return QPoint(w / 2, d); },
        [&](int d) { return QPoint(w / 2, h - 1 - d); },
        [&](int d) { return QPoint(d, h / 2); },
        [&](int d) { return QPoint(w - 1 - d, h / 2); },
    };
    for (const auto& edge : edges) {
        QVERIFY2(framedAt(focused, edge),
                 qPrintable(QStringLiteral("no frame at (%1, %2)").arg(edge(0).x()).arg(edge(0).y())));
        QVERIFY(!framedAt(unfocused, edge));
    }
    if (name == QLatin1String("Command2") && window != int(FormId::Form2)) {
        int facePixels = 0;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x)
                facePixels += focused.pixelColor(x, y) == QColor(255, 128, 128) ? 1 : 0;
        }
        QVERIFY2(facePixels > w * h / 2, qPrintable(QString::number(facePixels)));
    }
}

// The frame shows only once the keyboard has been used in the window: not on the surface that
// has the focus when Form4 opens, but on the same surface once Tab has gone round to it again.
void TestWindowLooks::noFocusMarkBeforeTheKeyboard() {
    ProgramOnFakeClock program;
    FormWindow* form4 = program.open(FormId::Form4);
    QVERIFY(QTest::qWaitForWindowActive(form4));
    QWidget* surface = control(form4, "Picture1");
    QCOMPARE(QApplication::focusWidget(), surface);
    const QImage atOpening = surface->grab().toImage();
    QWidget* exit = control(form4, "Command1");
    QVERIFY(tabTo(exit));
    const QImage plainFocused = exit->grab().toImage();
    const QColor frame = plainFocused.pixelColor(plainFocused.width() / 2, 0);
    QVERIFY(tabTo(surface));
    const QImage tabbed = surface->grab().toImage();
    // Along the middle of the top edge, a few pixels deep.
    const auto framed = [&](const QImage& image) {
        for (int y = 0; y < 4; ++y) {
            if (image.pixelColor(image.width() / 2, y) == frame)
                return true;
        }
        return false;
    };
    QVERIFY(!framed(atOpening));
    QVERIFY(framed(tabbed));
}

// Every control of the program's windows, found by its name and of its kind. Form4's
// device pictures Image2 and Image3 lie inside the drawing surface and are no widgets.
void TestWindowLooks::controlNames_data() {
    QTest::addColumn<int>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    const char* button = "QPushButton";
    const char* bar = "QScrollBar";
    const char* surface = "SurfaceWidget";
    const char* image = "ImageControl";
    const char* label = "QLabel";
    struct Control {
        FormId window;
        QString name;
        const char* kind;
    };
    QList<Control> controls = {
        {FormId::Form1, "Command3", button},  {FormId::Form1, "HScroll2", bar},     {FormId::Form1, "HScroll1", bar},
        {FormId::Form1, "Picture1", surface}, {FormId::Form1, "Command2", button},  {FormId::Form1, "Command1", button},
        {FormId::Form1, "Image1", image},     {FormId::Form1, "Label4", label},     {FormId::Form1, "Label3", label},
        {FormId::Form1, "Label2", label},     {FormId::Form1, "Label1", label},     {FormId::Form2, "Command4", button},
        {FormId::Form2, "HScroll1", bar},     {FormId::Form2, "Command3", button},  {FormId::Form2, "Command2", button},
        {FormId::Form2, "Command1", button},  {FormId::Form2, "Label2", label},     {FormId::Form2, "Label1", label},
        {FormId::Form3, "Image2", image},     {FormId::Form3, "Image1", image},     {FormId::Form4, "Command4", button},
        {FormId::Form4, "HScroll1", bar},     {FormId::Form4, "Command1", button},  {FormId::Form4, "Command3", button},
        {FormId::Form4, "Command2", button},  {FormId::Form4, "Picture1", surface}, {FormId::Form4, "Label2", label},
        {FormId::Form4, "Label1", label},     {FormId::Form4, "Image1", image},     {FormId::Form4, "Label4", label},
        {FormId::Form4, "Label3", label},
    };
    // Form2's slides Image1 to Image16 and its badge picture Image17.
    for (int number = 1; number <= 17; ++number)
        controls.append({FormId::Form2, QStringLiteral("Image%1").arg(number), image});
    for (const Control& c : controls) {
        QTest::addRow("Form%d %s", int(c.window) + 1, qPrintable(c.name))
            << int(c.window) << c.name << QString::fromLatin1(c.kind);
    }
}

void TestWindowLooks::controlNames() {
    QFETCH(int, window);
    QFETCH(QString, name);
    QFETCH(QString, kind);
    ProgramOnFakeClock program;
    FormWindow* form = program.open(FormId(window));
    QCOMPARE(form->objectName(), QStringLiteral("Form%1").arg(window + 1));
    const QList<QWidget*> found = form->findChildren<QWidget*>(name);
    QCOMPARE(found.size(), 1);
    QVERIFY2(found.front()->inherits(qPrintable(kind)), found.front()->metaObject()->className());
}

QTEST_MAIN(TestWindowLooks)
#include "tst_window_looks.moc"
