// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "recording_surface.h"

#include <functional>

// A recording surface that lets a test look at the window at the moment of each clear.
class ProbeSurface : public RecordingSurface {
public:
    using RecordingSurface::RecordingSurface;
    std::function<void()> onClear;

protected:
    void paintClear() override {
        if (onClear)
            onClear();
        RecordingSurface::paintClear();
    }
};
