// Moments of the device's clock in the store, as the decimal count of 100 ns ticks since the year 1.
#pragma once

#include <string_view>

#include "engine/outside/Device.h"

namespace TimeStamp {

std::string Text(Device::LocalTime moment);
void StoreNow(std::string_view key);
/// A stamp that is absent or no moment at all reads as the year 1: long ago.
Device::LocalTime Read(std::string_view key);
/// Negative when the clock has been set back.
double SecondsSince(std::string_view key);
/// "00:03:20", and from one day on "1.00:03:20".
std::string Countdown(int seconds);

}  // namespace TimeStamp
