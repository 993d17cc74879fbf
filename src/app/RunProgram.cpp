/*
 * Runs a program's body and turns a `std::exception` that escapes it into a message and an exit
 * status.
 */
#include "app/RunProgram.h"

#include <cstdlib>

#include <fmt/format.h>
#include "engine/base/InputError.h"

int RunProgram(int argc, char** argv, const std::function<int(std::vector<std::string>)>& body) {
    try {
        // With an `argc` of 0 both ends are `argv`, so the list is empty.
        return body({argv + std::min(argc, 1), argv + argc});
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return dynamic_cast<const InputError*>(&error) ? InputError::kExitStatus : EXIT_FAILURE;
    }
}
