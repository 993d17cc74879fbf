// A vector for what a subsystem handles in a tick. It starts with room enough, so that play does not grow it.
#pragma once

#include <cstddef>
#include <vector>

template <class T>
struct WorkList : std::vector<T> {
    static constexpr size_t kRoom = 512;

    WorkList() { this->reserve(kRoom); }
};
