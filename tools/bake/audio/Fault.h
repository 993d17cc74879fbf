// What is wrong with a source file, and where.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string_view>

#include <fmt/format.h>

class Fault : public std::runtime_error {
public:
    Fault(const std::filesystem::path& file, size_t line, std::string_view what)
        : std::runtime_error(fmt::format("{}:{}: {}", file.string(), line, what)) {}
};
