#pragma once

#include <stdexcept>
#include <string>

// A failure that ends the start of a station (or the opening of a kiosk file).
// Its text says what failed, which file and, where it applies, at which item.
class Failure : public std::runtime_error {
public:
    explicit Failure(const std::string& message) : std::runtime_error(message) {}
};
