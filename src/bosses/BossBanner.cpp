/*
 * Plays the sweep once in the current theme's skin; the rig's end event fades out the dimming
 * image, and only then does the banner switch itself off.
 */
#include "bosses/BossBanner.h"

#include "core/Theme.h"
#include "core/sound/SoundManager.h"
#include "engine/tween/Tweens.h"

void BossBanner::Start() {
    skeletonDisplay->SetSkin(NameOf(CurrentTheme()));
    skeletonDisplay->OnEvent({this, &BossBanner::EventComplete});
    skeletonDisplay->PlayOnce(anim);
    PlaySound(&SoundManager::BannerBoss);
}

void BossBanner::EventComplete(std::string_view event) {
    if (event == eventAnim)
        Tweens::Fade(*fill, 0, speedHide).OnComplete({this, [this] { SetActive(false); }});
}
