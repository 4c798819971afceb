#pragma once

#include <cstdint>

// A 32-bit millisecond tick counter that wraps modulo 2^32.
class TickCounter {
public:
    virtual ~TickCounter() = default;
    virtual std::uint32_t ticks() const = 0;
};

// Milliseconds of the steady clock.
class SystemTickCounter : public TickCounter {
public:
    std::uint32_t ticks() const override;
};

// A counter that tests set and advance by hand.
class ManualTickCounter : public TickCounter {
public:
    explicit ManualTickCounter(std::uint32_t start = 0) : now_(start) {}
    std::uint32_t ticks() const override { return now_; }
    void set(std::uint32_t value) { now_ = value; }
    void advance(std::uint32_t ms) { now_ += ms; }

private:
    std::uint32_t now_;
};
