/*
 * Runs a program with its input on a socket and its two output streams in files of a temporary
 * folder. The constructor spawns it, and `Wait` reaps it once and keeps the result in `status`,
 * which later calls consult. `Output` and `Errors` read the files anew at each call, so a test can
 * poll them through `Eventually` while the program runs.
 */
#include "support/Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "engine/assets/Assets.h"
#include "support/Files.h"

std::string Process::Built(std::string_view name) {
    return Assets::Folder().parent_path() / name;
}

Process::Process(std::vector<std::string> command) {
    // A socket rather than a pipe: sending to a program that has ended must not kill the test.
    int ends[2];
    // Both ends close on exec, so a program started later holds no copy that would keep this one's
    // input from ending. The duplicate made for standard input stays open.
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        throw std::system_error(errno, std::generic_category());
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, (captured.Path() / "out").c_str(),
                                     O_WRONLY | O_CREAT, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, (captured.Path() / "err").c_str(),
                                     O_WRONLY | O_CREAT, 0600);
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    const int error = posix_spawnp(&id, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    input = ends[0];
    if (error) throw std::system_error(error, std::generic_category(), command[0]);
}

Process::~Process() {
    Signal(SIGTERM);
    Wait();
}

void Process::Send(std::string_view text) {
    send(input, text.data(), text.size(), MSG_NOSIGNAL);
}

void Process::Signal(int number) const {
    // Once reaped, the id may belong to another process.
    if (!status) kill(id, number);
}

int Process::Wait() {
    if (!status) {
        // Must come before `waitpid`: a program that reads until its input ends would otherwise
        // never exit.
        close(input);
        int raw = 0;
        waitpid(id, &raw, 0);
        // Exit status 3 gives 3; death by SIGTERM, number 15, gives -15.
        status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -WTERMSIG(raw);
    }
    return *status;
}

std::string Process::Output() const {
    return ReadFile(captured.Path() / "out");
}

std::string Process::Errors() const {
    return ReadFile(captured.Path() / "err");
}

bool Eventually(const std::function<bool()>& condition) {
    using namespace std::chrono_literals;
    const auto giveUp = std::chrono::steady_clock::now() + 2min;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > giveUp) return false;
        std::this_thread::sleep_for(2ms);
    }
    return true;
}
