// A local date and time in writing, as "2031-04-09T17:05:00".
#pragma once

#include <fmt/format.h>

#include <chrono>
#include <string_view>

/// Holds its own letters, so making one allocates nothing.
class DateText {
public:
    explicit DateText(std::chrono::local_time<std::chrono::microseconds> moment) {
        const auto day = std::chrono::floor<std::chrono::days>(moment);
        const std::chrono::year_month_day date(day);
        const std::chrono::hh_mm_ss time(moment - day);
        fmt::format_to(std::back_inserter(letters), "{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", int(date.year()),
                       unsigned(date.month()), unsigned(date.day()), time.hours().count(),
                       time.minutes().count(), time.seconds().count());
    }

    std::string_view View() const { return {letters.data(), letters.size()}; }

private:
    fmt::memory_buffer letters;
};
