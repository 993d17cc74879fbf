/*
 * Turns event names into sounds, with the storm as a loop that is held by the source's clip. A
 * name that is not in the table plays nothing, yet still ends the storm.
 */
#include "bosses/PharaohVoice.h"

#include "core/sound/SoundManager.h"

namespace {

constexpr std::pair<std::string_view, SoundClip> kClips[] = {
    {"step", &SoundManager::pharaohMove},
    {"hurt", &SoundManager::pharaohHit},
    {"die", &SoundManager::pharaohDie},
    {"twirl", &SoundManager::pharaohQuaygiao},
    {"hurl", &SoundManager::pharaohPhongGiao},
    {"chant", &SoundManager::pharaohGongThanChu},
    {"recall", &SoundManager::pharaohThuGiaoVe},
    {"whirl", &SoundManager::pharaohTransformStorm},
    {"hiss", &SoundManager::pharaohTransformMedusa},
    {"stab", &SoundManager::pharaohDamGiao},
    {"unwind", &SoundManager::pharaohTransformRealShape},
};

}  // namespace

// The storm howls from its first round until anything else is heard.
void PharaohVoice::Hear(std::string_view event) {
    if (!SoundManager::instance) return;
    if (event != "storm") {
        // Clearing the clip is also what lets the next storm start.
        audioSource->SetClip({});
    } else if (!audioSource->Clip()) {
        // Reached only with no clip set, so repeated "storm" events leave the running loop alone
        // instead of restarting it.
        audioSource->loop = true;
        audioSource->SetClip(SoundManager::instance->stormPharaohMove);
        audioSource->Play();
    }
    for (const auto& [name, clip] : kClips) {
        if (name == event) PlaySound(*audioSource, clip);
    }
}
