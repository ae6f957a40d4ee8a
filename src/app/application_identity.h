// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

// The name of the installed desktop entry, without ".desktop".
inline constexpr char kDesktopFileName[] = "ruby_laser";

// Gives every window the program's icon, and names its desktop entry so that task bars and
// switchers find the entry's name and icon: on X11 through the window properties, on Wayland,
// where a window carries no icon of its own, through the application id.
void setApplicationIdentity();
