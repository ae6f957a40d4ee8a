#pragma once

#include <QFont>

// The program's one typeface: "MS Sans Serif", bold, with Cyrillic. Linux has no such font,
// so installControlFontSubstitution() maps the name to a free bold sans with full Cyrillic
// before any window is made.
inline const QString kControlFontFamily = QStringLiteral("MS Sans Serif");

void installControlFontSubstitution();
QFont controlFont(double pointSize);
