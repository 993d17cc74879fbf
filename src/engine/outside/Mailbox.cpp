/*
 * Carries work from other threads to the one that calls `Deliver`. Senders and the mailbox share a
 * locked queue, which outlives the mailbox for as long as a sender holds it. Background threads
 * get a sender to post their results with.
 */
#include "engine/outside/Mailbox.h"

#include <atomic>
#include <list>
#include <mutex>
#include <thread>
#include <vector>

struct Mailbox::Shared {
    std::mutex mutex;
    std::vector<std::function<void()>> posted;
    std::atomic<bool> closed = false;
};

struct Mailbox::Workers {
    struct Worker {
        std::thread thread;
        // Shared with the thread, which sets it as its last act.
        std::shared_ptr<std::atomic<bool>> done;
    };
    std::list<Worker> running;
};

void Mailbox::Sender::Post(std::function<void()> work) const {
    const std::scoped_lock lock(shared->mutex);
    // Checked under the lock, so nothing can be queued after the destructor has emptied the list.
    if (!shared->closed) shared->posted.push_back(std::move(work));
}

bool Mailbox::Sender::Closed() const {
    return shared->closed;
}

Mailbox::Mailbox() : shared(std::make_shared<Shared>()), workers(std::make_unique<Workers>()) {}

Mailbox::~Mailbox() {
    const std::scoped_lock lock(shared->mutex);
    shared->closed = true;
    shared->posted.clear();
    // Destroying a joinable thread would end the program. A detached one runs on with its own
    // sender, whose posts are now dropped.
    for (auto& worker : workers->running) worker.thread.detach();
}

Mailbox::Sender Mailbox::MakeSender() const {
    Sender sender;
    sender.shared = shared;
    return sender;
}

void Mailbox::RunInBackground(std::function<void(const Sender&)> work) {
    auto done = std::make_shared<std::atomic<bool>>(false);
    std::thread thread([work = std::move(work), sender = MakeSender(), done] {
        work(sender);
        *done = true;
    });
    workers->running.push_back({std::move(thread), std::move(done)});
}

// Waits for the threads only; what they posted stays queued until `Deliver`.
void Mailbox::WaitForWork() {
    for (auto& worker : workers->running) worker.thread.join();
    workers->running.clear();
}

void Mailbox::Deliver() {
    std::erase_if(workers->running, [](Workers::Worker& worker) {
        if (!*worker.done) return false;
        // The flag is set, so this waits only for the thread to wind up.
        worker.thread.join();
        return true;
    });
    std::vector<std::function<void()>> arrived;
    {
        const std::scoped_lock lock(shared->mutex);
        // Taken out first so that the work runs without the lock and may post more, which waits
        // for the next call.
        arrived.swap(shared->posted);
    }
    for (const auto& work : arrived) work();
}
