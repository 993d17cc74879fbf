// Gives the pharaoh his sounds, by the events of his rig. Pure decoration: the fight is the same without it.
#pragma once

#include <string_view>

#include "engine/audio/AudioSource.h"

class PharaohVoice : public Component {
public:
    Ref<AudioSource> audioSource;

    void Hear(std::string_view event);
};
