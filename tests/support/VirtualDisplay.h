// An X server without a screen, on which this process and those it starts open their windows.
#pragma once

#include "support/Process.h"

class VirtualDisplay {
public:
    VirtualDisplay();

    /// Runs xdotool's commands, as "keydown Right mousemove 10 10 click 1".
    void Do(const std::string& commands) const;
    /// As "FF8000".
    std::string ColorAt(int x, int y) const;

private:
    Process server;
};
