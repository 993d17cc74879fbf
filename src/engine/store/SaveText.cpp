/*
 * Turns the text of a save into values and back. ReadSaveText runs the JSON parser over a
 * SaveReader, which keeps a member's int or text as such and gathers any other value as compact
 * JSON in a Foreign. SaveText writes the members in key order through Store::JsonText, which puts
 * a Foreign's text back unchanged, so values that the store has no type for survive a round trip.
 */
#include "engine/store/SaveText.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <type_traits>
#include <utility>

namespace {

using Json = nlohmann::json;

std::string Quoted(const std::string& text) {
    // Invalid UTF-8 is written as the replacement character; the default handler would throw
    // instead.
    return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

/// Builds the values as the parser goes, with no document in between: the save's own integers and texts as
/// they are, anything else as its compact text. The parser itself keeps no stack of calls, so no depth can
/// overflow one.
class SaveReader final : public nlohmann::json_sax<Json> {
public:
    SaveReading reading;

    bool null() override { return Scalar("null"); }
    bool boolean(bool value) override { return Scalar(value ? "true" : "false"); }
    bool number_integer(number_integer_t number) override { return Integer(number); }
    bool number_unsigned(number_unsigned_t number) override { return Integer(number); }
    // Takes the text as written, since going through a double could change its digits.
    bool number_float(number_float_t, const string_t& asWritten) override { return Scalar(asWritten); }
    bool string(string_t& text) override {
        if (depth == kMembers) return Keep(std::move(text));
        return Scalar(Quoted(text));
    }
    bool binary(binary_t&) override { return false; }  // A text has none.
    bool key(string_t& name) override {
        if (depth == kMembers) {
            member = std::move(name);
        } else {
            // Append adds the comma before a key if one is due; the colon then keeps it from
            // adding one before the value.
            Append(Quoted(name));
            if (!tooDeep) foreign += ':';
        }
        return true;
    }
    bool start_object(size_t) override { return Open('{'); }
    bool end_object() override { return Close('}'); }
    bool start_array(size_t) override { return Open('['); }
    bool end_array() override { return Close(']'); }
    bool parse_error(size_t, const std::string&, const Json::exception&) override { return false; }

private:
    static constexpr int kMembers = 1;  ///< The depth of the save's own members.

    template <class Number>
    bool Integer(Number number) {
        // An integer beyond the range of int, such as 3000000000, is kept as Foreign text rather
        // than cut down.
        if (depth == kMembers && std::in_range<int>(number)) return Keep(int(number));
        return Scalar(fmt::to_string(number));
    }
    bool Scalar(std::string_view text) {
        // Returning false stops the parser, so a text that is just 5 gives no reading at all.
        if (depth < kMembers) return false;  // A save is an object.
        Append(text);
        if (depth == kMembers) Finish();
        return true;
    }
    bool Open(char bracket) {
        // The save's own brace takes the depth from 0 to 1 and is not gathered; an array in its
        // place is refused.
        if (depth++ < kMembers) return bracket == '{';
        // A member's own bracket counts as level 1: depth goes from 1 to 2, and 2 - 1 is 1.
        if (depth - kMembers > SaveReading::kMaxDepth) tooDeep = true;
        Append({&bracket, 1});
        return true;
    }
    bool Close(char bracket) {
        if (--depth < kMembers) return true;
        // Added directly, because Append would put a comma before it.
        if (!tooDeep) foreign += bracket;
        if (depth == kMembers) Finish();
        return true;
    }
    /// Puts the comma between two elements.
    void Append(std::string_view text) {
        if (tooDeep) return;
        // For [1,{"a":2}] the text grows as [ then [1 then [1,{ then [1,{"a": and then [1,{"a":2
        // with a comma only after a finished element. A text inside cannot mislead the test, as it
        // ends in a quote.
        if (!foreign.empty() && std::string_view("[{:").find(foreign.back()) == std::string_view::npos)
            foreign += ',';
        foreign += text;
    }
    bool Keep(Store::Value value) {
        // When a key appears twice, the later value wins.
        reading.values[member] = std::move(value);
        return true;
    }
    void Finish() {
        // One part nested too deep replaces the whole member, and the count goes up by one per
        // member, however many such parts it has.
        if (tooDeep) {
            Keep(Store::Foreign{std::string(SaveReading::kInPlaceOfTooDeep)});
            ++reading.tooDeep;
        } else {
            Keep(Store::Foreign{std::move(foreign)});
        }
        // Needed in both cases: the text is either cut off at the depth limit or moved from, and
        // the next member must start empty.
        foreign.clear();
        tooDeep = false;
    }

    int depth = 0;
    std::string member,
        foreign;  ///< The member being read, and its text while it is not an integer or a text.
    bool tooDeep = false;
};

}  // namespace

std::optional<SaveReading> ReadSaveText(std::string_view text) {
    SaveReader reader;
    if (!Json::sax_parse(text, &reader)) return std::nullopt;
    return std::move(reader.reading);
}

std::string SaveText(const SaveFile::Values& values) {
    if (values.empty()) return "{}\n";
    std::string text = "{";
    for (const auto& [key, value] : values) {
        // A length of 1 means that only the opening brace is there, so the first member gets no
        // comma.
        text += text.size() == 1 ? "\n  " : ",\n  ";
        text += Quoted(key);
        text += ": ";
        text += Store::JsonText(value);
    }
    return text + "\n}\n";
}

std::string Store::JsonText(const Value& value) {
    return std::visit(
        [](const auto& held) -> std::string {
            using Held = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<Held, int>) return fmt::to_string(held);
            if constexpr (std::is_same_v<Held, std::string>) return Quoted(held);
            if constexpr (std::is_same_v<Held, Foreign>) return held.json;
        },
        value);
}
