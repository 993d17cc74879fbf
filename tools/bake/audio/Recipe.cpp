/*
 * Reads a TOML table of sound effects into recipes and stops at the first mistake with a Fault
 * that names the file and line. Each table, recipe or layer, is read through its own Keys, which
 * checks types and ranges and notes the keys asked for. RefuseOthers must therefore come after the
 * last Read or Find on that table. An absent key leaves the default from the struct, and rules
 * that span several keys are checked once all are read. The synthesiser relies on these limits and
 * does not test them again.
 */
#include "Recipe.h"

#include <cmath>
#include <map>
#include <set>
#include <sstream>

#include <toml++/toml.h>

#include <fmt/format.h>
#include "Fault.h"

namespace {

constexpr double kLongest = 8;  // seconds
// Sweeps must stay above zero, because the synthesiser glides between two points by their ratio.
constexpr double kLowest = 10, kHighest = 16000;

[[noreturn]] void Refuse(const toml::node& node, std::string_view what) {
    throw Fault(*node.source().path, node.source().begin.line, what);
}

double NumberIn(const toml::node& node, std::string_view key, double least, double most) {
    const auto value = node.value<double>();
    // The range test is written as a negated "inside" so that NaN, which fails every comparison,
    // is refused too. Both limits are allowed values.
    if (!node.is_number() || !value || !(*value >= least && *value <= most)) {
        Refuse(node, fmt::format("{} must be a number from {} to {}", key, least, most));
    }
    return *value;
}

/// Hands out a table's values and remembers which were asked for, so that a misspelt key is noticed.
class Keys {
public:
    explicit Keys(const toml::node& node) : table(node.as_table()) {
        if (!table) Refuse(node, "expected a table");
    }

    const toml::node* Find(std::string_view key) {
        // The key is noted even when the table lacks it. The set holds views, not copies, so keys
        // must outlive this object; string literals do.
        known.insert(key);
        return table->get(key);
    }

    void Read(std::string_view key, double& value, double least, double most) {
        if (const auto* node = Find(key)) value = NumberIn(*node, key, least, most);
    }

    void Read(std::string_view key, std::string& text) {
        const auto* node = Find(key);
        if (!node) return;
        if (!node->is_string()) Refuse(*node, fmt::format("{} must be text", key));
        text = node->as_string()->get();
    }

    void Read(std::string_view key, Sweep& sweep) {
        const auto* node = Find(key);
        if (!node) return;
        // A bare number becomes a sweep of one point, which stays constant. A list adds its points
        // in order, and an empty list leaves the sweep empty, which means not in use. Points are
        // appended, so the sweep has to be empty beforehand.
        if (!node->is_array()) return sweep.push_back(NumberIn(*node, key, kLowest, kHighest));
        for (const auto& item : *node->as_array()) sweep.push_back(NumberIn(item, key, kLowest, kHighest));
    }

    void Read(std::string_view key, Wobble& wobble, double deepest) {
        const auto* node = Find(key);
        if (!node) return;
        const auto* pair = node->as_array();
        if (!pair || pair->size() != 2) Refuse(*node, fmt::format("{} must be [hertz, depth]", key));
        wobble = {NumberIn((*pair)[0], key, 0, 1000), NumberIn((*pair)[1], key, 0, deepest)};
    }

    void RefuseOthers() const {
        for (const auto& [key, value] : *table) {
            if (!known.contains(key.str())) Refuse(value, fmt::format("unknown key '{}'", key.str()));
        }
    }

private:
    const toml::table* table;
    std::set<std::string_view> known;
};

Wave WaveNamed(const toml::node& layer, const std::string& name) {
    static const std::map<std::string, Wave> waves = {{"sine", Wave::Sine},     {"triangle", Wave::Triangle},
                                                      {"square", Wave::Square}, {"saw", Wave::Saw},
                                                      {"noise", Wave::Noise},   {"crackle", Wave::Crackle},
                                                      {"bell", Wave::Bell},     {"glass", Wave::Glass},
                                                      {"metal", Wave::Metal},   {"wood", Wave::Wood}};
    if (!waves.contains(name)) Refuse(layer, fmt::format("unknown wave '{}'", name));
    return waves.at(name);
}

/// Of a note written like "A4", "F#5" or "Bb3".
double HertzOf(const toml::node& layer, std::string_view note) {
    // The gaps in the string stand for the black keys, so the index found is the number of
    // semitones above C: C is 0, E is 4, F is 5, B is 11.
    const size_t step = std::string_view("C D EF G A B").find(note.front());
    const std::string_view sign = note.substr(1, note.size() - 2);
    const int octave = note.back() - '0';
    // A lone letter such as "A" is refused here as well: it is then also the last character, and
    // as an octave it lies far above 8.
    if (step == std::string_view::npos || octave < 0 || octave > 8 ||
        !(sign.empty() || sign == "#" || sign == "b")) {
        Refuse(layer, fmt::format("unknown note '{}'", note));
    }
    constexpr int kConcertA = 4 * 12 + 9;
    // "Bb3" gives 3 * 12 + 11 - 1 = 46, which is 11 semitones below A4 at 57, so 440 * 2^(-11/12)
    // or about 233 Hz.
    const int semitone = octave * 12 + static_cast<int>(step) + (sign == "#") - (sign == "b");
    return 440 * std::exp2((semitone - kConcertA) / 12.0);
}

// Must run after "pitch" has been read, since it decides between pitch and notes by whether that
// sweep is empty.
void ReadStrokes(const toml::node& node, Keys& keys, Layer& layer) {
    std::string notes;
    double repeat = 1;
    keys.Read("notes", notes);
    keys.Read("repeat", repeat, 1, 100);
    keys.Read("every", layer.every, 0, kLongest);
    keys.Read("fade", layer.fade, 0.1, 2);
    keys.Read("scatter", layer.scatter, 0, 24);

    std::vector<double> phrase;
    std::istringstream words(notes);
    for (std::string note; words >> note;) phrase.push_back(HertzOf(node, note));
    // Without notes, each stroke multiplies the layer's own pitch by 1. With notes the roles swap:
    // the pitch becomes a constant 1 and the strokes carry the hertz.
    if (phrase.empty()) {
        phrase = {1};
    } else if (layer.pitch.empty()) {
        layer.pitch = {1};
    } else {
        Refuse(node, "a layer takes a pitch or notes, not both");
    }
    layer.strokes.clear();
    // The whole phrase is repeated, not each note: "C4 E4" with a repeat of 2 plays C4 E4 C4 E4. A
    // fractional repeat rounds up, so 1.5 plays twice.
    for (int i = 0; i < repeat; ++i) layer.strokes.insert(layer.strokes.end(), phrase.begin(), phrase.end());
}

Layer ReadLayer(const toml::node& node) {
    Keys keys(node);
    Layer layer;
    std::string wave;
    keys.Read("wave", wave);
    keys.Read("gain", layer.gain, 0.01, 10);
    keys.Read("start", layer.start, 0, kLongest);
    keys.Read("length", layer.length, 0.005, kLongest);
    keys.Read("attack", layer.attack, 0.0005, kLongest);
    keys.Read("hold", layer.hold, 0, kLongest);
    keys.Read("pitch", layer.pitch);
    keys.Read("vibrato", layer.vibrato, 24);
    keys.Read("tremolo", layer.tremolo, 1);
    keys.Read("rough", layer.rough, 0, 12);
    keys.Read("vowels", layer.vowels);
    keys.Read("throat", layer.throat, 0.25, 4);
    keys.Read("drive", layer.drive, 0, 20);
    keys.Read("lowpass", layer.lowpass);
    keys.Read("bandpass", layer.bandpass);
    keys.Read("highpass", layer.highpass);
    keys.Read("resonance", layer.resonance, 0.5, 30);
    ReadStrokes(node, keys, layer);
    keys.RefuseOthers();

    layer.wave = WaveNamed(node, wave);
    // The envelope divides by what remains after attack and hold, so that must be more than zero.
    // This also catches a missing length, which is 0 by default.
    if (layer.length <= layer.attack + layer.hold) Refuse(node, "length must be more than attack plus hold");
    // Noise alone ignores its frequency, so it alone may leave the pitch empty.
    if (layer.pitch.empty() && layer.wave != Wave::Noise) Refuse(node, "this wave needs a pitch or notes");
    // The synthesiser uses each letter's place in "aeiou" as an index into its table of
    // resonances, so no other letter may get through.
    if (layer.vowels.find_first_not_of("aeiou") != std::string::npos)
        Refuse(node, "vowels are a, e, i, o, u");
    return layer;
}

Recipe ReadRecipe(std::string_view name, const toml::node& node) {
    Keys keys(node);
    Recipe recipe{.name = std::string(name)};
    keys.Read("level", recipe.level, -15, 4);
    keys.Read("room", recipe.room, 0, 1);
    keys.Read("loop", recipe.loop, 0.1, kLongest);
    const auto* layers = keys.Find("layers");
    // Comes before the layers are checked, so a misspelt "layers" is reported as an unknown key on
    // its own line rather than as a missing list.
    keys.RefuseOthers();
    if (!layers || !layers->is_array() || layers->as_array()->empty())
        Refuse(node, "expected a list of layers");
    for (const auto& layer : *layers->as_array()) recipe.layers.push_back(ReadLayer(layer));
    return recipe;
}

}  // namespace

std::vector<Recipe> ReadRecipes(const std::filesystem::path& file) {
    try {
        std::vector<Recipe> recipes;
        const toml::table root = toml::parse_file(file.string());
        for (const auto& [name, node] : root) recipes.push_back(ReadRecipe(name.str(), node));
        return recipes;
    } catch (const toml::parse_error& error) {
        // Syntax errors take the same form as faults in the values, so callers have one type to
        // handle. A Fault thrown by the readers above passes through unchanged.
        throw Fault(file, error.source().begin.line, error.description());
    }
}
