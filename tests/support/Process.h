// Another program, run beside a test.
#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/TemporaryFolder.h"

class Process {
public:
    /// A program that this build has made, as "playtest".
    static std::string Built(std::string_view name);

    /// Starts it; a name without a slash is looked for on the path.
    explicit Process(std::vector<std::string> command);
    /// Ends it if it is still running.
    ~Process();

    void Send(std::string_view input);
    void Signal(int number) const;
    /// Closes its input and waits for its end. The exit status, or minus the signal that killed it.
    int Wait();

    /// What it has written so far.
    std::string Output() const;
    std::string Errors() const;

private:
    TemporaryFolder captured;
    pid_t id = 0;
    int input = -1;
    std::optional<int> status;
};

/// Waits in real time for something that another process or thread does; false if it never comes.
[[nodiscard]] bool Eventually(const std::function<bool()>& condition);
