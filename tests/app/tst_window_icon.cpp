// SPDX-License-Identifier: GPL-2.0-or-later
// What a task bar or switcher learns of the program: every window's icon, made of the icon
// files that are installed with the desktop entry, and the entry's name.
#include "application_identity.h"
#include "program.h"

#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QTest>

// The rows share one Program, and each row hides the window it has shown before the next one
// starts.
class TestWindowIcon : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyWindowHasTheInstalledIcon_data();
    void everyWindowHasTheInstalledIcon();
    void desktopFileNameIsTheInstalledEntry();

private:
    // A member can hold windows here because QTEST_MAIN creates the application object before the
    // test object.
    Program m_program;
};

void TestWindowIcon::initTestCase() {
    // The identity is set before the program starts, so that it is already in place when the
    // windows are made.
    setApplicationIdentity();
    m_program.start();
}

void TestWindowIcon::everyWindowHasTheInstalledIcon_data() {
    QTest::addColumn<FormId>("form");
    QTest::newRow("Form1") << FormId::Form1;
    QTest::newRow("Form2") << FormId::Form2;
    QTest::newRow("Form3") << FormId::Form3;
    QTest::newRow("Form4") << FormId::Form4;
}

void TestWindowIcon::everyWindowHasTheInstalledIcon() {
    QFETCH(FormId, form);
    m_program.windows().showForm(form);
    const FormWindow* window = m_program.windows().existing(form);
    QVERIFY(window);
    const QIcon icon = window->windowIcon();
    QVERIFY(!icon.isNull());
    // The lists are compared in order, so a missing, additional or differently ordered size fails.
    QCOMPARE(icon.availableSizes(), (QList<QSize>{{48, 48}, {128, 128}, {256, 256}}));
    for (const int size : {48, 128, 256}) {
        const QImage installed(QStringLiteral(ICON_DIRECTORY "/ruby_laser-%1.png").arg(size));
        QVERIFY(!installed.isNull());
        // Images in different pixel formats do not compare equal, so the window's picture is first
        // brought to the format of the file.
        const QImage shown = icon.pixmap(QSize(size, size)).toImage().convertToFormat(installed.format());
        QCOMPARE(shown, installed);
    }
    m_program.windows().hideForm(form);
}

void TestWindowIcon::desktopFileNameIsTheInstalledEntry() {
    // Qt wants the desktop file name without its suffix, so the suffix is added before comparing
    // with the entry's file name.
    QCOMPARE(QGuiApplication::desktopFileName() + QStringLiteral(".desktop"), QFileInfo(DESKTOP_ENTRY).fileName());
}

QTEST_MAIN(TestWindowIcon)
#include "tst_window_icon.moc"
