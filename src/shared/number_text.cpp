// SPDX-License-Identifier: GPL-2.0-or-later
#include "number_text.h"

#include <cmath>

namespace number_text {

// Each form is built on the one before it, so how digits are written is decided here alone.
QString plain(double value) {
    if (value == std::trunc(value) && std::fabs(value) < 1e15)
        return QString::number(static_cast<long long>(value));
    // Fifteen significant digits drop binary rounding noise: 0.1 + 0.2 gives "0.3".
    return QString::number(value, 'g', 15);
}

QString signedText(double value) {
    const QString digits = plain(value);
    return value < 0 ? digits : QStringLiteral(" ") + digits;
}

QString printed(double value) {
    return signedText(value) + QStringLiteral(" ");
}

} // namespace number_text
