// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "form_window.h"
#include "navigator.h"
#include "window_services.h"

#include <array>
#include <functional>
#include <memory>

// Creates each window at its first show and runs its Load before it becomes visible;
// afterwards it only shows and hides it. No window is ever destroyed before the program ends.
class WindowManager : public Navigator {
public:
    using Factory = std::function<std::unique_ptr<FormWindow>(const WindowServices&)>;

    WindowManager(SecondsClock& clock, EventPump& pump, RunNesting& nesting);
    ~WindowManager() override;

    void setFactory(FormId id, Factory factory);

    void showForm(FormId id) override;
    void hideForm(FormId id) override;
    void endProgram() override;

    // The window if it has been created, else null.
    FormWindow* existing(FormId id) const;
    // Replaces ending the process, for tests that must go on after the end button.
    void setEndHandler(std::function<void()> handler) { m_end = std::move(handler); }

private:
    struct Slot {
        Factory factory;
        std::unique_ptr<FormWindow> window;
    };
    Slot& slot(FormId id);
    static void raiseWindow(FormWindow* window);
    const Slot& slot(FormId id) const;

    WindowServices m_services;
    std::array<Slot, 4> m_slots;
    std::function<void()> m_end;
};
