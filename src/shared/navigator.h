// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

// The windows of the program, as the window manager knows them.
enum class FormId { Form1, Form2, Form3, Form4 };

// What a window may ask of the window manager: the windows meet only through it.
// The first show of a window creates it and runs its Load before it becomes visible.
class Navigator {
public:
    virtual ~Navigator() = default;
    virtual void showForm(FormId id) = 0;
    virtual void hideForm(FormId id) = 0;
    virtual void endProgram() = 0;
};
