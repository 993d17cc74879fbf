// A fixture that puts one enemy in a level and lets the hero at it, through real contacts.
#pragma once

#include "core/pools/ObjectPoolerManager.h"
#include "enemies/Enemy.h"
#include "player/hero/BulletPlayer.h"
#include "support/LevelTest.h"

class EnemyTest : public LevelTest {
protected:
    /// Where `Meet` puts the enemy, far from the start, on a floor and 8 under a ceiling.
    static constexpr Vec2 kHome{40.5f, 1};

    static std::string Entry(std::string_view kind, std::string_view keys = {}, char sign = 'e') {
        return fmt::format("{} = {{ kind = '{}'{}{} }}\n", sign, kind, keys.empty() ? "" : ", ", keys);
    }
    /// `lift` is in cells.
    void Meet(std::string_view kind, std::string_view keys = {}, int lift = 0,
              std::vector<std::string> arguments = {}) {
        constexpr size_t kWidth = 70, kFreeRows = 8;
        std::vector<std::string> rows(kFreeRows, std::string(kWidth, '.'));
        rows.back()[2] = 'S';
        rows[kFreeRows - 1 - size_t(lift)][size_t(kHome.x)] = 'e';
        const std::string solid(kWidth, '#');
        Play(Wave(fmt::format("\n{0}\n{1}\n{0}\n", solid, fmt::join(rows, "\n")), Entry(kind, keys)),
             std::move(arguments));
    }

    static Enemy& Foe() { return Find<Enemy>(); }
    static bool Gone() { return !Foe().Object().ActiveSelf(); }
    static bool Drawn() { return Foe().sklanm->Live(); }
    static bool FacesRight(const Enemy& enemy = Foe()) { return enemy.sklanm->Object().World().xAxis.x < 0; }
    static bool Shows(Animation animation) { return Foe().sklanm->Current() == animation; }

    /// Stands the hero on the floor, that far right of the enemy's home.
    void StandAt(float dx) {
        PutHero(kHome + Vec2{dx, 0.02f});
        Step(2);
    }
    /// The hero's body meets the enemy's, from the left (-1) or the right (1).
    void Touch(float side = -1) {
        const Rect body = Foe().body->Bounds();
        constexpr float kOffTheGround = 0.02f;
        Vec2 feet{body.Centre().x + side * body.Size().x / 2, body.min.y + kOffTheGround};
        if (const Hit ground = Physics::Linecast(feet + Vec2{0, 0.3f}, feet, Foe().mask))
            feet.y = ground.point.y + kOffTheGround;
        PutHero(feet);
        Step(2);
    }
    /// A boomerang flies into the target from that side, wherever the hero is.
    void Shoot(const Collider& target, float side = -1) {
        GameObject& thrown = ObjectPoolerManager::Instance->bumerangPooler->GetPooledObject();
        thrown.Get<BulletPlayer>()->direction = side > 0;
        const Rect bounds = target.Bounds();
        thrown.SetPosition({bounds.Centre().x + side * (bounds.Size().x / 2 + 0.35f), bounds.max.y - 0.1f});
        thrown.SetActive(true);
        Step(2);
    }
    void Shoot(float side = -1) { Shoot(*Foe().body, side); }
    bool Stomp() { return FallOn(*Foe().body); }

    void Respawn() {
        Hero().DeadFull();
        AwaitPlay();
    }
    /// In seconds; far more than any test expects when it never comes.
    float TimeUntil(const std::function<bool()>& condition) {
        const double start = Time::Now();
        return StepUntil(condition) ? float(Time::Now() - start) : 1000;
    }
    float TimeUntilHeard(std::string_view clip) {
        ClearLog();
        return TimeUntil([&] { return TimesHeard(clip) > 0; });
    }
    /// The bounds of where the thing goes in that time.
    Rect Roam(const Component& thing, float seconds) {
        Rect bounds{thing.Position(), thing.Position()};
        for (int tick = 0; tick < int(seconds * kSecond); ++tick) {
            Step();
            bounds = bounds.Including(thing.Position());
        }
        return bounds;
    }
};

MATCHER_P3(IsNear, x, y, tolerance, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
    return Distance(arg, {float(x), float(y)}) <= tolerance;
}
