// SPDX-License-Identifier: GPL-2.0-or-later
#include "shared_texts.h"

namespace shared_texts {

// Builds a new list on each call; every sentence but the last ends in a blank, so they can be
// joined without a separator.
QStringList explanationSentences() {
    return {
        QStringLiteral("Энергетические уровени Еn1 < Еn2 < Еn3. "),
        QStringLiteral("На уровне n2 атом находится дольше. "),
        QStringLiteral("Этим достигается инверсия (избыток) атомов с большей энергией. "),
        QStringLiteral("При индуцированном переходе на основной уровень (n1) происходит излучение лазера."),
    };
}

} // namespace shared_texts
