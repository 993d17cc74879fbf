// An SVG file as a tree that can be read and changed, with its faults reported by line.
#pragma once

#include <libxml/tree.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

class SvgFile {
public:
    using Element = xmlNode*;
    using Paths = std::set<std::filesystem::path>;

    /// Throws `InputError` unless the file is well formed, its ids are unique and its links lead somewhere.
    /// What it borrows from other files is copied in. `borrowers` are the files that led to this one.
    explicit SvgFile(std::filesystem::path path, Paths borrowers = {});

    /// The files that it borrows from, at first hand or not.
    const Paths& Lenders() const { return lenders; }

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
    void Borrow(const Paths& borrowers);
    /// Copies the whole of `lender` into a `<defs>`, with `prefix` before its ids.
    void Adopt(const SvgFile& lender, const std::string& prefix);
    void CheckLinks() const;

    std::filesystem::path path;
    Paths lenders;
    std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document{nullptr, xmlFreeDoc};
};
