// What the local ad networks show in place of an advertisement: a full screen for three seconds.
#pragma once

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

/// It lies over everything, takes every touch and key, and runs on real time.
class Ad : public Component {
public:
    static constexpr float kSeconds = 3;
    static constexpr int kCanvasOrder = 1000;

    /// `done` hears whether it was watched to the end. False, with nothing shown, while another one is up.
    [[nodiscard]] static bool Show(bool rewarded, std::string buttonLabel, Callback<bool> done);

    void Close() { End(false); }

private:
    void Update() override;
    void End(bool watched);

    static inline Ref<Ad> showing;
    Callback<bool> done;
    double endsAt = 0;
    Ref<Image> progress;
    Ref<Text> countdown;
};
