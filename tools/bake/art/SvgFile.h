// An SVG file as a tree that can be read and changed, with its faults reported by line.
#pragma once

#include <libxml/tree.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class SvgFile {
public:
    using Element = xmlNode*;

    /// Throws `InputError` unless the file is well formed, its ids are unique and its links lead somewhere.
    explicit SvgFile(std::filesystem::path path);

    Element Root() const { return xmlDocGetRootElement(document.get()); }
    /// The top-level groups that have an id.
    std::vector<Element> Groups() const;
    /// The file as it now stands.
    std::string Text() const;

    static std::optional<std::string> Get(Element element, const char* attribute);
    static void Set(Element element, const char* attribute, const std::string& value);
    static void Remove(Element element, const char* attribute);
    /// Exactly `count` numbers, or none when the attribute is absent.
    std::vector<float> Numbers(Element element, const char* attribute, size_t count) const;

    [[noreturn]] void Fail(Element element, const std::string& fault) const;

private:
    void CheckLinks() const;

    std::filesystem::path path;
    std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document{nullptr, xmlFreeDoc};
};
