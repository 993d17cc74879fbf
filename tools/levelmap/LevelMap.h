// A level as one picture: each wave in strips under one another, with rulers in the cells of its grid.
#pragma once

#include "routes/Route.h"

/// `zoom` is pixels to the cell. The replay's trail is dotted in, with its seconds and its hits.
void DrawLevelMap(const TestLevel& level, const Replay& replay, float zoom, const std::filesystem::path& png);
