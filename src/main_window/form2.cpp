// SPDX-License-Identifier: GPL-2.0-or-later
#include "form2.h"

#include "shared_texts.h"

// Builds the main window and hands its events to three helpers: the help text, the slide viewer
// and the navigator, which switches windows and ends the program. The constructor places, names
// and stacks the controls before it connects their signals, and Form_Load picks the opening
// picture. The handlers keep no state of their own.
Form2::Form2(const WindowServices& services)
    : FormWindow(QStringLiteral("Form2"), 14085, 8550, 2355, 1965), m_services(services),
      m_command4(new CommandButton(QStringLiteral("Демонстрация"), 12.0, this)),
      m_hScroll1(new ScrollBarControl(1, slide_table::kSlideCount, 1, 1, 1, this)),
      m_command3(new CommandButton(QStringLiteral("Принцип действия"), 12.0, this)),
      m_command2(new CommandButton(shared_texts::kExit, 12.0, this)),
      m_command1(new CommandButton(QStringLiteral("Справка"), 12.0, this)),
      m_label2(new LabelControl(QStringLiteral("Просмотр слайдов"), 12.0, this)),
      m_image17(new ImageControl(loadPicture(QStringLiteral(":/pictures/badge.jpg")), 120, 8160, this)),
      m_label1(new LabelControl(QStringLiteral(" "), 12.0, this)), m_slides(this) {
    placeControl(m_command4, 9480, 6600, 2055, 615);
    placeControl(m_hScroll1, 8520, 7680, 2775, 495);
    placeControl(m_command3, 11880, 6600, 1815, 615);
    placeControl(m_command2, 11880, 7680, 1815, 495);
    placeControl(m_command1, 11520, 840, 1935, 615);
    placeControl(m_label2, 6120, 7800, 2535, 375);
    placeControl(m_image17, 120, 8160, 1500, 390);
    placeControl(m_label1, 9960, 1800, 3975, 4695);
    // The slides are absent here because SlideViewer names its own controls.
    nameControls({{m_command1, "Command1"},
                  {m_command2, "Command2"},
                  {m_command3, "Command3"},
                  {m_command4, "Command4"},
                  {m_hScroll1, "HScroll1"},
                  {m_image17, "Image17"},
                  {m_label1, "Label1"},
                  {m_label2, "Label2"}});

    // The start picture lies over the badge picture and hides it; the selector lies over the
    // end of its label.
    stackFrontToBack({m_command4,         m_hScroll1,         m_command3,         m_command2,
                      m_command1,         m_slides.slide(2),  m_label2,           m_image17,
                      m_slides.slide(16), m_slides.slide(15), m_slides.slide(14), m_slides.slide(13),
                      m_slides.slide(12), m_slides.slide(11), m_slides.slide(10), m_slides.slide(9),
                      m_slides.slide(8),  m_slides.slide(7),  m_slides.slide(6),  m_slides.slide(5),
                      m_slides.slide(4),  m_slides.slide(3),  m_slides.slide(1),  m_label1});
    chainTabOrder({m_command1, m_command2, m_command3, m_hScroll1, m_command4});
    setFirstFocus(m_command1);

    connect(m_command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(m_command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(m_command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(m_command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    // Connected after the bar has its range and starting value, so setting those switches no
    // slide.
    connect(m_hScroll1, &QScrollBar::valueChanged, this, [this] { HScroll1_Change(); });
    connect(m_image17, &ImageControl::clicked, this, [this] { Image17_Click(); });
    // Closing the main window leaves nothing to go back to: it ends the program as "Выход" does.
    setCloseHandler([this] { Command2_Click(); });
}

// Numbers other than 17 index the sixteen slides through at(), which throws std::out_of_range, for
// 0 too, as 0 - 1 wraps to a huge index.
ImageControl* Form2::image(int number) const {
    return number == 17 ? m_image17 : m_slides.slide(number);
}

void Form2::Form_Load() {
    m_slides.showStartPicture();
}

// The label holds a single blank until the first click; further clicks set the same text again.
void Form2::Command1_Click() {
    m_label1->setText(m_helpText.write());
}

void Form2::Command2_Click() {
    m_services.navigator.endProgram();
}

// The next window is requested before this one is hidden, so the switch does not start by leaving
// the screen empty.
void Form2::Command3_Click() {
    m_services.navigator.showForm(FormId::Form1);
    m_services.navigator.hideForm(FormId::Form2);
}

void Form2::Command4_Click() {
    m_services.navigator.showForm(FormId::Form4);
    m_services.navigator.hideForm(FormId::Form2);
}

// Runs on a change of value only. The bar starts at 1 while slide 2 is showing, so a first step to
// 2 keeps the same picture, and slide 1 appears on stepping back to 1.
void Form2::HScroll1_Change() {
    m_slides.switchTo(m_hScroll1->value());
}

// Unlike the animation buttons, this leaves the main window showing.
void Form2::Image17_Click() {
    m_services.navigator.showForm(FormId::Form3);
}
