/*
 * Parses an SVG file with libxml2, copies in the files it borrows from and makes sure that its
 * links lead somewhere. The constructor does this in a fixed order: parse, Borrow, then
 * CheckLinks, which can only resolve borrowed ids once they are copied in. Borrow opens a lender
 * through the same constructor, so a lender has its own borrowings inside before Adopt copies it.
 * Elements are bare pointers into the document and live no longer than it does; faults leave as
 * InputError.
 */
#include "SvgFile.h"

#include <fmt/format.h>
#include <libxml/parser.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <sstream>

#include "engine/base/InputError.h"

namespace {

std::string_view View(const xmlChar* text) {
    return reinterpret_cast<const char*>(text);
}
const xmlChar* Xml(const char* text) {
    return reinterpret_cast<const xmlChar*>(text);
}

// Takes over a string that libxml2 allocated, which must not be null, and frees it.
std::string Take(xmlChar* text) {
    std::string copy(View(text));
    xmlFree(text);
    return copy;
}

/// The element and all that is in it.
std::vector<SvgFile::Element> Tree(SvgFile::Element element) {
    std::vector all{element};
    for (auto* child = xmlFirstElementChild(element); child; child = xmlNextElementSibling(child))
        std::ranges::copy(Tree(child), std::back_inserter(all));
    return all;
}

// The values are copies, so a caller may change the element while it walks the map.
std::map<std::string, std::string> Attributes(SvgFile::Element element) {
    std::map<std::string, std::string> attributes;
    for (const xmlAttr* attribute = element->properties; attribute; attribute = attribute->next)
        attributes.emplace(View(attribute->name), Take(xmlGetProp(element, attribute->name)));
    return attributes;
}

/// The id that an attribute such as `href="#eye"` or `fill="url(#fur)"` leads to.
std::optional<std::string> LinkIn(std::string_view attribute, const std::string& value) {
    constexpr std::string_view kUrl = "url(#";
    if (attribute == "href" && value.starts_with('#')) return value.substr(1);
    // For url(#fur) the closing bracket is at 8 and the prefix is 5 long, so 3 characters remain:
    // fur.
    if (value.starts_with(kUrl)) return value.substr(kUrl.size(), value.find(')') - kUrl.size());
    return {};
}

}  // namespace

SvgFile::SvgFile(std::filesystem::path file, Paths borrowers) : path(std::move(file)) {
    if (!is_regular_file(path)) throw InputError(path, "there is no such file");
    // The first fault is the real one; the parser goes on to report all that follows from it.
    std::optional<InputError> firstFault;
    xmlSetStructuredErrorFunc(&firstFault, [](void* context, xmlError* error) {
        auto& fault = *static_cast<std::optional<InputError>*>(context);
        const std::string message = error->message;
        if (!fault && error->file)
            fault.emplace(error->file, error->line, message.substr(0, message.find('\n')));
    });
    document.reset(xmlReadFile(path.c_str(), nullptr, XML_PARSE_NONET));
    // The handler points at a local variable, so it must be taken down before the constructor
    // ends, by return or by throw.
    xmlSetStructuredErrorFunc(nullptr, nullptr);
    if (firstFault) throw *firstFault;
    if (!document || View(Root()->name) != "svg") throw InputError(path, "this is no SVG file");
    // This file must be in the set before Borrow runs: a lender that links back to it is then
    // refused, instead of opening it again without end.
    borrowers.insert(canonical(path));
    Borrow(borrowers);
    CheckLinks();
}

void SvgFile::Borrow(const Paths& borrowers) {
    std::map<std::string, SvgFile> opened;
    // Tree gives a list made beforehand, so the elements that Adopt adds are not visited; their
    // links were settled when the lender was opened.
    for (const Element element : Tree(Root())) {
        const std::string link = Get(element, "href").value_or("");
        const size_t hash = link.find('#');
        if (hash == 0 || hash == std::string::npos) continue;

        // With parts/eye.svg#pupil the name is parts/eye.svg, and the link becomes
        // #parts/eye.svg:pupil. A name is adopted once, or its ids would occur twice.
        const std::string name = link.substr(0, hash), prefix = name + ':';
        if (!opened.contains(name)) {
            const std::filesystem::path file = weakly_canonical(path.parent_path() / name);
            if (!is_regular_file(file)) Fail(element, fmt::format("there is no file \"{}\"", name));
            if (borrowers.contains(file)) Fail(element, fmt::format("\"{}\" borrows from this file", name));
            Adopt(opened.try_emplace(name, file, borrowers).first->second, prefix);
        }
        Set(element, "href", '#' + prefix + link.substr(hash + 1));
        // The piece keeps the pen that it inherits at home.
        for (const auto& [attribute, value] : Attributes(opened.at(name).Root())) {
            const bool isPen = attribute.starts_with("stroke") || attribute.starts_with("fill");
            if (isPen && !Get(element, attribute.c_str())) Set(element, attribute.c_str(), value);
        }
    }
}

void SvgFile::Adopt(const SvgFile& lender, const std::string& prefix) {
    lenders.insert(lender.path);
    lenders.insert(lender.lenders.begin(), lender.lenders.end());
    // This changes the lender's own tree, before it is copied, so that its groups arrive without
    // their place on its page.
    for (const Element group : lender.Groups()) Remove(group, "transform");

    const Element copy = xmlAddChild(Root(), xmlDocCopyNode(lender.Root(), document.get(), 1));
    // As a defs the copy is not drawn by itself, and its groups, now a level deeper, do not appear
    // in Groups().
    xmlNodeSetName(copy, Xml("defs"));
    for (const Element element : Tree(copy)) {
        for (auto [attribute, value] : Attributes(element)) {
            if (attribute != "id" && !LinkIn(attribute, value)) continue;
            // An id takes the prefix in front, a link right after its #: with the prefix eye.svg:
            // the value url(#fur) becomes url(#eye.svg:fur).
            value.insert(attribute == "id" ? 0 : value.find('#') + 1, prefix);
            Set(element, attribute.c_str(), value);
        }
    }
}

void SvgFile::CheckLinks() const {
    // Two passes, because a link may lead to an element further down.
    const std::vector<Element> all = Tree(Root());
    std::set<std::string> ids;
    for (const Element element : all) {
        const auto id = Get(element, "id");
        if (id && !ids.insert(*id).second) Fail(element, fmt::format("the id \"{}\" is used twice", *id));
    }
    for (const Element element : all) {
        for (const auto& [attribute, value] : Attributes(element)) {
            const auto link = LinkIn(attribute, value);
            if (link && !ids.contains(*link)) Fail(element, fmt::format("nothing has the id \"{}\"", *link));
        }
    }
}

std::vector<SvgFile::Element> SvgFile::Groups() const {
    std::vector<Element> groups;
    for (auto* child = xmlFirstElementChild(Root()); child; child = xmlNextElementSibling(child)) {
        if (View(child->name) == "g" && Get(child, "id")) groups.push_back(child);
    }
    return groups;
}

std::string SvgFile::Text() const {
    xmlChar* text = nullptr;
    int size = 0;
    xmlDocDumpMemory(document.get(), &text, &size);
    return Take(text);
}

std::optional<std::string> SvgFile::Get(Element element, const char* attribute) {
    xmlChar* value = xmlGetProp(element, Xml(attribute));
    return value ? std::optional(Take(value)) : std::nullopt;
}

void SvgFile::Set(Element element, const char* attribute, const std::string& value) {
    xmlSetProp(element, Xml(attribute), Xml(value.c_str()));
}

void SvgFile::Remove(Element element, const char* attribute) {
    xmlUnsetProp(element, Xml(attribute));
}

std::vector<float> SvgFile::Numbers(Element element, const char* attribute, size_t count) const {
    const auto value = Get(element, attribute);
    if (!value) return {};
    std::istringstream in(*value);
    const std::vector<float> numbers{std::istream_iterator<float>(in), {}};
    // The stream stops short of its end at anything but a number, so both 1 2 x and 1,2 fail where
    // two numbers are due.
    if (numbers.size() != count || !in.eof()) {
        Fail(element, fmt::format("{} needs {} number{}", attribute, count, count == 1 ? "" : "s"));
    }
    return numbers;
}

void SvgFile::Fail(Element element, const std::string& fault) const {
    throw InputError(path, int(xmlGetLineNo(element)), fault);
}
