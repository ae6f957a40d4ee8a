// SPDX-License-Identifier: GPL-2.0-or-later
#include "control_font.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>

namespace {
const QString kFaceResource = QStringLiteral(":/fonts/LiberationSansNarrow-Bold.ttf");

// Qt condenses a face relative to the width class the face declares, and the carried face
// declares itself condensed: a stretch of QFont::Condensed draws it at its own width.
constexpr int kFaceStretch = QFont::Condensed;
constexpr int kNarrowestStretch = kFaceStretch - kFaceStretch / 10;

QString registerFace() {
    const int id = QFontDatabase::addApplicationFont(kFaceResource);
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty()) {
        qWarning("the control face %s is missing from the program", qPrintable(kFaceResource));
        return QStringLiteral("MS Sans Serif");
    }
    return families.first();
}
} // namespace

QString controlFaceFamily() {
    static const QString family = registerFace();
    return family;
}

QFont controlFont(double pointSize) {
    QFont font(controlFaceFamily());
    font.setPointSizeF(pointSize);
    font.setBold(true);
    return font;
}

QFont condensedToFit(const QFont& font, const QString& text, int width) {
    if (QFontMetrics(font).horizontalAdvance(text) <= width)
        return font;
    QFont condensed = font;
    for (int stretch = kFaceStretch - 1; stretch >= kNarrowestStretch; --stretch) {
        condensed.setStretch(stretch);
        if (QFontMetrics(condensed).horizontalAdvance(text) <= width)
            break;
    }
    return condensed;
}
