// Preloaded into a program, this ends it when its first frame is up, and prints the microseconds since 1970,
// the milliseconds that its threads have worked, and the most KiB that it has had in memory.

#include <SDL.h>
#include <dlfcn.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <iostream>

void SDL_RenderPresent(SDL_Renderer* renderer) {
    reinterpret_cast<decltype(&SDL_RenderPresent)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"))(renderer);
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::cout << now / std::chrono::microseconds(1) << ' ' << std::clock() * 1000 / CLOCKS_PER_SEC << ' '
              << usage.ru_maxrss << '\n'
              << std::flush;
    std::_Exit(0);
}
