/*
 * Wraps the toml++ parser. Load parses a file into a shared Document, and each DataNode holds a
 * pointer into that tree together with a share in its ownership. Indexing, Items and Members give
 * further nodes of the same document, and the Read overloads check the type before they write the
 * value. A fault found in a node goes through Fail, which adds the file and line.
 */
#include "engine/assets/DataNode.h"

#include <toml++/toml.h>

#include <charconv>

#include "engine/base/InputError.h"

// Nodes point into root, so a Document must not be moved or changed once it has been handed out;
// the last node to go frees it.
struct DataNode::Document {
    std::string file;
    toml::table root;
};

namespace {

const toml::node& Raw(const void* node) {
    // The pointer must have been stored as a toml::node pointer, since a void pointer can only be
    // cast back to the type it came from. That is why Load converts the table's address first.
    return *static_cast<const toml::node*>(node);
}

}  // namespace

DataNode::DataNode(std::shared_ptr<const Document> document, const void* node)
    : document(std::move(document)), node(node) {}

DataNode DataNode::Load(const std::filesystem::path& file) {
    // With the error code, a path that cannot be examined counts as missing and does not throw a
    // filesystem error.
    if (std::error_code error; !is_regular_file(file, error)) throw InputError(file, "there is no such file");
    try {
        const auto document =
            std::make_shared<const Document>(Document{file, toml::parse_file(file.string())});
        return {document, static_cast<const toml::node*>(&document->root)};
    } catch (const toml::parse_error& error) {
        throw InputError(file, int(error.source().begin.line), std::string(error.description()));
    }
}

bool DataNode::Has(std::string_view key) const {
    return Raw(node).is_table() && Raw(node).as_table()->contains(key);
}

DataNode DataNode::operator[](std::string_view key) const {
    // Has is also false for a value that is no table, so that case is reported as a missing key.
    if (!Has(key)) Fail("\"" + std::string(key) + "\" is missing");
    return {document, Raw(node).as_table()->get(key)};
}

std::vector<DataNode> DataNode::Items() const {
    if (!IsArray()) Fail("a list is expected");
    std::vector<DataNode> items;
    for (const toml::node& item : *Raw(node).as_array()) items.push_back({document, &item});
    return items;
}

std::vector<std::pair<std::string, DataNode>> DataNode::Members() const {
    if (!Raw(node).is_table()) Fail("a table is expected");
    std::vector<std::pair<std::string, DataNode>> members;
    for (const auto& [key, value] : *Raw(node).as_table())
        members.emplace_back(key.str(), DataNode(document, &value));
    // The parser keeps a table sorted by key, so the order of the file is regained from the source
    // positions.
    std::ranges::stable_sort(members, {}, [](const auto& member) {
        const toml::source_position place = Raw(member.second.node).source().begin;
        return std::pair(place.line, place.column);
    });
    return members;
}

void DataNode::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const auto& [key, value] : Members()) {
        // Failing on the member, not on the table, makes the error name the line of the unknown
        // key's value.
        if (std::ranges::find(keys, key) == keys.end()) value.Fail("unknown key \"" + key + "\"");
    }
}

bool DataNode::IsText() const {
    return Raw(node).is_string();
}
bool DataNode::IsArray() const {
    return Raw(node).is_array();
}

void DataNode::Read(bool& value) const {
    if (!Raw(node).is_boolean()) Fail("true or false is expected");
    value = Raw(node).as_boolean()->get();
}

void DataNode::Read(int& value) const {
    // The parser's integers have 64 bits: 3000000000 is whole but does not fit an int, and is
    // refused here before the cast could change it.
    if (!Raw(node).is_integer() || !std::in_range<int>(Raw(node).as_integer()->get()))
        Fail("a whole number is expected");
    value = int(Raw(node).as_integer()->get());
}

void DataNode::Read(float& value) const {
    // What is no number becomes NAN here. The finite check below also refuses the inf and nan that
    // TOML allows.
    const auto number = float(Raw(node).value_or(double(NAN)));
    if (!Raw(node).is_number() || !std::isfinite(number)) Fail("a number is expected");
    value = number;
}

void DataNode::Read(std::string& value) const {
    if (!IsText()) Fail("a text is expected");
    value = Raw(node).as_string()->get();
}

void DataNode::Read(Vec2& value) const {
    if (!IsArray() || Raw(node).as_array()->size() != 2) Fail("[x, y] is expected");
    const auto items = Items();
    value = {items[0].As<float>(), items[1].As<float>()};
}

void DataNode::Read(Color& value) const {
    std::string text = As<std::string>();
    // A colour without alpha is made opaque: "#ff8800" becomes "#ff8800ff".
    if (text.size() == 7) text += "ff";
    uint32_t rgba = 0;
    // Taken after the append, which may move the text's buffer.
    const char* end = text.data() + text.size();
    // Parsing must stop exactly at the end, so "#ff88zz00", which has the right length, is still
    // refused.
    if (text.size() != 9 || text[0] != '#' || std::from_chars(text.data() + 1, end, rgba, 16).ptr != end) {
        Fail("a colour such as \"#ff8800\" is expected");
    }
    // The upper 24 bits are the colour and the low 8 the alpha: "#ff880080" gives 0xff8800 and 128
    // / 255, about 0.5.
    value = Color::Hex(rgba >> 8, float(rgba & 255) / 255);
}

const std::string& DataNode::File() const {
    return document->file;
}
int DataNode::Line() const {
    // A node without a source position would give 0, and lines count from 1.
    return std::max(1, int(Raw(node).source().begin.line));
}
void DataNode::Fail(const std::string& fault) const {
    throw InputError(File(), Line(), fault);
}
