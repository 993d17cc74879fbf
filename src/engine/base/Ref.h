// Handles that read as empty once the thing they name is gone.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

/// Base of everything that a `Ref` can name. Main thread only.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    /// Rises with creation, so it is also the order in which things take their turns.
    uint64_t Serial() const { return serial; }

protected:
    ~Tracked() { ExpireRefs(); }
    /// Empties every handle now, ahead of the destructor.
    void ExpireRefs();

private:
    template <class T>
    friend class Ref;

    uint64_t serial;
    uint64_t* cell;  // Holds the serial while this lives; cells are reused but never freed.
};

/// Ends the program with a message: using an empty handle is a bug.
[[noreturn]] void FailEmptyRef();

/// A non-owning handle, as cheap to copy as a pointer and safe to keep for ever.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (!target) return;
        const Tracked& tracked = *target;
        pointer = target;
        cell = tracked.cell;
        serial = tracked.serial;
    }
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const { return cell && *cell == serial ? pointer : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const {
        if (!Get()) FailEmptyRef();
        return pointer;
    }
    T& operator*() const { return *operator->(); }
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    T* pointer = nullptr;
    const uint64_t* cell = nullptr;
    uint64_t serial = 0;
};
