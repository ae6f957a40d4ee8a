// SPDX-License-Identifier: GPL-2.0-or-later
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

// The built program started on the X server of DISPLAY, killed if a test leaves it running.
class ProgramProcess {
public:
    explicit ProgramProcess(const QString& path);
    ~ProgramProcess();
    ProgramProcess(const ProgramProcess&) = delete;
    ProgramProcess& operator=(const ProgramProcess&) = delete;
    QProcess& process() { return m_process; }

private:
    QProcess m_process;
};

} // namespace x_session
