/*
 * Starts Xvfb and points the environment at it, so that programs spawned afterwards inherit the
 * display. Input and pixel reads each run a command-line tool to its end through `Run`, which
 * throws if the tool fails.
 */
#include "support/VirtualDisplay.h"

#include <iterator>
#include <sstream>

namespace {

bool displayWasUsed = false;

// Splits at white space and knows no quotes, so no argument can hold a space.
std::string Run(const std::string& line) {
    std::istringstream words(line);
    Process program({std::istream_iterator<std::string>(words), {}});
    if (program.Wait() != 0) throw std::runtime_error(line + " failed: " + program.Errors());
    return program.Output();
}

}  // namespace

// The graphics driver and D-Bus leak, and the driver is unloaded too early for its leaks to be told from
// ours.
extern "C" int __lsan_is_turned_off() {
    return displayWasUsed;
}

VirtualDisplay::VirtualDisplay()
    : server({"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "1280x800x24"}) {
    // Xvfb writes its display number once it is ready; the line break shows that the number is
    // complete. "99" becomes ":99".
    if (!Eventually([&] { return server.Output().ends_with('\n'); }))
        throw std::runtime_error("Xvfb: " + server.Errors());
    setenv("DISPLAY", fmt::format(":{}", std::stoi(server.Output())).c_str(), 1);
    displayWasUsed = true;
    // For the programs started from here; this process answers through `displayWasUsed`.
    setenv("LSAN_OPTIONS", "detect_leaks=0", 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

void VirtualDisplay::Do(const std::string& commands) const {
    Run("timeout 120 xdotool " + commands);
}

std::string VirtualDisplay::ColorAt(int x, int y) const {
    const std::string listing =
        Run(fmt::format("import -silent -window root -crop 1x1+{}+{} -depth 8 txt:-", x, y));
    // The last '#' begins the pixel's hex colour: "#FF8000" gives "FF8000".
    return listing.substr(listing.rfind('#') + 1, 6);
}
