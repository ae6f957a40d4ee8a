// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "controls.h"
#include "form1_controls.h"
#include "form1_model.h"
#include "form_window.h"
#include "free_motion_figure.h"
#include "laser_sequence.h"
#include "paced_delay.h"
#include "random_source.h"
#include "surface_widget.h"
#include "window_services.h"

// The level-diagram window: the drawing surface with the three-level diagram and the
// free-motion figure, the explanation text, the speed and point-count scroll bars, the
// laser, start/stop and exit buttons and the badge picture.
class Form1 : public FormWindow, public Form1Controls {
    Q_OBJECT
public:
    explicit Form1(const WindowServices& services);

    // Loads the model's starting values; the widgets are already complete after the constructor.
    void Form_Load() override;

    Form1Model& model() { return m_model; }
    RasterSurface& surface() { return m_picture1->surface(); }
    PacedDelay& delay() { return m_delay; }
    LaserSequence& laserSequence() { return m_laserSequence; }
    FreeMotionFigure& figure() { return m_figure; }

    CommandButton* command1() const { return m_command1; }
    CommandButton* command2() const { return m_command2; }
    CommandButton* command3() const { return m_command3; }
    ScrollBarControl* hScroll1() const { return m_hScroll1; }
    ScrollBarControl* hScroll2() const { return m_hScroll2; }
    SurfaceWidget* picture1() const { return m_picture1; }
    ImageControl* image1() const { return m_image1; }
    LabelControl* label1() const { return m_label1; }
    LabelControl* label2() const { return m_label2; }
    LabelControl* label3() const { return m_label3; }
    LabelControl* label4() const { return m_label4; }

    // Form1Controls
    std::int16_t speedValue() const override;
    // A changed value comes back through HScroll1_Change, which updates the speed label.
    void setSpeedValue(std::int16_t value) override;
    std::int16_t pointCountValue() const override;
    void setExplanationText(const QString& text) override;
    void setStartStopText(const QString& text) override;

private:
    void Command1_Click();
    void Form_Click();
    void HScroll1_Change();
    void HScroll2_Change();
    void Image1_Click();

    // The clock and the nesting count are used by reference in the members below, so they must
    // outlive the window.
    WindowServices m_services;
    // Declared before m_laserSequence and m_figure because both bind to its state while they are
    // constructed.
    Form1Model m_model;
    CommandButton* m_command3;
    ScrollBarControl* m_hScroll2;
    ScrollBarControl* m_hScroll1;
    // Has to precede the two drawing members, whose initialisers call surface() on it.
    SurfaceWidget* m_picture1;
    CommandButton* m_command2;
    CommandButton* m_command1;
    ImageControl* m_image1;
    LabelControl* m_label4;
    LabelControl* m_label3;
    LabelControl* m_label2;
    LabelControl* m_label1;
    // One delay serves both the laser sequence and the figure, so the speed bar paces both.
    PacedDelay m_delay;
    // Used by the figure, which reseeds it from the clock at each picture click that gets past the
    // nesting check.
    LinearRandomSource m_random;
    // Holds references to the state, surface, delay and this window, so it stays below them.
    LaserSequence m_laserSequence;
    FreeMotionFigure m_figure;
};
