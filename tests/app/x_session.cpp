// SPDX-License-Identifier: GPL-2.0-or-later
#include "x_session.h"

#include <QProcessEnvironment>

namespace x_session {

// An empty result can mean a timeout, a tool that could not start, or a tool that printed nothing.
QString runTool(const QString& program, const QStringList& arguments, int timeoutMs) {
    QProcess tool;
    tool.start(program, arguments);
    if (!tool.waitForFinished(timeoutMs)) {
        tool.kill();
        // kill() only requests the end, so this waits until the process is really gone before its
        // QProcess is destroyed.
        tool.waitForFinished();
        qWarning("%s %s did not finish", qPrintable(program), qPrintable(arguments.join(' ')));
        return QString();
    }
    // A failing exit code only warns; whatever the tool printed is still returned.
    if (tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
        qWarning("%s %s failed: %s", qPrintable(program), qPrintable(arguments.join(' ')),
                 tool.readAllStandardError().constData());
    return QString::fromLocal8Bit(tool.readAllStandardOutput()).trimmed();
}

QString shownWindow(const QString& title) {
    // With --sync xdotool waits for a match, so runTool's 15 seconds are the limit. The title is a
    // regular expression, anchored to match whole.
    const QString found =
        runTool(QStringLiteral("xdotool"), {"search", "--sync", "--onlyvisible", "--name", "^" + title + "$"});
    return found.section('\n', 0, 0);
}

bool isShown(const QString& title) {
    // Without --sync, a window that is not there gives false instead of a wait.
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--name", "^" + title + "$"});
    tool.waitForFinished(5000);
    return !tool.readAllStandardOutput().trimmed().isEmpty();
}

void clickAt(const QString& window, const QPoint& point) {
    runTool(QStringLiteral("xdotool"),
            {"mousemove", "--window", window, QString::number(point.x()), QString::number(point.y()), "click", "1"});
}

void clickIn(const QString& window, const QRect& control) {
    // QRect::center() rounds down: a 100 by 20 control at (0, 0) is clicked at (49, 9).
    clickAt(window, control.center());
}

QImage capture(const QString& window) {
    QProcess import;
    import.start(QStringLiteral("import"), {"-window", window, "png:-"});
    import.waitForFinished(15000);
    // Output that is no PNG gives a null image.
    return QImage::fromData(import.readAllStandardOutput(), "PNG");
}

ProgramProcess::ProgramProcess(const QString& path) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Replaces any platform inherited from the test's own environment.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    m_process.setProcessEnvironment(environment);
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(path, QStringList());
}

ProgramProcess::~ProgramProcess() {
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished();
    }
}

} // namespace x_session
