// An open file of the system's, closed with its owner.
#pragma once

#include <unistd.h>

#include <utility>

/// Owns what `open` returned. -1, as a failed `open` returns, holds nothing.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int number) : number(number) {}
    Descriptor(Descriptor&& other) noexcept : number(std::exchange(other.number, -1)) {}
    /// What was held before is closed.
    Descriptor& operator=(Descriptor other) noexcept {
        std::swap(number, other.number);
        return *this;
    }
    ~Descriptor() {
        if (number >= 0) close(number);
    }

    int Get() const { return number; }
    explicit operator bool() const { return number >= 0; }

private:
    int number = -1;
};
