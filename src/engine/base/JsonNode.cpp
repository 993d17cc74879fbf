/*
 * Turns JSON text into nodes that share ownership of one parsed document, so a child stays valid
 * after its parent is gone. Parse checks length and nesting before it lets the parser build
 * anything. Salvage cuts a damaged text back to its last closed bracket, adds the closers still
 * missing and hands the result to Parse, so the same limits hold. Find, Items, Members and the
 * Read functions check a value's type through Expect, which throws JsonFault before the library
 * can throw an exception of its own.
 */
#include "engine/base/JsonNode.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

const Json& Expect(const std::shared_ptr<const void>& node, bool (Json::*isType)() const, const char* type) {
    const Json& json = *static_cast<const Json*>(node.get());
    // The message names the two types only, so nothing from the text ends up in it.
    if (!(json.*isType)()) throw JsonFault(std::string("expected ") + type + ", found " + json.type_name());
    return json;
}

bool EqualInAnyCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(
        a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

/// What the brackets of a text tell, without parsing it.
struct Outline {
    size_t depth = 0;
    size_t wholeUntil = 0;  ///< Just past the last closing bracket.
    std::string closers;    ///< What would end the text there.
};

// For `[1,[2],3,` the last closing bracket is at index 5, so `wholeUntil` is 6 and `closers` is
// "]". Salvage then parses `[1,[2]]`, and the 3 is lost.
Outline OutlineOf(std::string_view text) {
    Outline outline;
    std::string open;
    bool quoted = false;
    // Stops at the first bracket beyond the limit, so `open` holds at most 17 characters however
    // deep the text goes.
    for (size_t i = 0; i < text.size() && outline.depth <= JsonNode::kMaxDepth; ++i) {
        const char c = text[i];
        if (c == '"') {
            quoted = !quoted;
        } else if (quoted) {
            // Skips the escaped character, or the quote in `\"` would seem to end the string and
            // brackets after it would count.
            if (c == '\\') ++i;
        } else if (c == '{' || c == '[') {
            open += c == '{' ? '}' : ']';
            outline.depth = std::max(outline.depth, open.size());
        } else if (!open.empty() && c == open.back()) {
            // A closer that does not match the innermost open bracket is passed over here;
            // refusing it is left to the parser.
            open.pop_back();
            outline.wholeUntil = i + 1;
            outline.closers.assign(open.rbegin(), open.rend());
        }
    }
    return outline;
}

/// Notes where a text stops being JSON, and builds nothing.
struct DamageFinder : nlohmann::json_sax<Json> {
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(size_t bytesRead, const std::string&, const Json::exception&) override {
        // The count includes the character at which parsing failed, so a fault at the fifth byte
        // leaves four sound ones.
        soundBytes = bytesRead - 1;
        return false;
    }

    // Stays at npos when no error is found, and `substr` then takes the whole text.
    size_t soundBytes = std::string_view::npos;
};

}  // namespace

JsonNode JsonNode::Parse(std::string_view text, Names names) {
    if (text.size() > kMaxBytes) throw JsonFault("too long");
    if (OutlineOf(text).depth > kMaxDepth) throw JsonFault("nested too deeply");
    // With false as the last argument the parser returns a discarded value for bad input instead
    // of throwing.
    auto document = std::make_shared<const Json>(Json::parse(text, nullptr, false));
    if (document->is_discarded()) throw JsonFault("not JSON");
    return {std::move(document), names};
}

std::optional<JsonNode> JsonNode::Salvage(std::string_view text, Names names) {
    DamageFinder finder;
    Json::sax_parse(text, &finder);
    const Outline outline = OutlineOf(text.substr(0, finder.soundBytes));
    try {
        // When no bracket was closed both parts are empty, Parse refuses the empty text, and the
        // result is nullopt.
        return Parse(std::string(text.substr(0, outline.wholeUntil)) + outline.closers, names);
    } catch (const JsonFault&) {
        return std::nullopt;
    }
}

bool JsonNode::IsNull() const {
    return static_cast<const Json*>(node.get())->is_null();
}

// A null match does not end the search: with AnyCase, `{"Id":null,"id":5}` gives the 5 for "id".
std::optional<JsonNode> JsonNode::Find(std::string_view name) const {
    for (const auto& [key, value] : Expect(node, &Json::is_object, "an object").items()) {
        const bool matches = names == Names::Exact ? key == name : EqualInAnyCase(key, name);
        if (matches && !value.is_null()) return Child(&value);
    }
    return std::nullopt;
}

std::vector<JsonNode> JsonNode::Items() const {
    std::vector<JsonNode> items;
    for (const Json& item : Expect(node, &Json::is_array, "an array")) items.push_back(Child(&item));
    return items;
}

// Only an absent or null member gives an empty list; one that is there but is no array throws.
std::vector<JsonNode> JsonNode::Items(std::string_view name) const {
    const auto member = Find(name);
    return member ? member->Items() : std::vector<JsonNode>{};
}

std::vector<std::pair<std::string, JsonNode>> JsonNode::Members() const {
    std::vector<std::pair<std::string, JsonNode>> members;
    // Null members are included here, unlike in Find.
    for (const auto& [key, value] : Expect(node, &Json::is_object, "an object").items()) {
        members.emplace_back(key, Child(&value));
    }
    return members;
}

void JsonNode::Read(bool& value) const {
    Expect(node, &Json::is_boolean, "true or false").get_to(value);
}

void JsonNode::Read(int& value) const {
    int64_t wide = 0;
    Read(wide);
    // Checked before the assignment, so a value that does not fit leaves the caller's variable as
    // it was.
    if (!std::in_range<int>(wide)) throw JsonFault("an integer out of range");
    value = int(wide);
}

// A number written with a fraction or exponent, such as 1.0, is no integer to the parser and is
// refused.
void JsonNode::Read(int64_t& value) const {
    const Json& json = Expect(node, &Json::is_number_integer, "an integer");
    // The parser keeps non-negative integers as unsigned, so one above 9223372036854775807 would
    // turn negative if converted unchecked.
    if (json.is_number_unsigned() && !std::in_range<int64_t>(json.get<uint64_t>())) {
        throw JsonFault("an integer out of range");
    }
    json.get_to(value);
}

void JsonNode::Read(float& value) const {
    const auto wide = Expect(node, &Json::is_number, "a number").get<double>();
    // Compared as a double, since 1e39 is a valid double but lies beyond the largest float, about
    // 3.4e38.
    if (std::abs(wide) > std::numeric_limits<float>::max()) throw JsonFault("a number out of range");
    value = float(wide);
}

void JsonNode::Read(std::string& value) const {
    Expect(node, &Json::is_string, "a text").get_to(value);
}
