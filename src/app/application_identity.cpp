// SPDX-License-Identifier: GPL-2.0-or-later
#include "application_identity.h"

#include <QGuiApplication>
#include <QIcon>

// Builds one icon from three picture sizes and sets it, together with the desktop entry's name,
// for the whole application.
void setApplicationIdentity() {
    QIcon icon;
    for (const int size : {48, 128, 256})
        icon.addFile(QStringLiteral(":/icons/ruby_laser-%1.png").arg(size), QSize(size, size));
    QGuiApplication::setWindowIcon(icon);
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopFileName));
}
