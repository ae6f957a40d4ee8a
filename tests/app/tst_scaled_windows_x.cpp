// SPDX-License-Identifier: GPL-2.0-or-later
// The built program's windows on a real X server with a window manager (openbox), at device
// pixel ratios whose pixels become an odd number of device pixels: each client area is its
// size in pixels times the ratio, rounded, to the last device pixel, so that the main window's
// badge picture at its bottom edge is shown whole.
#include "twips.h"
#include "x_session.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTest>
#include <QThread>

using namespace x_session;

namespace {
// The client area of an X window in device pixels, as the X server has it.
QSize clientSize(const QString& window) {
    const QString info = runTool(QStringLiteral("xwininfo"), {"-id", window});
    const auto number = [&](const char* field) {
        const QRegularExpression pattern(QStringLiteral("%1:\\s*(\\d+)").arg(QLatin1String(field)));
        return pattern.match(info).captured(1).toInt();
    };
    return QSize(number("Width"), number("Height"));
}

QSize devicePixels(int widthTwips, int heightTwips, double ratio) {
    const QSize pixels = twips::size(widthTwips, heightTwips);
    return QSize(qRound(pixels.width() * ratio), qRound(pixels.height() * ratio));
}

// A control's centre in device pixels of its window.
QPoint deviceCentre(const QRect& twipsRect, double ratio) {
    const QRect pixels = twips::rect(twipsRect.x(), twipsRect.y(), twipsRect.width(), twipsRect.height());
    return QPoint(qRound(pixels.center().x() * ratio), qRound(pixels.center().y() * ratio));
}
} // namespace

class TestScaledWindowsX : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void clientAreasAreWhole_data();
    void clientAreasAreWhole();

private:
    QProcess m_windowManager;
};

void TestScaledWindowsX::initTestCase() {
    m_windowManager.start(QStringLiteral("openbox"), QStringList());
    QVERIFY(m_windowManager.waitForStarted());
    // Openbox announces itself on the root window once it manages the screen.
    QElapsedTimer timer;
    timer.start();
    while (!runTool(QStringLiteral("xprop"), {"-root", "_NET_SUPPORTING_WM_CHECK"}).contains("window id")) {
        QVERIFY2(timer.elapsed() < 10000, "openbox did not start");
        QThread::msleep(50);
    }
}

void TestScaledWindowsX::cleanupTestCase() {
    m_windowManager.kill();
    m_windowManager.waitForFinished();
}

void TestScaledWindowsX::clientAreasAreWhole_data() {
    QTest::addColumn<double>("ratio");
    QTest::newRow("1.5") << 1.5;
    QTest::newRow("1.75") << 1.75;
}

void TestScaledWindowsX::clientAreasAreWhole() {
    QFETCH(double, ratio);
    qputenv("QT_SCALE_FACTOR", QByteArray::number(ratio));
    ProgramProcess program(QStringLiteral(RUBY_LASER_PATH));
    qunsetenv("QT_SCALE_FACTOR");
    const QString form2 = shownWindow(QStringLiteral("Form2"));
    QVERIFY(!form2.isEmpty());
    // Client areas in twips: Form2 14085 x 8550, Form1 14100 x 8565, Form4 14085 x 8505.
    QTRY_COMPARE(clientSize(form2), devicePixels(14085, 8550, ratio));
    clickAt(form2, deviceCentre(QRect(11880, 6600, 1815, 615), ratio)); // "Принцип действия"
    const QString form1 = shownWindow(QStringLiteral("Form1"));
    QVERIFY(!form1.isEmpty());
    QTRY_COMPARE(clientSize(form1), devicePixels(14100, 8565, ratio));
    clickAt(form1, deviceCentre(QRect(9000, 7920, 1575, 495), ratio)); // "Выход"
    QTRY_VERIFY(isShown(QStringLiteral("Form2")));
    QTRY_COMPARE(clientSize(form2), devicePixels(14085, 8550, ratio));
    clickAt(form2, deviceCentre(QRect(9480, 6600, 2055, 615), ratio)); // "Демонстрация"
    const QString form4 = shownWindow(QStringLiteral("Form4"));
    QVERIFY(!form4.isEmpty());
    QTRY_COMPARE(clientSize(form4), devicePixels(14085, 8505, ratio));
}

QTEST_GUILESS_MAIN(TestScaledWindowsX)
#include "tst_scaled_windows_x.moc"
