#pragma once

// Seconds since local midnight, in single precision: the clock the paced delay reads.
class SecondsClock {
public:
    virtual ~SecondsClock() = default;
    virtual float seconds() = 0;
};

class SystemSecondsClock final : public SecondsClock {
public:
    float seconds() override;
};
