/*
 * Writes moments as decimal ticks and reads them back, turning whatever it cannot use into the
 * first day of year 1. SecondsSince builds on Read, so an absent stamp counts as a very long wait.
 */
#include "meta/TimeStamp.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/store/Store.h"

namespace {

using namespace std::chrono;
using Ticks = duration<int64_t, std::ratio<1, 10'000'000>>;

constexpr local_days kYearOne{year(1) / January / 1};
// The first tick past the year 9999, and so itself out of range.
constexpr Ticks kLatest = local_days{year(10000) / January / 1} - kYearOne;

}  // namespace

std::string TimeStamp::Text(Device::LocalTime moment) {
    return std::to_string(Ticks(moment - kYearOne).count());
}

void TimeStamp::StoreNow(std::string_view key) {
    Store::SetString(key, Text(Device::Current().Now()));
}

Device::LocalTime TimeStamp::Read(std::string_view key) {
    const std::string text = Store::GetString(key);
    int64_t ticks = 0;
    const char* end = text.data() + text.size();
    // The whole text must be a number. An empty or overflowing one leaves `ticks` at 0.
    if (std::from_chars(text.data(), end, ticks).ptr != end || ticks < 0 || ticks >= kLatest.count())
        ticks = 0;
    // Ten ticks make a microsecond; the rest is dropped.
    return kYearOne + floor<microseconds>(Ticks(ticks));
}

double TimeStamp::SecondsSince(std::string_view key) {
    return duration<double>(Device::Current().Now() - Read(key)).count();
}

std::string TimeStamp::Countdown(int seconds) {
    constexpr int kMinute = 60, kHour = 60 * kMinute, kDay = 24 * kHour;
    // 93784 seconds give "02:03:04" here and "1.02:03:04" below.
    const std::string clock = fmt::format("{:02}:{:02}:{:02}", seconds % kDay / kHour,
                                          seconds % kHour / kMinute, seconds % kMinute);
    return seconds < kDay ? clock : fmt::format("{}.{}", seconds / kDay, clock);
}
