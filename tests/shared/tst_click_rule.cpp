// SPDX-License-Identifier: GPL-2.0-or-later
// How presses and releases make a Click on each kind of control, with mouse events delivered
// through the window as the platform delivers them. A double click is a Click and a DblClick
// on a picture box, an image control or a window background, but two Clicks on a button.
#include "controls.h"
#include "form_window.h"
#include "surface_widget.h"

#include <QTest>
#include <QWindow>

namespace {
struct Targets {
    FormWindow window{QStringLiteral("Clicks"), 14100, 8565, 0, 0};
    SurfaceWidget* surface = new SurfaceWidget(DrawingSurface::Settings{}, 120, 120, &window);
    ImageControl* image = new ImageControl(QImage(100, 26, QImage::Format_RGB32), 11520, 120, &window);
    CommandButton* button = new CommandButton(QStringLiteral("Выход"), 12.0, &window);
    int clicks = 0;

    Targets() {
        placeControl(button, 11520, 1200, 1575, 495);
        const auto count = [this] { ++clicks; };
        QObject::connect(surface, &ClickableWidget::clicked, count);
        QObject::connect(image, &ClickableWidget::clicked, count);
        QObject::connect(button, &QPushButton::clicked, count);
        window.setBackgroundClickHandler(count);
        window.show();
    }

    // A point of the window where the control lies, or of its background.
    QPoint pointOf(const QString& kind) const {
        const QWidget* control = kind == "picture box"     ? static_cast<QWidget*>(surface)
                                 : kind == "image control" ? static_cast<QWidget*>(image)
                                 : kind == "button"        ? static_cast<QWidget*>(button)
                                                           : nullptr;
        return control ? control->geometry().center() : QPoint(3, 3);
    }
};
} // namespace

class TestClickRule : public QObject {
    Q_OBJECT
private slots:
    void clicks_data();
    void clicks();
};

void TestClickRule::clicks_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<int>("expected");
    for (const char* kind : {"picture box", "image control", "window background", "button"}) {
        const bool button = QByteArray(kind) == "button";
        QTest::addRow("%s, click", kind) << kind << "click" << 1;
        QTest::addRow("%s, double click", kind) << kind << "double click" << (button ? 2 : 1);
        QTest::addRow("%s, released outside", kind) << kind << "released outside" << 0;
        QTest::addRow("%s, right button", kind) << kind << "right button" << 0;
    }
}

void TestClickRule::clicks() {
    QFETCH(QString, kind);
    QFETCH(QString, gesture);
    QFETCH(int, expected);
    Targets targets;
    QVERIFY(QTest::qWaitForWindowExposed(&targets.window));
    QWindow* window = targets.window.windowHandle();
    const QPoint at = targets.pointOf(kind);
    if (gesture == "click") {
        QTest::mouseClick(window, Qt::LeftButton, {}, at);
    } else if (gesture == "double click") {
        QTest::mouseDClick(window, Qt::LeftButton, {}, at);
    } else if (gesture == "released outside") {
        // Pressed on the control, released beyond the window's edge.
        QTest::mousePress(window, Qt::LeftButton, {}, at);
        QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(-5, -5));
    } else {
        QTest::mouseClick(window, Qt::RightButton, {}, at);
    }
    QCOMPARE(targets.clicks, expected);
}

QTEST_MAIN(TestClickRule)
#include "tst_click_rule.moc"
