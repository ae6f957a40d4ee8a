// SPDX-License-Identifier: GPL-2.0-or-later
#include "form1_model.h"

#include "number_text.h"
#include "shared_texts.h"

// Gives the window variables their starting values and turns scroll values into label text.
void Form1Model::load() {
    m_state.pathColour = colours::kBlack;
    // White, held as a double and converted to a colour when the figure is erased.
    m_state.eraseColour = 16777215.0;
    m_state.explanation = shared_texts::explanationSentences();
}

QString Form1Model::speedLabelText(int scrollValue) {
    return number_text::plain(scrollValue);
}

QString Form1Model::pointCountLabelText(int scrollValue) {
    return QStringLiteral("nn=") + number_text::signedText(scrollValue);
}
