// SPDX-License-Identifier: GPL-2.0-or-later
#include "form3.h"

#include "twips.h"

Form3::Form3(const WindowServices& services)
    : FormWindow(QStringLiteral("Form3"), 6750, 5460, 3195, 2550), m_services(services),
      m_image2(new ImageControl(loadPicture(QStringLiteral(":/pictures/portrait.jpg")), 120, 120, this)),
      m_image1(new ImageControl(loadPicture(QStringLiteral(":/pictures/code.jpg")), 120, 2520, this)) {
    // Each picture's area is fixed, so what counts as the background does not hang on the files.
    m_image2->setGeometry(QRect(twips::point(120, 120), kPortraitSize));
    m_image1->setGeometry(QRect(twips::point(120, 2520), kCodeSize));
    nameControls({{m_image1, "Image1"}, {m_image2, "Image2"}});
    stackFrontToBack({m_image2, m_image1});

    setBackgroundClickHandler([this] { Form_Click(); });
    // The close box does what a click on the background does: the window is only hidden.
    setCloseHandler([this] { Form_Click(); });
}

void Form3::Form_Click() {
    m_services.navigator.hideForm(FormId::Form3);
}
