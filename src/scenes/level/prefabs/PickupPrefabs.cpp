/*
 * Builds the things the hero collects. Most builders go through AddItem, which gives a looping
 * rig, a round trigger and the item's behaviour, and then set the options read from the placement.
 * The coin is put together by hand because it needs a second, wider sensor. BuildGoldBrick stands
 * apart from the table: it takes no placement, as its coin comes from a pool.
 */
#include "scenes/level/prefabs/PickupPrefabs.h"

#include "core/DrawOrder.h"
#include "core/GameLayers.h"
#include "engine/ui/Ui.h"
#include "player/pickups/AutoCollect.h"
#include "player/pickups/Egg.h"
#include "player/pickups/Gold.h"
#include "player/pickups/GoldBrick.h"
#include "player/pickups/Items.h"
#include "player/pickups/Star.h"
#include "scenes/level/Parts.h"
#include "scenes/level/file/Placement.h"

namespace {

// A little larger than they look: a near miss counts.
constexpr float kCoinRadius = 0.42f, kItemRadius = 0.6f;
constexpr float kMagnetReach = 4;

void BuildGold(GameObject& object, Placement&) {
    object.Add<Rig>("pickups/coin", DrawOrder::kPickups).Loop("idle");
    object.Add<AutoCollect>().SetEnabled(false);
    auto& gold = object.Add<Gold>();
    // The script sits on the relay's object, so it is fetched from there and not from the coin.
    gold.collision =
        AddRelay(object, Layers::kZone, Shape::Circle(kCoinRadius)).Object().Get<CollisionScript>();
    // Much wider than the coin's own circle, 4 against 0.42, and inactive from the start, as is
    // AutoCollect.
    gold.sensor = AddZone(object, Shape::Circle(kMagnetReach));
    gold.sensor->SetActive(false);
}

// The rig and the collider end up on the object itself, where BuildEgg fetches them again with
// Get.
template <class Item>
Item& AddItem(GameObject& object, std::string_view rig, Animation look) {
    object.Add<Rig>(rig, DrawOrder::kPickups).Loop(look);
    AddTrigger(object, Layers::kZone, Shape::Circle(kItemRadius));
    return object.Add<Item>();
}

void BuildStar(GameObject& object, Placement&) {
    AddItem<Star>(object, "pickups/star", "idle");
    object.Add<AutoCollect>().SetEnabled(false);
}

void BuildItemBumerang(GameObject& object, Placement& placement) {
    auto& item = AddItem<ItemBumerang>(object, "pickups/orb", "bumerang");
    // The item's own count is passed as the default, so it holds when the file names none.
    item.count = placement.Get("count", item.count, 1, 99);
}

void BuildBuff(GameObject& object, Placement& placement) {
    constexpr std::array kLooks{"shield", "magnet", "shoe"};
    // Counts from 1, so 2 picks kLooks[1], the magnet. The order of kLooks must match the numbers
    // of Buff::Sort, and the upper limit follows the array's size.
    const int sort = placement.Get("sort", 1, 1, int(kLooks.size()));
    AddItem<Buff>(object, "pickups/orb", kLooks[size_t(sort - 1)]).sort = Buff::Sort(sort);
}

void BuildAlive(GameObject& object, Placement&) {
    AddItem<Alive>(object, "pickups/orb", "life");
}

void BuildHeart(GameObject& object, Placement&) {
    AddItem<Heart>(object, "pickups/orb", "heart");
}

void BuildEgg(GameObject& object, Placement& placement) {
    auto& egg = AddItem<Egg>(object, "pickups/egg", "idle");
    egg.sklanm = object.Get<Rig>();
    egg.active = "active";
    egg.col = object.Get<Collider>();
    egg.goldcount = placement.Get("goldcount", egg.goldcount, 1, 9999);
    egg.bumerangcount = placement.Get("bumerangcount", egg.bumerangcount, 1, 99);

    // The reward shows above the head of a hero who stands at the nest.
    const auto icon = [&](const std::string& name) -> Sprite& {
        // The name serves both the child and its picture. All seven icons share one spot and start
        // hidden, so showing two at once would overlay them.
        GameObject& child = object.AddChild(name, {0, 1.2f});
        child.SetActive(false);
        return child.Add<Sprite>(Picture("hud/hud/" + name), DrawOrder::kEffects);
    };
    egg.gold = icon("coin");
    egg.bumerang = icon("bumerang");
    egg.health = icon("heart");
    egg.alive = icon("life");
    egg.shoe = icon("shoe");
    egg.shield = icon("shield");
    egg.magnet = icon("magnet");
    egg.textMesh = Ui::AddText(object.AddChild("Amount", {0, 1.9f}), "", {}, {.size = {200, 60}});
    egg.textMesh->order = DrawOrder::kEffects;
    egg.textMesh->SetActive(false);
}

// The triggers are circles around the object's origin, so that origin belongs in the middle of the
// cell.
constexpr auto kCentre = Kind::Seat::Centre;
constexpr Kind kKinds[] = {
    {"Gold", BuildGold, kCentre},
    {"Star", BuildStar, kCentre},
    {"ItemBumerang", BuildItemBumerang, kCentre},
    {"Buff", BuildBuff, kCentre},
    {"Alive", BuildAlive, kCentre},
    {"Heart", BuildHeart, kCentre},
    {"Egg", BuildEgg, kCentre},
};

}  // namespace

std::span<const Kind> PickupKinds() {
    return kKinds;
}

void BuildGoldBrick(GameObject& object) {
    auto& coin = object.Add<GoldBrick>();
    coin.sklanm =
        object.Add<Rig>("pickups/coin", DrawOrder::kPlatforms - 1);  // It rises from behind its brick.
    coin.bounce = "bounce";
}
