// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

// The measurement of the start-up runs the program's start in a fresh process: this binary
// again, with this flag and the file descriptor to report on. Its yardstick is an empty
// window of the main window's size, started the same way.
inline constexpr const char* kStartupChildFlag = "--startup-child";
inline constexpr const char* kEmptyWindowChildFlag = "--empty-window-child";

int runStartupChild(int argc, char** argv, int reportFd);
int runEmptyWindowChild(int argc, char** argv, int reportFd);
