#include "platform/StopSignal.h"

#include <atomic>
#include <csignal>

namespace {

std::atomic<bool> raised = false;

}  // namespace

void StopSignal::Catch() {
    struct sigaction action {};
    action.sa_handler = [](int) { raised = true; };
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    // A reader or a server that goes away is an error to report, not a reason to die unsaved.
    std::signal(SIGPIPE, SIG_IGN);
}

bool StopSignal::Raised() {
    return raised;
}
