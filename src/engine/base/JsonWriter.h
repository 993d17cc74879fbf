// Writes compact JSON, members in the order given.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Builds no tree, so a writer that is cleared and used again allocates nothing.
class JsonWriter {
public:
    const std::string& Text() const { return text; }
    void Clear() { text.clear(); }

    /// `bracket` is '{' or '[', and for `Close` its partner.
    JsonWriter& Open(char bracket);
    JsonWriter& Close(char bracket);
    JsonWriter& Name(std::string_view name);

    JsonWriter& Null();
    JsonWriter& Value(bool value);
    JsonWriter& Value(int value) { return Value(int64_t{value}); }
    JsonWriter& Value(int64_t value);
    /// A whole number is written with ".0".
    JsonWriter& Value(float value);
    JsonWriter& Value(double value);
    JsonWriter& Value(std::string_view value);
    JsonWriter& Value(const char* value) { return Value(std::string_view(value)); }

    template <class T>
    JsonWriter& Member(std::string_view name, const T& value) {
        return Name(name).Value(value);
    }

private:
    /// The text, with the comma that the next value needs.
    std::string& Next();

    std::string text;
};
