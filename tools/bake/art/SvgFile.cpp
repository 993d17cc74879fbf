#include "SvgFile.h"

#include <fmt/format.h>
#include <libxml/parser.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <sstream>

#include "engine/base/InputError.h"

namespace {

std::string_view View(const xmlChar* text) {
    return reinterpret_cast<const char*>(text);
}
const xmlChar* Xml(const char* text) {
    return reinterpret_cast<const xmlChar*>(text);
}

std::string Take(xmlChar* text) {
    std::string copy(View(text));
    xmlFree(text);
    return copy;
}

void Collect(SvgFile::Element element, std::vector<SvgFile::Element>& all) {
    all.push_back(element);
    for (auto* child = xmlFirstElementChild(element); child; child = xmlNextElementSibling(child))
        Collect(child, all);
}

/// The id that an attribute such as `href="#eye"` or `fill="url(#fur)"` leads to.
std::optional<std::string> LinkIn(std::string_view attribute, const std::string& value) {
    constexpr std::string_view kUrl = "url(#";
    if (attribute == "href" && value.starts_with('#')) return value.substr(1);
    if (value.starts_with(kUrl)) return value.substr(kUrl.size(), value.find(')') - kUrl.size());
    return {};
}

}  // namespace

SvgFile::SvgFile(std::filesystem::path file) : path(std::move(file)) {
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
    xmlSetStructuredErrorFunc(nullptr, nullptr);
    if (firstFault) throw *firstFault;
    if (!document || View(Root()->name) != "svg") throw InputError(path, "this is no SVG file");
    CheckLinks();
}

void SvgFile::CheckLinks() const {
    std::vector<Element> all;
    Collect(Root(), all);
    std::set<std::string> ids;
    for (const Element element : all) {
        const auto id = Get(element, "id");
        if (id && !ids.insert(*id).second) Fail(element, fmt::format("the id \"{}\" is used twice", *id));
    }
    for (const Element element : all) {
        for (const xmlAttr* attribute = element->properties; attribute; attribute = attribute->next) {
            const auto link = LinkIn(View(attribute->name), Take(xmlGetProp(element, attribute->name)));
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
    if (numbers.size() != count || !in.eof()) {
        Fail(element, fmt::format("{} needs {} number{}", attribute, count, count == 1 ? "" : "s"));
    }
    return numbers;
}

void SvgFile::Fail(Element element, const std::string& fault) const {
    throw InputError(path, int(xmlGetLineNo(element)), fault);
}
