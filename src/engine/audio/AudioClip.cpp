/*
 * The constructor looks a name up on disk once and keeps the result in a map for the whole
 * process. A clip is just a pointer to its entry, so copies are cheap and equal names compare
 * equal.
 */
#include "engine/audio/AudioClip.h"

#include <map>

#include "engine/assets/Assets.h"
#include "engine/base/InputError.h"

struct AudioClip::Data {
    std::string name;
    std::filesystem::path file;
    bool music = false;
};

AudioClip::AudioClip(std::string_view name) {
    // A map does not move its entries, so the pointers held by clips stay valid as others are
    // added.
    static std::map<std::string, Data, std::less<>> known;
    auto found = known.find(name);
    if (found == known.end()) {
        const std::string key(name);
        const auto effect = Assets::Folder() / "sounds" / (key + ".wav");
        const auto tune = Assets::Folder() / "music" / (key + ".ogg");
        // An effect wins over a tune of the same name. When neither exists nothing is stored, so a
        // later try looks again.
        const bool music = !exists(effect);
        if (music && !exists(tune)) throw InputError(effect, "there is no sound or tune \"" + key + "\"");
        found = known.emplace(key, Data{key, music ? tune : effect, music}).first;
    }
    data = &found->second;
}

const std::string& AudioClip::Name() const {
    // The result is a reference, so an empty clip needs a string that outlives the call.
    static const std::string none;
    return data ? data->name : none;
}

const std::filesystem::path& AudioClip::File() const {
    static const std::filesystem::path none;
    return data ? data->file : none;
}

bool AudioClip::IsMusic() const {
    return data && data->music;
}
