// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "navigator.h"

#include <QString>
#include <QStringList>

// Records what a window asks of the window manager, in order: "show Form2", "hide Form1", "end".
class FakeNavigator : public Navigator {
public:
    void showForm(FormId id) override { calls << QStringLiteral("show ") + name(id); }
    void hideForm(FormId id) override { calls << QStringLiteral("hide ") + name(id); }
    void endProgram() override { calls << QStringLiteral("end"); }

    static QString name(FormId id) { return QStringLiteral("Form%1").arg(int(id) + 1); }

    QStringList calls;
};
