#pragma once

// The measurement of the start-up runs the program's start in a fresh process: this binary
// again, with this flag and the file descriptor to report on.
inline constexpr const char* kStartupChildFlag = "--startup-child";

int runStartupChild(int argc, char** argv, int reportFd);
