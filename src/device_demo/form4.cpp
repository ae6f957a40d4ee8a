// SPDX-License-Identifier: GPL-2.0-or-later
#include "form4.h"

#include "shared_texts.h"

namespace {
// Builds the device demonstration window and connects it to a Form4Model, which decides what
// happens. Clicks and scroll bar changes go to the model, and the model answers through the small
// methods at the end, which read or set the texts, the speed and the two device pictures. The
// model draws on the surface of m_picture1, the same surface that holds the device pictures.
DrawingSurface::Settings surfaceSettings() {
    DrawingSurface::Settings settings;
    settings.background = colours::kBlack;
    settings.penWidth = 2;
    settings.solidFill = true;
    settings.fillColour = colours::kPulseRed;
    return settings;
}

// Both device pictures lie at the same place inside the drawing surface.
constexpr int kDevicePictureLeft = 0;
constexpr int kDevicePictureTop = 2160;
} // namespace

// m_picture1 has to be built before m_model takes its surface. Members are initialised in the
// order in which the class declares them, whatever order is written here, so moving a declaration
// can break this.
Form4::Form4(const WindowServices& services)
    : FormWindow(QStringLiteral("Form4"), 14085, 8505, 2325, 1995),
      m_command4(new CommandButton(Form4Model::kBeamOnText, 13.5, this)),
      m_hScroll1(new ScrollBarControl(1, 10, 10, 10, 1, this)),
      m_command1(new CommandButton(shared_texts::kExit, 13.5, this)),
      m_command3(new CommandButton(shared_texts::kStop, 12.0, this)),
      m_command2(new CommandButton(shared_texts::kLaser, 13.5, this)),
      m_picture1(new SurfaceWidget(surfaceSettings(), 120, 120, this)),
      m_label2(new LabelControl(QString(), 12.0, this)), m_label1(new LabelControl(QString(), 12.0, this)),
      m_image1(new ImageControl(loadPicture(QStringLiteral(":/pictures/badge.jpg")), 12240, 7920, this)),
      m_label4(new LabelControl(QStringLiteral("Label4"), 12.0, this)),
      m_label3(new LabelControl(shared_texts::kTitle, 12.0, this)),
      // The beam-on picture is added last, so it lies in front of the beam-off picture.
      m_image2(surface().addPicture(loadPicture(QStringLiteral(":/pictures/beam_off.jpg")), kDevicePictureLeft,
                                    kDevicePictureTop)),
      m_image3(surface().addPicture(loadPicture(QStringLiteral(":/pictures/beam_on.jpg")), kDevicePictureLeft,
                                    kDevicePictureTop)),
      m_model(*this, m_picture1->surface(), services) {
    placeControl(m_command4, 3720, 7080, 1575, 615);
    placeControl(m_hScroll1, 360, 7080, 2535, 495);
    placeControl(m_command1, 9000, 7920, 1575, 495);
    placeControl(m_command3, 6960, 7080, 1575, 615);
    placeControl(m_command2, 9000, 7080, 1575, 615);
    placeControl(m_label2, 3840, 7680, 1335, 375);
    placeControl(m_label1, 1080, 7680, 1335, 375);
    placeControl(m_label4, 11520, 1800, 2415, 5295);
    placeControl(m_label3, 11640, 240, 2175, 1335);
    // The device pictures Image2 and Image3 are pictures of the drawing surface, not widgets.
    nameControls({{m_command1, "Command1"},
                  {m_command2, "Command2"},
                  {m_command3, "Command3"},
                  {m_command4, "Command4"},
                  {m_hScroll1, "HScroll1"},
                  {m_picture1, "Picture1"},
                  {m_image1, "Image1"},
                  {m_label1, "Label1"},
                  {m_label2, "Label2"},
                  {m_label3, "Label3"},
                  {m_label4, "Label4"}});
    m_command2->setGraphicalColour(colours::kLaserButton);
    m_label3->setTextColour(colours::kRed);

    // The list runs from the front control to the rearmost, which is not the order in which the
    // controls were created.
    stackFrontToBack({m_command4, m_hScroll1, m_command1, m_command3, m_command2, m_picture1, m_label2, m_label1,
                      m_image1, m_label4, m_label3});
    // The tab order is separate from the stacking order and leaves out the labels and m_image1.
    chainTabOrder({m_picture1, m_command2, m_command3, m_command1, m_hScroll1, m_command4});
    setFirstFocus(m_picture1);

    connect(m_command1, &QPushButton::clicked, this, [this] { m_model.Command1_Click(); });
    // Command2_Click keeps the pulse running inside this handler and returns only when the run
    // ends. Clicks on the other buttons reach the model meanwhile through the event pump, so their
    // handlers can run nested inside this one.
    connect(m_command2, &QPushButton::clicked, this, [this] { m_model.Command2_Click(); });
    connect(m_command3, &QPushButton::clicked, this, [this] { m_model.Command3_Click(); });
    connect(m_command4, &QPushButton::clicked, this, [this] { m_model.Command4_Click(); });
    // Qt sends valueChanged for changes made by code as well as by the user, and only when the
    // value really differs. The new value is not passed on; speedValue() gives it on request.
    connect(m_hScroll1, &QScrollBar::valueChanged, this, [this] { m_model.HScroll1_Change(); });
    connect(m_image1, &ImageControl::clicked, this, [this] { m_model.Image1_Click(); });
    setBackgroundClickHandler([this] { m_model.Form_Click(); });
    // The close box leaves the window as its exit button does, and so stops a run: the
    // window is only hidden, and a run left going would draw on unseen.
    setCloseHandler([this] { m_model.Command1_Click(); });
}

// The window manager calls this once, after the constructor and before the first show, so the
// controls exist by the time the model sets them.
void Form4::Form_Load() {
    m_model.Form_Load();
}

std::int16_t Form4::speedValue() const {
    return std::int16_t(m_hScroll1->value());
}

void Form4::setSpeedLabelText(const QString& text) {
    m_label1->setText(text);
}

void Form4::setStartStopText(const QString& text) {
    m_command3->setText(text);
}

// The button's own text is the only copy kept here: the model reads back what setBeamButtonText
// last wrote, or kBeamOnText before the first change.
QString Form4::beamButtonText() const {
    return m_command4->text();
}

void Form4::setBeamButtonText(const QString& text) {
    m_command4->setText(text);
}

void Form4::setExplanationText(const QString& text) {
    m_label4->setText(text);
}

// Switches this picture alone. The beam-on picture lies in front at the same place, so it has to
// be hidden as well before this one comes fully into view.
void Form4::setBeamOffPictureVisible(bool visible) {
    surface().setPictureVisible(m_image2, visible);
}

void Form4::setBeamOnPictureVisible(bool visible) {
    surface().setPictureVisible(m_image3, visible);
}
