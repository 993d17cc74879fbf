// Reads an enumerator that a data file gives by name.
#pragma once

#include <algorithm>
#include <span>

#include "engine/assets/DataNode.h"

/// `names` is in the order of the values. An unknown `name` is reported at `node`.
template <class Enum>
Enum ReadEnum(const DataNode& node, const std::string& name, std::span<const std::string_view> names) {
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) node.Fail("unknown name \"" + name + "\"");
    return Enum(found - names.begin());
}

template <class Enum>
Enum ReadEnum(const DataNode& node, std::span<const std::string_view> names) {
    return ReadEnum<Enum>(node, node.As<std::string>(), names);
}
