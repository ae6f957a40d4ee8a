// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

// Pseudo-random numbers uniform in [0, 1), in single precision, reseeded from the seconds clock.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void reseed(float seed) = 0;
    virtual float next() = 0;
};

// A 24-bit linear congruential generator: every value is a multiple of 2^-24, so each one
// converts to single precision exactly and stays below 1.
class LinearRandomSource final : public RandomSource {
public:
    void reseed(float seed) override;
    float next() override;

private:
    unsigned m_state = 0x50000u;
};
