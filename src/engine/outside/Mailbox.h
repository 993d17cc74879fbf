// Hands work to other threads, and their results back to the main thread.
#pragma once

#include <functional>
#include <memory>

class Mailbox {
    struct Shared;

public:
    /// What another thread keeps. It stays valid after the engine is gone; its posts are then dropped.
    class Sender {
    public:
        /// Runs `work` on the main thread at the start of the next tick. A `Callback` may travel inside
        /// `work`, but only the main thread may test or call it.
        void Post(std::function<void()> work) const;
        /// The engine is gone, so long work can give up.
        bool Closed() const;

    private:
        friend class Mailbox;
        std::shared_ptr<Shared> shared;
    };

    Mailbox();
    ~Mailbox();

    Sender MakeSender() const;
    /// Runs `work` on a thread of its own, which the exit does not wait for.
    void RunInBackground(std::function<void(const Sender&)> work);

    /// Returns once no background thread is left, which also makes the process safe to fork.
    void WaitForWork();
    void Deliver();

private:
    struct Workers;
    std::shared_ptr<Shared> shared;
    std::unique_ptr<Workers> workers;
};
