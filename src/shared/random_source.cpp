// SPDX-License-Identifier: GPL-2.0-or-later
#include "random_source.h"

#include <cstring>

namespace {
constexpr unsigned kMask = 0xFFFFFFu;
}

void LinearRandomSource::reseed(float seed) {
    unsigned bits = 0;
    std::memcpy(&bits, &seed, sizeof bits);
    // Fold the bits of the clock reading into the state, so that readings a tick apart differ.
    m_state = ((bits ^ (bits >> 8) ^ (bits >> 16) ^ (bits << 8)) & kMask) ^ (m_state & 0xFFu);
}

float LinearRandomSource::next() {
    m_state = (m_state * 1140671485u + 12820163u) & kMask;
    return float(m_state) / float(kMask + 1u);
}
