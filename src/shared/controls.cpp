#include "controls.h"

#include "control_font.h"
#include "twips.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>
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

CommandButton::CommandButton(const QString& text, double pointSize, QWidget* parent) : QPushButton(text, parent) {
    setFont(controlFont(pointSize));
    setFocusPolicy(Qt::StrongFocus);
    setAutoDefault(false);
}

void CommandButton::setGraphicalColour(ColourValue colour) {
    QPalette palette = this->palette();
    palette.setColor(QPalette::Button, colours::toQColor(colour));
    setPalette(palette);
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
    // The style centres the caption in the painter's font; the text can change at any time
    // (start/stop, beam on/off), so the fit is taken afresh on every paint.
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QFont caption = captionFont();
    painter.setFont(caption);
    option.fontMetrics = QFontMetrics(caption);
    painter.drawControl(QStyle::CE_PushButton, option);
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
    : QWidget(parent), m_picture(picture) {
    setGeometry(QRect(twips::point(leftTwips, topTwips), picture.size()));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ImageControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, m_picture);
}

void ImageControl::mousePressEvent(QMouseEvent* event) {
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void ImageControl::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click)
        emit clicked();
}

QImage loadPicture(const QString& resourcePath) {
    QImage image(resourcePath);
    if (image.isNull())
        qWarning("picture %s is missing from the program", qPrintable(resourcePath));
    return image.convertToFormat(QImage::Format_RGB32);
}
