// Reads a rig file; docs/assets.md describes the format.
#pragma once

#include "engine/assets/DataNode.h"
#include "engine/rig/RigData.h"

/// Throws `InputError` with the line of the first fault.
RigData ReadRig(const DataNode& file);
