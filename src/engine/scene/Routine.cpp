#include "engine/scene/Routine.h"

#include <array>

#include "engine/scene/RunningRoutine.h"

namespace {

constexpr size_t kBlockStep = 64;
#ifdef __SANITIZE_ADDRESS__
constexpr size_t kSizeClasses = 0;  // Recycling would hide a use after free.
#else
constexpr size_t kSizeClasses = 64;
#endif

struct FreeBlock {
    FreeBlock* next;
};
std::array<FreeBlock*, kSizeClasses> freeBlocks{};

size_t SizeClass(size_t size) {
    return (size + kBlockStep - 1) / kBlockStep;
}

}  // namespace

void* Routine::promise_type::operator new(size_t size) {
    const size_t sizeClass = SizeClass(size);
    if (sizeClass >= freeBlocks.size() || !freeBlocks[sizeClass])
        return ::operator new(sizeClass* kBlockStep);
    return std::exchange(freeBlocks[sizeClass], freeBlocks[sizeClass]->next);
}

void Routine::promise_type::operator delete(void* frame, size_t size) {
    const size_t sizeClass = SizeClass(size);
    if (sizeClass >= freeBlocks.size()) return ::operator delete(frame);
    freeBlocks[sizeClass] = new (frame) FreeBlock{freeBlocks[sizeClass]};
}

std::coroutine_handle<> Routine::promise_type::ReturnToCaller::await_suspend(Frame frame) const noexcept {
    if (frame.promise().caller) return frame.promise().caller;
    frame.promise().running->ended = true;
    return std::noop_coroutine();
}

Routine::Frame Routine::await_suspend(Frame caller) const {
    frame.promise().caller = caller;
    frame.promise().running = caller.promise().running;
    return frame;
}

RoutineHandle::operator bool() const {
    return running && !running->ended;
}

void RoutineHandle::Stop() const {
    if (running) running->ended = true;
}

void Wait::await_suspend(Routine::Frame frame) const {
    frame.promise().running->Sleep(frame, *this);
}

Callback<> Wait::UntilCalled(Routine::Frame frame) {
    RunningRoutine* running = frame.promise().running;
    running->Sleep(frame, {Kind::Signal});
    return {running, &RunningRoutine::Resume};
}

void RunningRoutine::Resume() {
    if (!ended && innermost) std::exchange(innermost, {}).resume();
}

void RunningRoutine::Sleep(Routine::Frame frame, Wait newWait) {
    innermost = frame;
    wait = newWait;
    wakeTime = Time::Now(wait.clock) + wait.seconds;
    sleepTick = Time::Tick();
}
