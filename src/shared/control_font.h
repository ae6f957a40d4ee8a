// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QFont>
#include <QString>

// The program's one typeface. Its windows were laid out for "MS Sans Serif", bold, with
// Cyrillic, which Linux lacks; the program carries Liberation Sans Narrow Bold in its
// resources instead, a free face with Cyrillic close to those widths, and asks for it by its
// own family name, so that neither the fonts of the machine nor fontconfig's stand-ins change
// what the windows look like.

// The family of the carried face. The first call registers the face with the application's
// font database, so it needs the QGuiApplication; every font of the program comes through here.
QString controlFaceFamily();

// The carried face, bold, at a size in points.
QFont controlFont(double pointSize);

// The font condensed just enough for text to be no wider than width pixels; the font itself
// when the text fits as it is. It condenses by at most a tenth: what does not fit then keeps
// the narrowest form.
QFont condensedToFit(const QFont& font, const QString& text, int width);
