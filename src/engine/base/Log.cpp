/*
 * Sends each message to the sink if one is set, otherwise to standard error. One mutex guards the
 * switch, the sink and the writing, so messages from different threads take turns.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <mutex>

namespace {

struct Output {
    std::mutex mutex;
    Log::Sink sink;
    bool enabled = true;
};

// Never destroyed: a request that the exit did not wait for may still log.
Output& TheOutput() {
    static Output& output = *new Output;
    return output;
}

}  // namespace

void Log::Write(Level level, std::string_view message) {
    Output& output = TheOutput();
    const std::scoped_lock lock(output.mutex);
    if (!output.enabled) return;
    // The sink runs with the mutex held, so it must not call back into Log: the mutex is not
    // recursive.
    if (output.sink) return output.sink(level, message);
    constexpr const char* kLabels[] = {"info", "warning", "error"};
    // The length is passed along because a string_view need not end in a null character.
    std::fprintf(stderr, "[%s] %.*s\n", kLabels[int(level)], int(message.size()), message.data());
}

void Log::SetEnabled(bool enabled) {
    const std::scoped_lock lock(TheOutput().mutex);
    TheOutput().enabled = enabled;
}

void Log::SetSink(Sink sink) {
    const std::scoped_lock lock(TheOutput().mutex);
    TheOutput().sink = std::move(sink);
}
