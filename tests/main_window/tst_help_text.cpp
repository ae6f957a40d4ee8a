// SPDX-License-Identifier: GPL-2.0-or-later
// The help text array and the text it gives.
#include "help_text.h"

#include <QTest>

class TestHelpText : public QObject {
    Q_OBJECT
private slots:
    void entriesAreEmptyUntilWritten();
    void writeGivesTheJoinedText();
    void secondWriteReplacesInsteadOfAppending();
};

namespace {
// The adjacent literals form one string. The spaces at the ends of the first two sentences are
// part of the text.
const QString kJoined = QStringLiteral("Программа предназначена для изучения темы 'Лазеры'. "
                                       "Смотрите слайды - применение лазеров. "
                                       "Смотрите демонстрации - принцип действия лазера");
} // namespace

void TestHelpText::entriesAreEmptyUntilWritten() {
    HelpText help;
    // Entries are numbered from 1. isNull() is stricter than isEmpty(): an entry set to "" would
    // fail.
    for (int index = 1; index <= HelpText::kEntries; ++index)
        QVERIFY(help.entry(index).isNull());
}

void TestHelpText::writeGivesTheJoinedText() {
    HelpText help;
    const QString text = help.write();
    QCOMPARE(text, kJoined);
    QCOMPARE(text.size(), 137);
    // 52 + 38 + 47 = 137. The first two lengths include a trailing space and the third has none,
    // so the joined text needs no separator or trimming.
    QCOMPARE(help.entry(1).size(), 52);
    QCOMPARE(help.entry(2).size(), 38);
    QCOMPARE(help.entry(3).size(), 47);
    QCOMPARE(help.entry(1) + help.entry(2) + help.entry(3), kJoined);
    // Plain apostrophes and hyphen-minus signs, not typographic ones.
    QCOMPARE(text.count(QLatin1Char('\'')), 2);
    QCOMPARE(text.count(QStringLiteral(" - ")), 2);
    QVERIFY(!text.endsWith(QLatin1Char(' ')));
    QVERIFY(!text.endsWith(QLatin1Char('.')));
}

void TestHelpText::secondWriteReplacesInsteadOfAppending() {
    HelpText help;
    help.write();
    // The same object is written twice, so entries or a result that kept growing would show up as
    // a longer string.
    QCOMPARE(help.write(), kJoined);
    QCOMPARE(help.entry(3), QStringLiteral("Смотрите демонстрации - принцип действия лазера"));
}

// Strings alone need no application object.
QTEST_APPLESS_MAIN(TestHelpText)
#include "tst_help_text.moc"
