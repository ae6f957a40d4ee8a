#pragma once

#include <QImage>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>

// Driving the built program on a real X server (run under xvfb-run), as a user would: xdotool
// finds windows and clicks, ImageMagick's import looks at them.
namespace x_session {

// Runs a tool to its end and gives its standard output.
QString runTool(const QString& program, const QStringList& arguments, int timeoutMs = 15000);

// The X window of a shown top-level window of the program, by its title; waits for it.
QString shownWindow(const QString& title);
bool isShown(const QString& title);

// A click at the centre of a control, given in the window's client pixels.
void clickIn(const QString& window, const QRect& control);
void clickAt(const QString& window, const QPoint& point);

QImage capture(const QString& window);

// Starts the built program on the X server of DISPLAY.
void startProgram(QProcess& program, const QString& path);

} // namespace x_session
