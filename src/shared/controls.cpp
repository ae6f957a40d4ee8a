#include "controls.h"

#include "bevel.h"
#include "control_font.h"
#include "twips.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>
#include <iterator>
#include <vector>

namespace {
// A dotted rectangle in the text colour, shown while the control has the focus and the
// keyboard has been used in its window, as the style shows the focus on its buttons. The
// style's own focus rectangle tints the whole area, which would hide a graphical button's
// colour.
void drawFocusMark(QWidget* control, QPainter& painter, const QRect& area) {
    if (!control->hasFocus() || !control->window()->testAttribute(Qt::WA_KeyboardFocusChange))
        return;
    QPen dots(control->palette().color(QPalette::ButtonText), 1, Qt::CustomDashLine);
    dots.setDashPattern({1.0, 1.0});
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(dots);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(area.adjusted(0, 0, -1, -1));
    painter.restore();
}
} // namespace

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
    painter.fillRect(outer, *m_graphicalColour);
    const QColor light = shades.color(QPalette::Light);
    const QColor shadow = shades.color(QPalette::Shadow);
    const QColor dark = shades.color(QPalette::Dark);
    const QColor midlight = shades.color(QPalette::Midlight);
    drawBevelRing(painter, outer, down ? shadow : light, down ? light : shadow);
    drawBevelRing(painter, outer.adjusted(1, 1, -1, -1), down ? dark : midlight, down ? midlight : dark);
    // Held down, the caption moves with the face, one pixel right and down.
    painter.setFont(caption);
    painter.setPen(shades.color(QPalette::ButtonText));
    painter.drawText(down ? outer.translated(1, 1) : outer, Qt::AlignCenter | Qt::TextShowMnemonic, text());
    drawFocusMark(this, painter, outer.adjusted(4, 4, -4, -4));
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
    // that the bar takes the arrow keys.
    QPainter painter(this);
    drawFocusMark(this, painter, rect().adjusted(2, 2, -2, -2));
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
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ImageControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, m_picture);
}

QImage loadPicture(const QString& resourcePath) {
    QImage image(resourcePath);
    if (image.isNull())
        qWarning("picture %s is missing from the program", qPrintable(resourcePath));
    return image.convertToFormat(QImage::Format_RGB32);
}
