// SPDX-License-Identifier: GPL-2.0-or-later
#include "help_text.h"

const std::array<QString, HelpText::kEntries>& HelpText::sentences() {
    // Plain apostrophes around the topic; hyphen-minus signs with a blank on each side. The
    // first two end in a blank, which is all that stands between the sentences once joined.
    static const std::array<QString, kEntries> texts = {
        QStringLiteral("Программа предназначена для изучения темы 'Лазеры'. "),
        QStringLiteral("Смотрите слайды - применение лазеров. "),
        QStringLiteral("Смотрите демонстрации - принцип действия лазера"),
    };
    return texts;
}

QString HelpText::write() {
    for (int index = 1; index <= kEntries; ++index)
        m_entries[std::size_t(index - 1)] = sentences()[std::size_t(index - 1)];
    QString joined;
    for (const QString& entry : m_entries)
        joined += entry;
    return joined;
}
