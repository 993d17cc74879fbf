// A value as it stood at the end of the last two ticks, for drawing between them.
#pragma once

template <class T>
struct Captured {
    T before{}, now{};

    void Take(const T& value) {
        before = now;
        now = value;
    }
};
