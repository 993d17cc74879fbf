/*
 * Shows a message by resetting its colours and place, then starting the fades and the rise
 * together with one delay and duration.
 */
#include "core/effects/EffectText.h"

#include "engine/tween/Tweens.h"

namespace {
constexpr float kRise = 50;
}

void EffectText::Active(Vec2 get) {
    // Taken on the first call only, since on a later one the text may be half faded.
    if (!colorText) colorText = text->color;
    const auto schedule = [this](Tween tween) { return tween.SetDelay(delay).SetClock(Clock::Real); };
    const auto showAndFade = [&](Renderer& renderer, Color color) {
        Tweens::Kill(renderer);
        renderer.color = color;
        schedule(Tweens::Fade(renderer, 0, speed));
    };
    showAndFade(*text, *colorText);
    if (image) showAndFade(*image, kWhite);

    GameObject& message = rectTransform->Object();
    Tweens::Kill(message);
    // Has to come before the rise is worked out, which starts from the position set here.
    rectTransform->SetAnchoredPosition(get);
    message.SetActive(true);
    schedule(Tweens::LocalMoveY(message, message.LocalPosition().y + kRise, speed))
        .OnComplete({&message, [&message] { message.SetActive(false); }});
}
