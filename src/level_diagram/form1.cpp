// SPDX-License-Identifier: GPL-2.0-or-later
#include "form1.h"

#include "shared_texts.h"

namespace {
// White must stay the background, because the paths and the figure are erased by drawing over them
// in white. The pen width of 2 holds until FreeMotionFigure sets it from the speed bar.
DrawingSurface::Settings surfaceSettings() {
    DrawingSurface::Settings settings;
    settings.background = colours::kWhite;
    settings.penWidth = 2;
    settings.solidFill = false;
    return settings;
}
} // namespace

// Creates and places the widgets, then routes their signals to handlers here, in m_laserSequence
// or in m_figure. Those two get the same state, surface, delay and nesting count, which is what
// lets one run inside the other's delay. The initialisers run in the header's declaration order,
// whatever order is written here.
Form1::Form1(const WindowServices& services)
    : FormWindow(QStringLiteral("Form1"), 14100, 8565, 2940, 1950), m_services(services),
      m_command3(new CommandButton(shared_texts::kStop, 12.0, this)),
      m_hScroll2(new ScrollBarControl(2, 10, 2, 1, 1, this)), m_hScroll1(new ScrollBarControl(1, 10, 1, 1, 1, this)),
      m_picture1(new SurfaceWidget(surfaceSettings(), 120, 120, this)),
      m_command2(new CommandButton(shared_texts::kLaser, 13.5, this)),
      m_command1(new CommandButton(shared_texts::kExit, 13.5, this)),
      m_image1(new ImageControl(loadPicture(QStringLiteral(":/pictures/badge.jpg")), 12360, 8040, this)),
      m_label4(new LabelControl(QStringLiteral("Label4"), 12.0, this)),
      m_label3(new LabelControl(shared_texts::kTitle, 12.0, this)),
      m_label2(new LabelControl(QStringLiteral("Label2"), 12.0, this)),
      m_label1(new LabelControl(QStringLiteral("Label1"), 12.0, this)),
      m_delay(services.clock, services.pump, [this] { return speedValue(); }),
      m_laserSequence(m_model.state(), m_picture1->surface(), m_delay, *this, services.nesting),
      m_figure(m_model.state(), m_picture1->surface(), m_delay, *this, services.nesting, services.clock, m_random) {
    placeControl(m_command3, 6960, 7080, 1575, 615);
    placeControl(m_hScroll2, 3120, 7080, 2535, 615);
    placeControl(m_hScroll1, 240, 7080, 2415, 615);
    placeControl(m_command2, 9000, 7080, 1575, 615);
    placeControl(m_command1, 9000, 7920, 1575, 495);
    placeControl(m_label4, 11520, 1800, 2415, 5295);
    placeControl(m_label3, 11640, 240, 2175, 1335);
    placeControl(m_label2, 3840, 7800, 1575, 375);
    placeControl(m_label1, 840, 7800, 1335, 375);
    nameControls({{m_command1, "Command1"},
                  {m_command2, "Command2"},
                  {m_command3, "Command3"},
                  {m_hScroll1, "HScroll1"},
                  {m_hScroll2, "HScroll2"},
                  {m_picture1, "Picture1"},
                  {m_image1, "Image1"},
                  {m_label1, "Label1"},
                  {m_label2, "Label2"},
                  {m_label3, "Label3"},
                  {m_label4, "Label4"}});
    m_command2->setGraphicalColour(colours::kLaserButton);
    m_label3->setTextColour(colours::kRed);

    stackFrontToBack({m_command3, m_hScroll2, m_hScroll1, m_picture1, m_command2, m_command1, m_image1, m_label4,
                      m_label3, m_label2, m_label1});
    chainTabOrder({m_command1, m_command2, m_picture1, m_hScroll1, m_hScroll2, m_command3});
    setFirstFocus(m_command1);

    connect(m_command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    // The slot returns only when the whole sequence has ended; clicks that arrive meanwhile are
    // handled inside its delays.
    connect(m_command2, &QPushButton::clicked, this, [this] { m_laserSequence.Command2_Click(); });
    connect(m_command3, &QPushButton::clicked, this, [this] { m_figure.Command3_Click(); });
    connect(m_picture1, &SurfaceWidget::clicked, this, [this] { m_figure.Picture1_Click(); });
    connect(m_hScroll1, &QScrollBar::valueChanged, this, [this] { HScroll1_Change(); });
    connect(m_hScroll2, &QScrollBar::valueChanged, this, [this] { HScroll2_Change(); });
    connect(m_image1, &ImageControl::clicked, this, [this] { Image1_Click(); });
    // A click on the bare window leaves it too, by the same route as the exit button.
    setBackgroundClickHandler([this] { Form_Click(); });
    // The close box leaves the window as its exit button does; nothing that runs is stopped.
    setCloseHandler([this] { Command1_Click(); });
}

// Must run before the figure starts: until then eraseColour is 0, which is black, and the
// explanation is empty.
void Form1::Form_Load() {
    m_model.load();
}

// The exit button, a background click and the close box all end here, so a change affects all
// three. Flags and button texts are left alone, and the window comes back as it was left.
void Form1::Command1_Click() {
    m_services.navigator.hideForm(FormId::Form1);
    m_services.navigator.showForm(FormId::Form2);
}

void Form1::Form_Click() {
    Command1_Click();
}

// Also reached from setSpeedValue, through the scroll bar's signal.
void Form1::HScroll1_Change() {
    m_label1->setText(Form1Model::speedLabelText(m_hScroll1->value()));
}

// Only the label changes here. The loops read the bar themselves, the figure once a frame and the
// emission once a step.
void Form1::HScroll2_Change() {
    m_label2->setText(Form1Model::pointCountLabelText(m_hScroll2->value()));
}

// This window stays visible and whatever runs goes on.
void Form1::Image1_Click() {
    m_services.navigator.showForm(FormId::Form3);
}

// The cast narrows without a check, so the bar's range has to stay within 16 bits.
std::int16_t Form1::speedValue() const {
    return std::int16_t(m_hScroll1->value());
}

// Qt emits valueChanged only for a different value, so setting the present one leaves the label
// untouched.
void Form1::setSpeedValue(std::int16_t value) {
    m_hScroll1->setValue(value);
}

// The figure uses this as an array index limit, so the bar must not go above the 200 entries of
// Form1State.
std::int16_t Form1::pointCountValue() const {
    return std::int16_t(m_hScroll2->value());
}

void Form1::setExplanationText(const QString& text) {
    m_label4->setText(text);
}

// Changes the caption only; Command3_Click decides between start and stop by runFlag.
void Form1::setStartStopText(const QString& text) {
    m_command3->setText(text);
}
