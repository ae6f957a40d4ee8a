// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "navigator.h"

#include <QTest>

// The graphical laser buttons of Form1 and Form4, each up and held down: the rows of the tests
// that look at their face and bevel.
inline void addLaserButtonRows() {
    QTest::addColumn<int>("window");
    QTest::addColumn<bool>("down");
    QTest::newRow("Form1 up") << int(FormId::Form1) << false;
    QTest::newRow("Form1 pressed") << int(FormId::Form1) << true;
    QTest::newRow("Form4 up") << int(FormId::Form4) << false;
    QTest::newRow("Form4 pressed") << int(FormId::Form4) << true;
}
