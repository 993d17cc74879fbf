// Everything that the code asks of the assets is there, in every theme. A missing picture, skin or clip
// throws when its object is built; the names that a rig hears only in some rare moment are listed here.
#include <fmt/format.h>

#include "bosses/Boss.h"
#include "bosses/BossBanner.h"
#include "bosses/BossBoar.h"
#include "bosses/BossKuma.h"
#include "bosses/BossPharaoh.h"
#include "bosses/BossRooster.h"
#include "bosses/BossWolf.h"
#include "bosses/props/Hammer.h"
#include "bosses/props/SnowBall.h"
#include "bosses/props/Thunder.h"
#include "bosses/props/Warning.h"
#include "core/Theme.h"
#include "core/effects/EffectSkeletonUI.h"
#include "core/pools/ObjectPoolerManager.h"
#include "core/sound/SoundClips.h"
#include "enemies/land/creatures/DroppingEnemy.h"
#include "enemies/land/creatures/Gerogero.h"
#include "enemies/land/creatures/PipEater.h"
#include "enemies/land/throwers/Kong.h"
#include "enemies/land/throwers/Thrower.h"
#include "enemies/land/throwers/ToughWalker.h"
#include "enemies/land/walkers/Blowit.h"
#include "enemies/land/walkers/InsectBorrowed.h"
#include "enemies/land/walkers/MushroomCap.h"
#include "enemies/sea/CuttleFish.h"
#include "enemies/sea/JellyFish.h"
#include "enemies/sea/PorcupineFish.h"
#include "enemies/sea/SeaShooter.h"
#include "engine/camera/Screen.h"
#include "engine/render/FrameBuilder.h"
#include "meta/rewards/GiftBox.h"
#include "player/bricks/Brick.h"
#include "player/bricks/BrickGlass.h"
#include "player/effects/EffectSkeleton.h"
#include "player/gates/CheckPoint.h"
#include "player/hero/PlayerPlatformerController.h"
#include "player/mechanisms/Springs.h"
#include "player/pickups/Egg.h"
#include "player/pickups/GoldBrick.h"
#include "player/platforms/RiddenPlatform.h"
#include "player/traps/BearTrap.h"
#include "player/traps/Death.h"
#include "player/traps/SawTrap.h"
#include "popups/result/PopupLose.h"
#include "scenes/level/file/Kind.h"
#include "support/WindowTest.h"

namespace {

using Names = std::initializer_list<std::string_view>;

/// A level of one such thing, with the floor, ceiling and next wave that it may need.
std::string LevelOf(std::string_view kind) {
    // The text opens with a line break, which TOML drops after the opening quotes, so the grid
    // begins with the ceiling. The x stands on a single block in the middle of the room, with S on
    // the floor to its left.
    constexpr std::string_view kRoom = R"(
#########################
##.....................##
##.....................##
##.....................##
##............x........##
##............#........##
##.....................##
##..S..................##
#########################
)";
    const bool boss = kind.starts_with("Boss");
    std::string room(kRoom);
    // All but a boss stand on a block of their own, for the snail to circle.
    if (boss) {
        // The first ".#." in the text is the lone block, because the walls are two wide; adding 1
        // points at the # itself, which is cleared.
        room[room.find(".#.") + 1] = '.';
        // Moves the boss down to the hero's row, twelve columns to his right: S is in column 4, so
        // x goes to 16. Both places are looked up before the swap, and the dot found there fills
        // the old one.
        std::swap(room[room.find('x')], room[room.find('S') + 12]);
    }
    // The grid is put between triple single quotes, a TOML literal string, so its characters need
    // no escaping.
    const std::string wave = fmt::format("[[wave]]\nmode = '{}'\ngrid = ['''{}''']\nlegend.x.kind = '{}'\n",
                                         boss ? "BOSS" : "NORMAL", room, kind);
    // A Gate gets a second wave to lead to. The call goes only one deeper, since FinishGate is not
    // Gate.
    return kind == "Gate" ? wave + LevelOf("FinishGate") : wave;
}

// The parameter is the name of a theme. The fixture is built anew for each one, so the counts in
// met start empty and every theme has to show the listed classes by itself.
class ContentTest : public WindowTest, public testing::WithParamInterface<std::string_view> {
protected:
    // Finds the components of one class and notes how many there were. Within this fixture the
    // name hides the matcher testing::Each, which is why that one is written with its namespace
    // below.
    template <class T>
    auto Each() {
        // Reference wrappers convert to T&, so the loops below can bind each component directly
        // and read its fields.
        std::vector<std::reference_wrapper<T>> each;
        for (T* component : FindAll<T>()) each.emplace_back(*component);
        // Adding 0 still creates the entry. A class that is asked for but never found therefore
        // stays in the map with 0 and fails the final check, where a missing key would go
        // unnoticed.
        met[typeid(T).name()] += each.size();
        return each;
    }

    // Checks one rig for names of three sorts. A component without a rig is passed over, though
    // Each has already counted it. The names are views into the component's fields or literals, so
    // they need to live only for the call.
    static void Needs(const Ref<Rig>& rig, Names animations, Names events = {}, Names bones = {}) {
        if (!rig) return;
        SCOPED_TRACE(rig->Object().name);
        for (const Animation animation : animations) EXPECT_TRUE(rig->Has(animation)) << animation;
        for (const std::string_view event : events) EXPECT_TRUE(rig->HasEvent(event)) << event;
        // A bone is asked for by its position, and an exception from that call is what reports it
        // missing.
        for (const std::string_view bone : bones) EXPECT_NO_THROW(rig->BonePosition(bone)) << bone;
    }

    // Runs over what exists at the moment of the call, so it has to follow each scene or level
    // that is built. Names are read from the components' own fields where there is one, so a
    // changed field is tested at its new value. A new class with a rig needs its own line here.
    void CheckRigs() {
        for (PlayerPlatformerController& c : Each<PlayerPlatformerController>())
            Needs(c.Object().Get<Rig>(),
                  {c.idle,     c.idleShoe,     c.idleSwim,     c.idleSwimShoe, c.walk, c.walkShoe,
                   c.walkSwim, c.walkSwimShoe, c.swimIdle,     c.swimIdleShoe, c.swim, c.swimShoe,
                   c.jump,     c.jumpShoe,     c.hit,          c.hitSwim,      c.stun, c.fall,
                   c.die,      c.attackMix,    c.attackMixSwim},
                  {c.eventAttack, c.footStep, c.swimSound}, {c.effectPlace});
        for (MushroomCap& c : Each<MushroomCap>()) Needs(c.sklanm, {c.die});
        for (InsectBorrowed& c : Each<InsectBorrowed>()) Needs(c.sklanm, {c.die});
        for (DroppingEnemy& c : Each<DroppingEnemy>()) Needs(c.sklanm, {c.die});
        for (ToughWalker& c : Each<ToughWalker>()) Needs(c.sklanm, {c.hit, c.die});
        for (Thrower& c : Each<Thrower>())
            Needs(c.sklanm, {c.walk, c.attack}, {c.eventAttack}, {c.bonePlace});
        for (Kong& c : Each<Kong>()) Needs(c.sklanm, {c.idle});
        for (Gerogero& c : Each<Gerogero>()) Needs(c.sklanm, {c.idle, c.idle2, c.jump, c.landing, c.die});
        for (Blowit& c : Each<Blowit>()) Needs(c.sklanm, {c.prepare, c.prepareMove, c.fire}, {c.eventAttack});
        for (PipEater& c : Each<PipEater>()) Needs(c.sklanm, {c.idle, c.attack, c.die, c.dieFlip});
        for (SeaShooter& c : Each<SeaShooter>())
            Needs(c.sklanm, {c.attack}, {c.eventAttack}, {c.effectPlace});
        for (JellyFish& c : Each<JellyFish>()) Needs(c.sklanm, {c.prepare, c.move, c.end});
        for (CuttleFish& c : Each<CuttleFish>()) Needs(c.sklanm, {c.prepare, c.move, c.end});
        for (PorcupineFish& c : Each<PorcupineFish>()) Needs(c.sklanm, {c.active, c.deAtive});
        // The literals have no field to be read from, so renaming such an animation means changing
        // it here as well.
        for (Boss& c : Each<Boss>()) Needs(c.sklanm, {c.idle, c.walk, c.hit, "flinch", "taunt"});
        for (Boss& c : Each<Boss>()) Needs(c.alert, {"show"});
        for (BossRooster& c : Each<BossRooster>())
            Needs(c.sklanm, {c.skill1, c.skill2, c.skill3start, c.skill3middle, c.skill3end},
                  {c.eventAttack, c.impact, c.footStep, c.baylen, c.baydap}, {c.effectPlace});
        for (BossWolf& c : Each<BossWolf>())
            Needs(c.sklanm, {c.prepare, c.jump, c.attack, c.snow1, c.snow2, c.snow3},
                  {c.eventJump, c.eventPush, c.footStep, c.eventAttack});
        for (BossKuma& c : Each<BossKuma>())
            Needs(c.sklanm,
                  {c.run1, c.skill1, c.skill2throw, c.skill2run, c.skill2start, c.skill2end, c.skill3smash,
                   c.skill3run},
                  {c.eventAttack1, c.eventAttack2, c.eventSmash, c.eventRun, c.eventBreak},
                  {c.effectPlaceHammer, c.effectPlaceHand});
        for (BossBoar& c : Each<BossBoar>())
            Needs(c.sklanm,
                  {c.run, c.skill1, c.skill2casting, c.skill2flip, c.skill2attack, c.skill3casting,
                   c.skill3flip, c.skill3attack, c.skill3break, c.skill3end},
                  {c.eventAttack1, c.eventAttack3, c.eventJump, c.footStep},
                  {c.effectPlace1, c.effectPlace3});
        for (BossPharaoh& c : Each<BossPharaoh>())
            Needs(c.sklanm, {c.run, c.skill1start, c.skill1attack, c.skill1end, c.skill2start, c.skill2loop,
                             c.skill2end, c.skill3start, c.skill3walk, c.skill3stuned, c.skill3end});
        for (BossBanner& c : Each<BossBanner>()) Needs(c.skeletonDisplay, {c.anim}, {c.eventAnim});
        for (SnowBall& c : Each<SnowBall>()) Needs(c.sklanm, {c.moving, c.breaking});
        for (Hammer& c : Each<Hammer>()) Needs(c.sklanm, {c.idle, c.end});
        for (Thunder& c : Each<Thunder>()) Needs(c.sklanm, {c.action});
        for (Warning& c : Each<Warning>()) Needs(c.ren, {"show"});
        for (SawTrap& c : Each<SawTrap>())
            Needs(c.sklanm, {c.anim1, c.anim2, c.anim3, c.anim4}, {}, {"lift"});
        for (BearTrap& c : Each<BearTrap>()) Needs(c.sklanm, {c.active, c.back});
        for (Springs& c : Each<Springs>()) Needs(c.sklanm, {c.idle, c.spring, c.back});
        for (RiddenPlatform& c : Each<RiddenPlatform>()) Needs(c.sklanm, {c.move, c.idle, c.active});
        for (Brick& c : Each<Brick>()) Needs(c.sklanm, {c.off});
        for (BrickGlass& c : Each<BrickGlass>()) Needs(c.sklanm, {c.crack, c.action});
        for (CheckPoint& c : Each<CheckPoint>()) Needs(c.sklanm, {c.idle, c.checking, c.end});
        for (Egg& c : Each<Egg>()) Needs(c.sklanm, {c.active});
        for (GoldBrick& c : Each<GoldBrick>()) Needs(c.sklanm, {c.bounce});
        for (EffectSkeleton& c : Each<EffectSkeleton>()) Needs(c.sklanm, {c.action});
        for (PopupLose& c : Each<PopupLose>()) Needs(c.skeletonDisplay, {c.animation, c.idle});
        for (GiftBox& c : Each<GiftBox>()) Needs(c.skeletonDisplay, {c.start, c.idle});
        for (EffectSkeletonUI& c : Each<EffectSkeletonUI>()) Needs(c.skeletonElement, {c.start, c.idle});
        // The rigs belong to the children here, not to the object itself; a child without one is
        // skipped by Needs.
        for (Death& c : Each<Death>()) {
            for (GameObject* part : c.Object().Children()) Needs(part->Get<Rig>(), {c.idle, c.win, c.lose});
        }
    }

    // Builds the given level under the theme's name, lets it run for four seconds so that things
    // which appear later can do so, and then inspects the rigs.
    void Try(std::string_view toml) {
        LaunchLevel(toml, {"--level", fmt::format("{}:1", GetParam())});
        Step(4 * kSecond);
        // The frame itself is thrown away; it is built so that whatever drawing asks for is really
        // looked up.
        FrameBuilder().Build(Screen::Pixels());
        CheckRigs();
    }

    std::map<std::string, size_t> met;  ///< How many of each listed class were checked.
};

TEST_P(ContentTest, EveryKindPoolAndScreenHasWhatItAsksFor) {
    // Both sets gather pool names over all the kinds. One level fills only some of the pools, so
    // the comparison waits until the loop is over; a pool that no kind has filled is then the
    // difference between the sets.
    std::set<std::string> filledPools, allPools;
    for (const Kind* kind : AllKinds()) {
        SCOPED_TRACE(kind->name);
        Try(LevelOf(kind->name));
        for (const ObjectPooler* pool : FindAll<ObjectPooler>()) {
            allPools.insert(pool->Object().name);
            if (pool->PooledObject) filledPools.insert(pool->Object().name);
        }
    }
    EXPECT_EQ(filledPools, allPools);
    // These settings belong to a level and not to a kind, so the loop above does not reach them.
    // The long flat row gives each of them room to run in.
    for (const char* keys : {"mode = 'ENDLESS'", "mode = 'WATER'", "shadow = true\ncountDown = 30"})
        Try(Wave(Flat("............S" + std::string(60, '.')), "", keys));

    // The windows of a scene are built with it, switched off.
    Preset(DataString::FIRST_SIGNIN, 1);
    Preset(DataString::FIRST_PLAY, 2);
    Launch();
    AwaitScene(DataString::HOME_SCENE);
    // Windows that are switched off are found too, so none of them has to be opened for its rigs
    // to be checked.
    CheckRigs();
    Tap("HomeScene.OnTapToPlay");
    AwaitScene(DataString::MAP_SCENE);
    CheckRigs();

    // Guards the list itself: a class that was never built has had nothing checked, and its count
    // of 0 fails here. Boss is counted twice, which does no harm, as only zero matters.
    EXPECT_THAT(met, testing::Each(testing::Pair(testing::_, testing::Gt(0u))));
}

// The theme becomes the suffix of the test's name, where GoogleTest accepts only letters, digits
// and underscores, so theme names must keep to these and differ from one another.
INSTANTIATE_TEST_SUITE_P(Themes, ContentTest, testing::ValuesIn(kThemeNames),
                         [](const auto& theme) { return std::string(theme.param); });

// Treats the struct of clips as a plain array, so that a field added later is covered without
// being listed.
TEST(ClipsTest, EveryFieldHasABakedSoundOfItsOwn) {
    constexpr size_t kClips = 128;
    std::set<std::filesystem::path> files;
    // The cast compiles only if both sides have the same size, so adding or removing a field stops
    // the build until kClips is adjusted. It also relies on every field being an AudioClip.
    for (const AudioClip& clip : std::bit_cast<std::array<AudioClip, kClips>>(SoundClips{})) {
        if (clip) files.insert(clip.File());
    }
    // An empty field is left out and two fields with the same file fall together in the set;
    // either one brings the count down to 127.
    EXPECT_EQ(files.size(), kClips);
}

}  // namespace
