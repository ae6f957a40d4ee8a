#include "control_font.h"

#include <QFontDatabase>
#include <QStringList>

void installControlFontSubstitution() {
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    // Narrow faces first: the button boxes were laid out for a narrow bitmap font.
    const QStringList candidates = {QStringLiteral("Liberation Sans Narrow"), QStringLiteral("Liberation Sans"),
                                    QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans")};
    const QStringList available = QFontDatabase::families(QFontDatabase::Cyrillic);
    QStringList substitutes;
    for (const QString& family : candidates) {
        if (available.contains(family))
            substitutes << family;
    }
    if (!substitutes.isEmpty())
        QFont::insertSubstitutions(kControlFontFamily, substitutes);
}

QFont controlFont(double pointSize) {
    installControlFontSubstitution();
    QFont font(kControlFontFamily);
    font.setPointSizeF(pointSize);
    font.setBold(true);
    return font;
}
