// A value in a JSON text that cannot be trusted: a saved record, or something from the network.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// Says what is wrong in a few words, and never quotes the text.
struct JsonFault : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Every accessor throws `JsonFault` for a value of another type, or a number out of range.
class JsonNode {
public:
    /// How member names are matched.
    enum class Names { Exact, AnyCase };

    static constexpr size_t kMaxBytes = size_t{64} * 1024;
    static constexpr size_t kMaxDepth = 16;

    /// Also refuses a text that is too long or too deeply nested.
    static JsonNode Parse(std::string_view text, Names names = Names::Exact);
    /// For a text that `Parse` refuses: the objects and arrays that are whole before the damage, if any.
    static std::optional<JsonNode> Salvage(std::string_view text, Names names);

    bool IsNull() const;
    /// A member that is null counts as absent.
    std::optional<JsonNode> Find(std::string_view name) const;
    std::vector<JsonNode> Items() const;
    /// The elements of the member `name`; none when it is absent.
    std::vector<JsonNode> Items(std::string_view name) const;
    /// In the order of the text.
    std::vector<std::pair<std::string, JsonNode>> Members() const;

    void Read(bool& value) const;
    void Read(int& value) const;
    void Read(int64_t& value) const;
    void Read(float& value) const;
    void Read(std::string& value) const;

    /// Leaves the field alone when the member is absent.
    template <class T>
    void Read(std::string_view name, T& field) const {
        if (const auto member = Find(name)) member->Read(field);
    }
    /// The same for an enumeration that runs from 0 to `last`.
    template <class Enum>
    void ReadEnum(std::string_view name, Enum& field, Enum last) const {
        int number = int(field);
        Read(name, number);
        if (number < 0 || number > int(last)) throw JsonFault("an unknown kind");
        field = Enum(number);
    }

private:
    JsonNode(std::shared_ptr<const void> node, Names names) : node(std::move(node)), names(names) {}
    JsonNode Child(const void* child) const { return {{node, child}, names}; }

    std::shared_ptr<const void> node;  // Keeps the document alive; untyped, to keep the parser out of here.
    Names names;
};
