// A fault in something the game was given: an option, an asset or a level file.
#pragma once

#include <stdexcept>
#include <string>

/// The programs print `what()` as their one line and exit with `kExitStatus`.
class InputError : public std::runtime_error {
public:
    static constexpr int kExitStatus = 2;

    InputError(const std::string& file, const std::string& fault) : runtime_error(file + ": " + fault) {}
    InputError(const std::string& file, int line, const std::string& fault)
        : InputError(file + ":" + std::to_string(line), fault) {}
};
