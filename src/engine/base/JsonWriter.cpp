/*
 * Appends JSON straight to one string and works out commas from its last character instead of
 * keeping a stack. Values, names and opening brackets go through Next, which adds the comma;
 * closing brackets need none. Nesting is not checked, so callers must pair Open with Close and
 * give a Name before each member's value.
 */
#include "engine/base/JsonWriter.h"

#include <fmt/format.h>

#include <cmath>
#include <iterator>

namespace {

template <class Real>
void AppendReal(std::string& text, Real value) {
    const size_t start = text.size();
    // JSON has no way to write infinity or NaN, so both become 0.0.
    fmt::format_to(std::back_inserter(text), "{}", std::isfinite(value) ? value : 0);
    // Searches from `start`, or a dot in earlier text would leave a 2 without its ".0".
    if (text.find_first_of(".e", start) == std::string::npos) text += ".0";
}

void AppendEscaped(std::string& text, char c) {
    // The two strings run in parallel: a newline is at index 4 in the first, and 'n' at index 4 in
    // the second.
    constexpr std::string_view kSpecial = "\"\\\b\f\n\r\t", kLetters = "\"\\bfnrt";
    // Without the cast, UTF-8 bytes from 0x80 up could be negative and be taken for control
    // characters.
    if (c != '"' && c != '\\' && static_cast<unsigned char>(c) >= ' ') {
        text += c;
    } else if (const size_t special = kSpecial.find(c); special != std::string_view::npos) {
        (text += '\\') += kLetters[special];
    } else {
        fmt::format_to(std::back_inserter(text), "\\u{:04x}", int(c));
    }
}

}  // namespace

JsonWriter& JsonWriter::Open(char bracket) {
    Next() += bracket;
    return *this;
}

JsonWriter& JsonWriter::Close(char bracket) {
    text += bracket;
    return *this;
}

JsonWriter& JsonWriter::Name(std::string_view name) {
    // The colon also tells Next to put no comma before the member's value.
    Value(name).text += ':';
    return *this;
}

JsonWriter& JsonWriter::Null() {
    Next() += "null";
    return *this;
}

JsonWriter& JsonWriter::Value(bool value) {
    Next() += value ? "true" : "false";
    return *this;
}

JsonWriter& JsonWriter::Value(int64_t value) {
    Next() += fmt::format_int(value).c_str();
    return *this;
}

JsonWriter& JsonWriter::Value(float value) {
    AppendReal(Next(), value);
    return *this;
}

JsonWriter& JsonWriter::Value(double value) {
    AppendReal(Next(), value);
    return *this;
}

JsonWriter& JsonWriter::Value(std::string_view value) {
    Next() += '"';
    for (const char c : value) AppendEscaped(text, c);
    text += '"';
    return *this;
}

std::string& JsonWriter::Next() {
    if (!text.empty() && text.back() != '{' && text.back() != '[' && text.back() != ':') text += ',';
    return text;
}
