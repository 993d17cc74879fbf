// Every sound and tune of the game, each under the name that its recipe has in assets/.
#pragma once

#include "engine/audio/AudioClip.h"

// Each clip's name is in its default initialiser, so an object made without arguments has all of
// them set. The members are not static: every SoundClips object has its own clips. The compiler
// does not compare the string with the member's name, so a rename has to change both, and the
// recipe as well.
struct SoundClips {
    // Interface and pop-ups.
    AudioClip ButtonClick{"ButtonClick"};
    AudioClip ShowPopup{"ShowPopup"};
    AudioClip HidePopup{"HidePopup"};
    AudioClip ShowEffectMap{"ShowEffectMap"};
    AudioClip HideEffectMap{"HideEffectMap"};
    AudioClip GiftPopupSound{"GiftPopupSound"};
    AudioClip ChestGiftPopup{"ChestGiftPopup"};
    AudioClip Kim{"Kim"};
    AudioClip Clock{"Clock"};
    AudioClip GiveUpSound{"GiveUpSound"};
    AudioClip BannerBoss{"BannerBoss"};
    AudioClip LoseSound{"LoseSound"};
    AudioClip WinSound{"WinSound"};
    // The three star clips are separate members and not an array, so choosing one by number takes
    // a table or a switch. They count from 1: a place counted from 0 needs one added.
    AudioClip StarWin1{"StarWin1"};
    AudioClip StarWin2{"StarWin2"};
    AudioClip StarWin3{"StarWin3"};
    AudioClip CoinWin{"CoinWin"};
    AudioClip ButtonShow{"ButtonShow"};

    // Music.
    AudioClip BackgroundBoss{"BackgroundBoss"};
    AudioClip BackgroundHome{"BackgroundHome"};
    AudioClip BackgroundMap{"BackgroundMap"};
    // The five tunes from here to BackgroundDesert stand in the order of `kMapOrder`, but nothing
    // ties them to it. A theme has to be mapped to its member by hand, and a new theme needs a
    // tune added to that mapping.
    AudioClip BackgroundForest{"BackgroundForest"};
    AudioClip BackgroundSnow{"BackgroundSnow"};
    AudioClip BackgroundCave{"BackgroundCave"};
    AudioClip BackgroundHouse{"BackgroundHouse"};
    AudioClip BackgroundDesert{"BackgroundDesert"};
    // This tune and BackgroundWater match no entry of `kMapOrder`, so a choice by theme alone does
    // not reach them.
    AudioClip BackgroundEndless{"BackgroundEndless"};
    AudioClip BackgroundWater{"BackgroundWater"};

    // Player and pickups.
    AudioClip PlayerJump{"PlayerJump"};
    AudioClip PlayerShoot{"PlayerShoot"};
    AudioClip PlayerOnGround{"PlayerOnGround"};
    AudioClip PlayerMove{"PlayerMove"};
    AudioClip PlayerSwim{"PlayerSwim"};
    AudioClip PlayerHit{"PlayerHit"};
    AudioClip PlayerDie{"PlayerDie"};
    AudioClip PlayerStun{"PlayerStun"};
    // The clips spell it "Boomerang", while DataPlayer and its store keys have "bumerang". A
    // search for one spelling misses the other.
    AudioClip BoomerangHitGround{"BoomerangHitGround"};
    AudioClip BoomerangHitEnemy{"BoomerangHitEnemy"};
    AudioClip CollectStar{"CollectStar"};
    AudioClip CollectCoin{"CollectCoin"};
    AudioClip CollectBoomerang{"CollectBoomerang"};
    AudioClip CollectEgg{"CollectEgg"};

    // Enemies and world.
    AudioClip EnemyDie{"EnemyDie"};
    AudioClip BlowitWarning{"BlowitWarning"};
    AudioClip BlowitDie{"BlowitDie"};
    AudioClip GerogeroJump{"GerogeroJump"};
    AudioClip GerogeroOnGround{"GerogeroOnGround"};
    AudioClip KongAttack{"KongAttack"};
    AudioClip KongHit{"KongHit"};
    AudioClip PigHit{"PigHit"};
    AudioClip PigAttack{"PigAttack"};
    AudioClip EffectFirework{"EffectFirework"};
    AudioClip EffectSpawnPlayer{"EffectSpawnPlayer"};
    AudioClip BulletBatBroken{"BulletBatBroken"};
    AudioClip BulletKongCollision{"BulletKongCollision"};
    AudioClip BulletPigCollision{"BulletPigCollision"};
    AudioClip BearTrapAction{"BearTrapAction"};
    AudioClip BrickGoldAction{"BrickGoldAction"};
    AudioClip BrickGlassBroken{"BrickGlassBroken"};
    AudioClip BrickGroundBroken{"BrickGroundBroken"};
    AudioClip CheckPointAction{"CheckPointAction"};
    AudioClip DeathEndlessMove{"DeathEndlessMove"};
    AudioClip DeathEndlessWin{"DeathEndlessWin"};
    AudioClip DeathEndlessLose{"DeathEndlessLose"};
    AudioClip PlatformTurnOn{"PlatformTurnOn"};
    AudioClip PlatformTurnOff{"PlatformTurnOff"};
    AudioClip SpringAction{"SpringAction"};
    // From here to the end the names start with a small letter, in the string as well. Keep the
    // case when adding a use, since member names are case-sensitive and so are the file names on
    // some platforms.
    AudioClip jellyFishJump{"jellyFishJump"};
    AudioClip octopusShoot{"octopusShoot"};
    AudioClip porcupineActive{"porcupineActive"};
    AudioClip starFishMove{"starFishMove"};
    AudioClip cuttleFishMove{"cuttleFishMove"};
    AudioClip bulletEnemyWaterCollision{"bulletEnemyWaterCollision"};

    // Bosses and their props.
    AudioClip roosterWalk{"roosterWalk"};
    AudioClip roosterHit{"roosterHit"};
    AudioClip roosterMoMo{"roosterMoMo"};
    AudioClip roosterThrow{"roosterThrow"};
    AudioClip roosterBayLen{"roosterBayLen"};
    AudioClip roosterBayDap{"roosterBayDap"};
    AudioClip roosterOnGround{"roosterOnGround"};
    AudioClip roosterDie{"roosterDie"};
    // Kept with the bosses, apart from the other bullet clips above, two of which start with a
    // capital "Bullet" and end in "Collision" too.
    AudioClip bulletRoosterCollision{"bulletRoosterCollision"};
    AudioClip wolfMove{"wolfMove"};
    AudioClip wolfHit{"wolfHit"};
    AudioClip wolfDie{"wolfDie"};
    AudioClip wolfJump{"wolfJump"};
    AudioClip wolfOnGround{"wolfOnGround"};
    AudioClip wolfChem{"wolfChem"};
    AudioClip wolfCaoTuyet{"wolfCaoTuyet"};
    AudioClip wolfBoCauTuyet{"wolfBoCauTuyet"};
    // Has no boss's name in front, though it stands between the wolf and the kuma clips.
    AudioClip effectWarning{"effectWarning"};
    AudioClip kumaMove{"kumaMove"};
    AudioClip kumaHit{"kumaHit"};
    AudioClip kumaDie{"kumaDie"};
    AudioClip kumaDapBua{"kumaDapBua"};
    AudioClip kumaNemBua{"kumaNemBua"};
    AudioClip kumaThuBua{"kumaThuBua"};
    AudioClip kumaTichNo{"kumaTichNo"};
    // Begins with the whole of "kumaDapBua", which is another clip, so replacing that shorter text
    // everywhere would change this one too.
    AudioClip kumaDapBuaCucManh{"kumaDapBuaCucManh"};
    AudioClip hammerOnGround{"hammerOnGround"};
    AudioClip stoneOnGround{"stoneOnGround"};
    AudioClip rockBroken{"rockBroken"};
    AudioClip boarMove{"boarMove"};
    AudioClip boarHit{"boarHit"};
    AudioClip boarDie{"boarDie"};
    AudioClip boarJump{"boarJump"};
    AudioClip boarCuiChoXuongDat{"boarCuiChoXuongDat"};
    AudioClip boarGongMinh{"boarGongMinh"};
    AudioClip boarDriftQuayDau{"boarDriftQuayDau"};
    AudioClip boarKickUltimate{"boarKickUltimate"};
    AudioClip boarShootOne{"boarShootOne"};
    AudioClip boarShootUltimate{"boarShootUltimate"};
    AudioClip boarDaHopDo{"boarDaHopDo"};
    AudioClip boxOnGround{"boxOnGround"};
    // A different clip from boxOnGround, and the two names are easily confused.
    AudioClip boxWeaponOnGround{"boxWeaponOnGround"};
    AudioClip pharaohMove{"pharaohMove"};
    AudioClip pharaohHit{"pharaohHit"};
    AudioClip pharaohDie{"pharaohDie"};
    AudioClip pharaohQuaygiao{"pharaohQuaygiao"};
    AudioClip pharaohPhongGiao{"pharaohPhongGiao"};
    AudioClip pharaohGongThanChu{"pharaohGongThanChu"};
    AudioClip pharaohThuGiaoVe{"pharaohThuGiaoVe"};
    AudioClip pharaohTransformStorm{"pharaohTransformStorm"};
    // Does not start with "pharaoh" like its neighbours, so a search by that prefix passes over
    // it.
    AudioClip stormPharaohMove{"stormPharaohMove"};
    AudioClip pharaohTransformMedusa{"pharaohTransformMedusa"};
    AudioClip pharaohDamGiao{"pharaohDamGiao"};
    AudioClip pharaohTransformRealShape{"pharaohTransformRealShape"};
    // A clip can be added anywhere in the struct, since clips are picked by member and not by
    // position. It must be a plain AudioClip for a SoundClip to point to it.
    AudioClip thunderAction{"thunderAction"};
};

/// Names a clip whether or not there is a sound manager: `&SoundManager::PlayerJump`.
using SoundClip = AudioClip SoundClips::*;
