// How much this process has read, to tell that a file was not read whole.
#pragma once

#include <fstream>
#include <stdexcept>
#include <string>

/// What the reads of every thread have brought so far, from files, pipes and sockets alike.
inline size_t BytesRead() {
    std::ifstream counts("/proc/self/io");
    for (std::string name; counts >> name;) {
        size_t count = 0;
        counts >> count;
        if (name == "rchar:") return count;
    }
    throw std::runtime_error("/proc/self/io does not say what was read");
}
