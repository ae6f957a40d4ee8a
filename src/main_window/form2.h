// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "controls.h"
#include "form_window.h"
#include "help_text.h"
#include "slide_viewer.h"
#include "window_services.h"

// The main window: the help text, the slide viewer, the two buttons that open the animation
// windows, the exit button that ends the program, and the badge picture that opens the about
// window.
class Form2 : public FormWindow {
    Q_OBJECT
public:
    explicit Form2(const WindowServices& services);

    void Form_Load() override;

    CommandButton* command1() const { return m_command1; }
    CommandButton* command2() const { return m_command2; }
    CommandButton* command3() const { return m_command3; }
    CommandButton* command4() const { return m_command4; }
    ScrollBarControl* hScroll1() const { return m_hScroll1; }
    LabelControl* label1() const { return m_label1; }
    LabelControl* label2() const { return m_label2; }
    // Image1 to Image16 are the slides, Image17 the badge picture.
    ImageControl* image(int number) const;
    const HelpText& helpText() const { return m_helpText; }
    const SlideViewer& slides() const { return m_slides; }

private:
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void HScroll1_Change();
    void Image17_Click();

    WindowServices m_services;
    HelpText m_helpText;
    CommandButton* m_command4;
    ScrollBarControl* m_hScroll1;
    CommandButton* m_command3;
    CommandButton* m_command2;
    CommandButton* m_command1;
    LabelControl* m_label2;
    ImageControl* m_image17;
    LabelControl* m_label1;
    SlideViewer m_slides;
};
