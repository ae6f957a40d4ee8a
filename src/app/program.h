#pragma once

#include "window_manager.h"

// Registers every window with the window manager.
void registerWindows(WindowManager& manager);

// The window the program opens with.
constexpr FormId kStartWindow = FormId::Form2;
