// SPDX-License-Identifier: GPL-2.0-or-later
#include "window_manager.h"

#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

WindowManager::WindowManager(SecondsClock& clock, EventPump& pump, RunNesting& nesting)
    : m_services{*this, clock, pump, nesting} {}

WindowManager::~WindowManager() = default;

WindowManager::Slot& WindowManager::slot(FormId id) {
    return m_slots.at(std::size_t(id));
}
const WindowManager::Slot& WindowManager::slot(FormId id) const {
    return m_slots.at(std::size_t(id));
}

void WindowManager::setFactory(FormId id, Factory factory) {
    slot(id).factory = std::move(factory);
}

FormWindow* WindowManager::existing(FormId id) const {
    return slot(id).window.get();
}

void WindowManager::showForm(FormId id) {
    Slot& target = slot(id);
    if (!target.window) {
        if (!target.factory)
            return;
        target.window = target.factory(m_services);
        target.window->Form_Load();
    }
    target.window->show();
    raiseWindow(target.window.get());
    target.window->activateWindow();
    // The about window stays in front of the windows the user moves between, until its own
    // background is clicked.
    FormWindow* about = existing(FormId::Form3);
    if (id != FormId::Form3 && about && about->isVisible())
        raiseWindow(about);
}

void WindowManager::raiseWindow(FormWindow* window) {
    // Without a window system (headless runs) there is nothing to stack.
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        window->raise();
}

void WindowManager::hideForm(FormId id) {
    if (FormWindow* window = existing(id))
        window->hide();
}

void WindowManager::endProgram() {
    if (m_end) {
        m_end();
        return;
    }
    // Loops may still run inside click handlers, in hidden windows too; nothing can unwind
    // them in order, so the process ends here and now.
    std::fflush(nullptr);
    std::_Exit(0);
}
