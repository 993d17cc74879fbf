// Ownership and error checks for SDL's C interface.
#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

template <class T, void (*Free)(T*)>
struct SdlDeleter {
    void operator()(T* resource) const { Free(resource); }
};
template <class T, void (*Free)(T*)>
using SdlPointer = std::unique_ptr<T, SdlDeleter<T, Free>>;

/// Throws SDL's own account of the failure unless `succeeded`.
inline void SdlCheck(bool succeeded, const char* attempt) {
    if (!succeeded) throw std::runtime_error(std::string("cannot ") + attempt + ": " + SDL_GetError());
}

/// Keeps one of SDL's subsystems running.
class SdlSubsystem {
public:
    SdlSubsystem(Uint32 which, const char* attempt) : which(which) {
        // The signals are the game's own to handle: see StopSignal.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SdlCheck(SDL_InitSubSystem(which) == 0, attempt);
    }
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;
    ~SdlSubsystem() { SDL_QuitSubSystem(which); }

private:
    Uint32 which;
};
