/*
 * Demangles each type's name once and keeps it for later calls.
 */
#include "engine/base/ClassName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeindex>
#include <unordered_map>

const std::string& ClassName(const std::type_info& type) {
    static std::unordered_map<std::type_index, std::string> names;
    const auto [entry, isNew] = names.try_emplace(type);
    if (isNew) {
        char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
        entry->second = name ? name : type.name();
        std::free(name);
    }
    // The reference outlasts later insertions, as an unordered_map does not move its elements when
    // it grows.
    return entry->second;
}
