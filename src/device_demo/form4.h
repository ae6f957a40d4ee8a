// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "controls.h"
#include "form4_controls.h"
#include "form4_model.h"
#include "form_window.h"
#include "surface_widget.h"
#include "window_services.h"

// The demonstration window: the black drawing surface with the two device pictures and the
// emission pulse, the title and explanation labels, the speed scroll bar with its label,
// the laser, start/stop, beam and exit buttons and the badge picture.
class Form4 : public FormWindow, public Form4Controls {
    Q_OBJECT
public:
    explicit Form4(const WindowServices& services);

    void Form_Load() override;

    Form4Model& model() { return m_model; }
    RasterSurface& surface() { return m_picture1->surface(); }

    CommandButton* command1() const { return m_command1; }
    CommandButton* command2() const { return m_command2; }
    CommandButton* command3() const { return m_command3; }
    CommandButton* command4() const { return m_command4; }
    ScrollBarControl* hScroll1() const { return m_hScroll1; }
    SurfaceWidget* picture1() const { return m_picture1; }
    ImageControl* image1() const { return m_image1; }
    LabelControl* label1() const { return m_label1; }
    LabelControl* label2() const { return m_label2; }
    LabelControl* label3() const { return m_label3; }
    LabelControl* label4() const { return m_label4; }
    // The device pictures, as pictures of the drawing surface.
    int image2() const { return m_image2; }
    int image3() const { return m_image3; }

    // Form4Controls
    std::int16_t speedValue() const override;
    void setSpeedLabelText(const QString& text) override;
    void setStartStopText(const QString& text) override;
    QString beamButtonText() const override;
    void setBeamButtonText(const QString& text) override;
    void setExplanationText(const QString& text) override;
    void setBeamOffPictureVisible(bool visible) override;
    void setBeamOnPictureVisible(bool visible) override;

private:
    CommandButton* m_command4;
    ScrollBarControl* m_hScroll1;
    CommandButton* m_command1;
    CommandButton* m_command3;
    CommandButton* m_command2;
    SurfaceWidget* m_picture1;
    LabelControl* m_label2;
    LabelControl* m_label1;
    ImageControl* m_image1;
    LabelControl* m_label4;
    LabelControl* m_label3;
    int m_image2;
    int m_image3;
    Form4Model m_model;
};
