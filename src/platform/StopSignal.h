// Turns SIGINT and SIGTERM into a request to stop, so that the game can save before it goes.
#pragma once

namespace StopSignal {

/// From now on the two signals only set `Raised`, and break off a read that is waiting.
void Catch();
bool Raised();

}  // namespace StopSignal
