// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>
#include <array>

// The help text of the main window: three sentences kept in a window array, indexed from 1.
// Writing stores all three afresh and joins them with nothing between them, so every write
// gives the same 137 characters and nothing is ever appended.
class HelpText {
public:
    static constexpr int kEntries = 3;

    // Stores the three sentences in entries 1 to 3 and returns them joined in order.
    QString write();

    // Entry 1 to kEntries; empty until the first write.
    const QString& entry(int index) const { return m_entries.at(std::size_t(index - 1)); }

    static const std::array<QString, kEntries>& sentences();

private:
    std::array<QString, kEntries> m_entries;
};
