// The counters along the top of a level, and how they move when they change.
#pragma once

#include <array>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

/// The side of the level controller that only shows things.
class LevelHud : public Component {
public:
    static constexpr int kHearts = 3, kStars = 3;

    Ref<GameObject> coinTarget, starTarget;  ///< Where collected coins and stars fly to.
    Ref<Text> countdownText, goldText, bumerangText, aliveText;
    Color colorCountdown1{1, 0, 0, 1}, colorCountdown2{1, 1, 0, 1};
    std::array<Ref<Image>, kHearts> listHeartIcon;
    std::array<Ref<Image>, kStars> listStarIcon;
    Picture starTrue;
    Ref<GameObject> goldTween, bumerangTween;
    Ref<Image> shoeBuff, shieldBuff, magnetBuff;
    Ref<Text> textTest, textTest2, textTest3;  ///< Debug counters, switched off in the scene.

    void InfoAlive(int get);
    void InfoHeart(int get);
    void DeadHeart();
    void ResetHeart();
    /// `get` is the new count of ammunition.
    void addBumerang(int get);
    void ShoeBuff(float time, float maxTime) { shoeBuff->fillAmount = time / maxTime; }
    void ShieldBuff(float time, float maxTime) { shieldBuff->fillAmount = time / maxTime; }
    void MagnetBuff(float time, float maxTime) { magnetBuff->fillAmount = time / maxTime; }
    /// Shows or hides one of the three bars, with the plate that it lies on.
    static void ShowBuffBar(const Image& bar, bool shown) { bar.Object().Parent()->SetActive(shown); }
    void ShowGoldTest(int get) { textTest->text = std::to_string(goldShow += get); }
    void ShowStarTest() { textTest2->text = std::to_string(++starShow); }

protected:
    void ShowCounters();
    void ShowGold();
    void WiggleGold();
    void LightStar(int index);
    void ShowSeconds(int seconds);

private:
    void LoseHeart(Image& icon);
    void RegainHeart(Image& icon);
    Routine FlashSeconds();

    int heart = kHearts;
    int goldShow = 0, starShow = 0;
};
