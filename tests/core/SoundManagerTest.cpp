/*
 * Checks which clips are heard and how loud the sources are, using the log of started sounds and
 * the state of the music source. Pop-up clips wait a few ticks before they sound, music fades out
 * before it stops, and looping sources follow the effect volume only while they are registered.
 * The volume levels are preset before the start, because the manager works from the stored
 * settings.
 */
#include "core/sound/SoundManager.h"

#include "core/progress/DataPlayer.h"
#include "support/StartedGameTest.h"

using namespace testing;

class SoundManagerTest : public StartedGameTest {
protected:
    void SetUp() override {
        Preset("Sound", 2);
        Preset("Music", 5);
        Start();
        ReachEmptyHome();
        ClearLog();
    }
    static SoundManager& Manager() { return *SoundManager::instance; }
    static AudioSource& Music() { return *Manager().audioMusic; }
    // Starts the loop first and registers it afterwards, so the manager has to take over a source
    // that is already playing.
    static AudioSource& AddLoop() {
        auto& source = Engine::Current().scenes.Root().AddChild("Loop").Add<AudioSource>();
        source.loop = true;
        source.SetClip(Manager().DeathEndlessMove);
        source.Play();
        Manager().AddAudioSource(source);
        return source;
    }
};

TEST_F(SoundManagerTest, OfTwoPopUpClipsInQuickSuccessionOnlyTheNewerSounds) {
    PlaySound(&SoundManager::ShowPopup);
    PlaySound(&SoundManager::PlayerJump);
    Step(2);
    PlaySound(&SoundManager::HidePopup);
    Step(2);
    // The jump sounds at once. The first pop-up clip was still waiting when the second took its
    // place, so it is never heard.
    EXPECT_THAT(Sounds(), ElementsAre("PlayerJump"));
    Step(kSecond);
    EXPECT_THAT(Sounds(), ElementsAre("PlayerJump", "HidePopup"));

    // A pause holds a waiting one back.
    Time::SetScale(0);
    PlaySound(&SoundManager::ShowPopup);
    Step(kSecond);
    EXPECT_THAT(Sounds(), SizeIs(2));
    Time::SetScale(1);
    // Four ticks are enough for the wait to end, while the two ticks used above are not.
    Step(4);
    EXPECT_THAT(Sounds(), ElementsAre("PlayerJump", "HidePopup", "ShowPopup"));
}

TEST_F(SoundManagerTest, ATuneIsOnlyReplacedAfterItHasFadedOut) {
    PlayMusic(&SoundManager::BackgroundHome);
    Step(kSecond);
    // Asking for another tune while one plays changes nothing, which is why this tune is missing
    // from the list at the end.
    PlayMusic(&SoundManager::BackgroundCave);
    Step(kSecond);
    EXPECT_FLOAT_EQ(Music().Volume(), 1.f / 3);
    StopMusic();
    // The fade lasts half a second, so two ticks before its end the tune still plays, but almost
    // silently.
    Step(kSecond / 2 - 2);
    EXPECT_TRUE(Music().Playing());
    EXPECT_LT(Music().Volume(), 0.05f);
    Step(3);
    EXPECT_FALSE(Music().Playing());

    // A tune asked for while the last one fades out is not taken, and silence follows.
    PlayMusic(&SoundManager::BackgroundHome);
    Step(kSecond);
    StopMusic();
    Step(5);
    PlayMusic(&SoundManager::BackgroundCave);
    Step(kSecond);
    EXPECT_FALSE(Music().Clip());

    DataPlayer::music = 0;
    PlayMusic(&SoundManager::BackgroundMap);
    StopMusic();
    // At music level 0 there is no fade to wait for: the clip is gone without a single step.
    EXPECT_FALSE(Music().Clip());
    EXPECT_THAT(Sounds(), ElementsAre("BackgroundHome", "BackgroundHome", "BackgroundMap"));
}

TEST_F(SoundManagerTest, RegisteredLoopsFollowVolumeAndPauseAndMayBeDestroyed) {
    // Leaves a destroyed source in the manager's list, which the later walks over that list must
    // survive.
    AddLoop().Object().Destroy();
    const AudioSource& loop = AddLoop();
    Step();
    // The volume is the sound level over five: 2 gives 0.4, and 4 gives 0.8 below.
    EXPECT_FLOAT_EQ(loop.Volume(), 0.4f);
    DataPlayer::sound = 4;
    Manager().SetSound();
    EXPECT_FLOAT_EQ(loop.Volume(), 0.8f);
    Manager().PauseSoundEffect();
    EXPECT_FALSE(loop.Playing());
    Manager().UnPauseSoundEffect();
    EXPECT_TRUE(loop.Playing());

    Manager().ResetList();
    EXPECT_FALSE(loop.Playing());
    DataPlayer::sound = 0;
    Manager().SetSound();
    // ResetList stops the loop and forgets it, so the new level 0 no longer reaches it.
    EXPECT_FLOAT_EQ(loop.Volume(), 0.8f);
}
