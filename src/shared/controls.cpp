// SPDX-License-Identifier: GPL-2.0-or-later
#include "controls.h"

#include "bevel.h"
#include "control_font.h"
#include "focus_mark.h"
#include "twips.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QtMath>
#include <algorithm>
#include <iterator>
#include <vector>

void placeControl(QWidget* control, int left, int top, int width, int height) {
    control->setGeometry(twips::rect(left, top, width, height));
}

void stackFrontToBack(std::initializer_list<QWidget*> frontMostFirst) {
    const std::vector<QWidget*> order(frontMostFirst);
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        (*it)->raise();
}

void chainTabOrder(std::initializer_list<QWidget*> order) {
    QWidget* previous = nullptr;
    for (QWidget* widget : order) {
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

void nameControls(std::initializer_list<std::pair<QWidget*, const char*>> controls) {
    for (const auto& [control, name] : controls)
        control->setObjectName(QString::fromLatin1(name));
}

CommandButton::CommandButton(const QString& text, double pointSize, QWidget* parent) : QPushButton(text, parent) {
    setFont(controlFont(pointSize));
    setFocusPolicy(Qt::StrongFocus);
    setAutoDefault(false);
}

void CommandButton::setGraphicalColour(ColourValue colour) {
    m_graphicalColour = colours::toQColor(colour);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Button, *m_graphicalColour);
    setPalette(palette);
    update();
}

QRect CommandButton::captionArea() const {
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
}

QFont CommandButton::captionFont() const {
    return condensedToFit(font(), text(), captionArea().width() - 2 * kCaptionMargin);
}

void CommandButton::paintEvent(QPaintEvent*) {
    // The text can change at any time (start/stop, beam on/off), so the caption's fit is
    // taken afresh on every paint.
    const QFont caption = captionFont();
    if (!m_graphicalColour) {
        // The style centres the caption in the painter's font.
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        painter.setFont(caption);
        option.fontMetrics = QFontMetrics(caption);
        painter.drawControl(QStyle::CE_PushButton, option);
        return;
    }
    // The widget style paints its own face (a gradient in most styles), which would never
    // show the button's colour: a graphical button paints itself.
    QPainter painter(this);
    const QRect outer = rect();
    const QPalette& shades = palette();
    const bool down = isDown();
    const QColor light = shades.color(QPalette::Light);
    const QColor shadow = shades.color(QPalette::Shadow);
    const QColor dark = shades.color(QPalette::Dark);
    const QColor midlight = shades.color(QPalette::Midlight);
    // The bevel and the face lie on whole device pixels: at a ratio such as 1.5 a line one
    // pixel wide would fall between device pixels, and the face would show beyond the bevel.
    painter.save();
    const DevicePixelArea device = switchToDevicePixels(painter, outer);
    const int ring = device.pixelWidth;
    drawBevelRing(painter, device.rect, down ? shadow : light, down ? light : shadow, ring);
    drawBevelRing(painter, device.rect.adjusted(ring, ring, -ring, -ring), down ? dark : midlight,
                  down ? midlight : dark, ring);
    const QRect face = device.rect.adjusted(2 * ring, 2 * ring, -2 * ring, -2 * ring);
    painter.fillRect(face, *m_graphicalColour);
    // The style's focus outline, as on the plain buttons, but inside the bevel, which it would
    // otherwise hide, and over the face's edge, so that the colour still shows inside it.
    if (showsFocusMark(this))
        drawFocusOutline(painter, QRectF(face), ring, 2.0 * ring, focusMarkColour(this));
    painter.restore();
    // Held down, the caption moves with the face, one pixel right and down.
    painter.setFont(caption);
    painter.setPen(shades.color(QPalette::ButtonText));
    painter.drawText(down ? outer.translated(1, 1) : outer, Qt::AlignCenter | Qt::TextShowMnemonic, text());
}

void CommandButton::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

ScrollBarControl::ScrollBarControl(int minimum, int maximum, int value, int arrowStep, int trackStep, QWidget* parent)
    : QScrollBar(Qt::Horizontal, parent) {
    setRange(minimum, maximum);
    setSingleStep(arrowStep);
    setPageStep(trackStep);
    setValue(value);
    setFocusPolicy(Qt::StrongFocus);
    // The bar's own menu (Scroll here, Left edge, ...) belongs to no window of the program, and
    // while it is open the animations stand still and the next click only closes it.
    setContextMenuPolicy(Qt::NoContextMenu);
}

void ScrollBarControl::keyPressEvent(QKeyEvent* event) {
    // A horizontal QScrollBar inverts its controls, so that Left would add a step; the wheel
    // relies on that inversion, the arrow keys must not.
    if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right) {
        const bool towardsMaximum = (event->key() == Qt::Key_Right) != isRightToLeft();
        triggerAction(towardsMaximum ? SliderSingleStepAdd : SliderSingleStepSub);
        event->accept();
        return;
    }
    QScrollBar::keyPressEvent(event);
}

void ScrollBarControl::paintEvent(QPaintEvent* event) {
    QScrollBar::paintEvent(event);
    // The style draws no focus mark on a scroll bar; without one a keyboard user cannot tell
    // that the bar takes the arrow keys. The outline runs along its edge, as round a button.
    QPainter painter(this);
    paintFocusMark(this, painter, rect());
}

LabelControl::LabelControl(const QString& text, double pointSize, QWidget* parent) : QLabel(text, parent) {
    setFont(controlFont(pointSize));
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFocusPolicy(Qt::NoFocus);
    setTextFormat(Qt::PlainText);
}

void LabelControl::setTextColour(ColourValue colour) {
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, colours::toQColor(colour));
    setPalette(palette);
}

void LabelControl::mousePressEvent(QMouseEvent* event) {
    event->accept();
}
void LabelControl::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
}

ImageControl::ImageControl(const QImage& picture, int leftTwips, int topTwips, QWidget* parent)
    : ClickableWidget(parent), m_picture(picture) {
    setGeometry(QRect(twips::point(leftTwips, topTwips), picture.size()));
    setFocusPolicy(Qt::NoFocus);
}

void ImageControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // One pixel of the picture is one pixel of the window: scaled to the display's ratio, and
    // smoothly where the ratio is not whole, as a whole ratio copies each pixel exactly.
    const qreal ratio = devicePixelRatioF();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, ratio != qFloor(ratio));
    painter.drawImage(QRect(QPoint(0, 0), m_picture.size()), m_picture);
}

QImage loadPicture(const QString& resourcePath) {
    QImage image(resourcePath);
    if (image.isNull())
        qWarning("picture %s is missing from the program", qPrintable(resourcePath));
    return image.convertToFormat(QImage::Format_RGB32);
}
