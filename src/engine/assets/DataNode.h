// A value in a hand-written TOML file, which knows its file and line for error messages.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Math.h"

/// Every accessor throws `InputError` when the value is missing or of another type.
class DataNode {
public:
    static DataNode Load(const std::filesystem::path& file);

    bool Has(std::string_view key) const;
    DataNode operator[](std::string_view key) const;
    /// The elements of an array.
    std::vector<DataNode> Items() const;
    /// The members of a table, in the order of the file.
    std::vector<std::pair<std::string, DataNode>> Members() const;
    /// Refuses a table that has any other key.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    bool IsText() const;
    bool IsArray() const;

    void Read(bool& value) const;
    void Read(int& value) const;
    void Read(float& value) const;  ///< Takes integers too.
    void Read(std::string& value) const;
    void Read(Vec2& value) const;   ///< `[x, y]`
    void Read(Color& value) const;  ///< `"#rrggbb"` or `"#rrggbbaa"`
    template <class T>
    void Read(std::vector<T>& values) const {
        values.clear();
        for (const DataNode& item : Items()) values.push_back(item.As<T>());
    }

    template <class T>
    T As() const {
        T value{};
        Read(value);
        return value;
    }
    /// The member `key`, or `fallback` when the table has none.
    template <class T>
    T Get(std::string_view key, T fallback) const {
        if (Has(key)) (*this)[key].Read(fallback);
        return fallback;
    }

    const std::string& File() const;
    int Line() const;
    [[noreturn]] void Fail(const std::string& fault) const;

private:
    struct Document;
    DataNode(std::shared_ptr<const Document> document, const void* node);

    std::shared_ptr<const Document> document;
    const void* node;  // The parser's node; untyped, to keep the parser out of this header.
};
