// A JSON text in the store, read so that damage to one part of it costs only that part.
#pragma once

#include <optional>
#include <string>

#include "engine/base/JsonNode.h"

class StoredRecord {
public:
    StoredRecord(std::string key, JsonNode::Names names);

    /// Runs `read` on as much of the text as can be parsed, if that is anything.
    template <class Reader>
    void Read(Reader read) {
        if (root) Try([&] { read(*root); });
    }
    /// Runs `read`, and notes a `JsonFault` in it as damage.
    template <class Reader>
    void Try(Reader read) {
        try {
            read();
        } catch (const JsonFault& fault) {
            NoteDamage(fault.what());
        }
    }
    /// The first note is logged, and copies the text to its key plus "_DAMAGED".
    void NoteDamage(std::string_view fault);
    /// The caller then stores the mended record.
    bool Damaged() const { return damaged; }
    /// Only the start of the text could be parsed.
    bool Salvaged() const { return salvaged; }

private:
    std::string key, text;
    std::optional<JsonNode> root;
    bool damaged = false, salvaged = false;
};
