#include "controls.h"

#include "control_font.h"
#include "twips.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <future>
#include <iterator>
#include <map>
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

namespace {
QImage decodePicture(const QString& resourcePath) {
    QImage image(resourcePath);
    if (image.isNull())
        qWarning("picture %s is missing from the program", qPrintable(resourcePath));
    return image.convertToFormat(QImage::Format_RGB32);
}

// A few threads suffice: the main thread has other work meanwhile (the fonts), and each
// thread more costs its start and competes for the memory the pictures are decoded into.
constexpr std::size_t kDecodingThreads = 4;

struct PictureAhead {
    std::shared_future<std::vector<QImage>> batch;
    std::size_t index;
};

// Used on the main thread only; the threads see nothing but their own paths.
std::map<QString, PictureAhead>& picturesAhead() {
    static std::map<QString, PictureAhead> pictures;
    return pictures;
}
} // namespace

QImage loadPicture(const QString& resourcePath) {
    auto& ahead = picturesAhead();
    const auto it = ahead.find(resourcePath);
    if (it == ahead.end())
        return decodePicture(resourcePath);
    QImage picture = it->second.batch.get().at(it->second.index);
    ahead.erase(it);
    return picture;
}

void decodePicturesAhead(const std::vector<QString>& resourcePaths) {
    auto& ahead = picturesAhead();
    std::vector<QString> fresh;
    for (const QString& path : resourcePaths) {
        if (ahead.find(path) == ahead.end() && std::find(fresh.begin(), fresh.end(), path) == fresh.end())
            fresh.push_back(path);
    }
    const std::size_t threads = std::min(fresh.size(), kDecodingThreads);
    for (std::size_t thread = 0; thread < threads; ++thread) {
        std::vector<QString> share;
        for (std::size_t i = thread; i < fresh.size(); i += threads)
            share.push_back(fresh[i]);
        const auto batch = std::async(std::launch::async, [share] {
                               std::vector<QImage> pictures;
                               for (const QString& path : share)
                                   pictures.push_back(decodePicture(path));
                               return pictures;
                           }).share();
        for (std::size_t i = 0; i < share.size(); ++i)
            ahead.emplace(share[i], PictureAhead{batch, i});
    }
}
