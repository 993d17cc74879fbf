/*
 * Builds the shop: three counters, two tabs with a page each, a warning and a gift box. What is on
 * sale is held by ButtonShop components that sit on the buttons themselves, and the cards read
 * their picture and caption back from the offer, so the two cannot disagree. PopupShop keeps the
 * pages and slabs it needs to switch tabs, and prices come from the config.
 */
#include "scenes/popups/ShopWindow.h"

#include "engine/assets/Assets.h"
#include "engine/ui/ScrollView.h"
#include "meta/shop/ButtonShop.h"
#include "scenes/popups/GiftBoxes.h"
#include "scenes/popups/WindowParts.h"

namespace {

constexpr float kCardRow = -125, kCardHeight = 470;
constexpr Vec2 kPageSize{1280, 510};
constexpr Vec2 kOfferSize{350, 124};

/// The offer lives on its button, which the caller binds.
ButtonShop& AddOffer(Button& button, ButtonShop::Equipment equipment) {
    auto& offer = button.Object().Add<ButtonShop>();
    offer.equipment = equipment;
    // The button must already have its child named Label. The offer keeps that text so that it can
    // change what the button says.
    offer.text = button.Object().Find("Label")->Get<Text>();
    return offer;
}

Button& AddWatchButton(GameObject& card, Vec2 at) {
    return Kit::AddButton(card, Hue::Purple, Kit::Sign("video"), ButtonShop::kAvailable, {at, kOfferSize});
}

/// Gives the page's grid, which scrolls if it is made wider than the page.
GameObject& AddPage(GameObject& panel) {
    Image& page = Ui::AddImage(panel, {}, {{0, kCardRow}, kPageSize});
    // The page has no picture but takes touches, so a drag that starts between the cards still
    // scrolls.
    page.takesTouches = true;
    GameObject& grid = Ui::AddGroup(page.Object(), "Grid");
    auto& view = page.Object().Add<ScrollView>();
    // The grid is what moves; the page around it stays and is the view.
    view.content = grid.Get<RectTransform>();
    view.horizontal = true;
    view.vertical = false;
    return grid;
}

GameObject& AddCard(GameObject& grid, float x, float width) {
    return Ui::AddImage(grid, Kit::Frame("card"), {{x, 0}, {width, kCardHeight}}).Object();
}

// Call it once the offer is fully set up, since Goods() is read here and the card does not follow
// later changes.
void ShowGoods(GameObject& card, const ButtonShop& offer) {
    Kit::AddPicture(card, PileOf(offer.Goods().kind), {0, 105});
    Kit::AddLabel(card, offer.Goods().Caption(), 68, {{0, -38}, {300, 80}}).color = Kit::kGold;
}

void AddSale(GameObject& grid, float x, PopupShop::Item item, int price) {
    GameObject& card = AddCard(grid, x, 400);
    Button& button =
        Kit::AddButton(card, Hue::Green, Kit::Item("coin"), std::to_string(price), {{0, -146}, kOfferSize});
    ButtonShop& offer = AddOffer(button, ButtonShop::Equipment::buy);
    // Set before ShowGoods, as both sales share the same equipment and only the item tells them
    // apart.
    offer.sort = item;
    offer.price = price;
    button.Bind<&ButtonShop::BuyByGold>(offer);
    ShowGoods(card, offer);
}

void BuildCoinPage(GameObject& grid) {
    // As wide as the three cards of the other page together: 3 * 400 plus two gaps of 20 is 1240,
    // which fits the page of 1280 without scrolling.
    GameObject& card = AddCard(grid, 0, 1240);
    Kit::AddRays(card, {-340, 8}, 0.66f);
    Kit::AddPicture(card, PileOf(SpeciesReward::Coins), {-340, 8}, 1.4f);
    Button& button = AddWatchButton(card, {240, -120});
    ButtonShop& offer = AddOffer(button, ButtonShop::Equipment::coinVideo);
    button.Bind<&ButtonShop::CoinVideo>(offer);
    Kit::AddLabel(card, offer.Goods().Caption() + " coins", 92, {{240, 135}, {640, 110}}).color = Kit::kGold;
    Kit::AddProse(card, "Free for a short video.", 48, {{240, 25}, {640, 70}});
}

void BuildPowerUpPage(GameObject& grid) {
    const DataNode prices = Assets::Data("config/Windows")["shop"];
    AddSale(grid, -420, PopupShop::kTenBoomerangs, prices["tenBoomerangs"].As<int>());
    AddSale(grid, 0, PopupShop::kOneLife, prices["oneLife"].As<int>());
    GameObject& card = AddCard(grid, 420, 400);
    Button& button = AddWatchButton(card, {0, -146});
    // A video offer has neither item nor price; its equipment is enough to tell what it gives.
    ButtonShop& offer = AddOffer(button, ButtonShop::Equipment::bumerangVideo);
    button.Bind<&ButtonShop::BumVideo>(offer);
    ShowGoods(card, offer);
}

void AddTabs(GameObject& panel, PopupShop& shop) {
    // Both tabs share the same two slabs. They are built grey, and the shop lights the chosen one
    // by changing the image kept below.
    shop.coinOn = shop.powerUpOn = Kit::Slab(Hue::Orange);
    shop.coinOff = shop.powerUpOff = Kit::Slab(Hue::Grey);
    const auto tab = [&](float x, std::string_view icon, std::string label) -> Button& {
        return Kit::AddButton(panel, Hue::Grey, Kit::Item(icon), std::move(label), {{x, 186}, {440, 116}});
    };
    shop.coin = tab(-230, "coin", "Coins").Bind<&PopupShop::ButtonCoin>(shop).Object().Get<Image>();
    shop.powerUp =
        tab(230, "boomerang", "Power-ups").Bind<&PopupShop::ButtonPowerUp>(shop).Object().Get<Image>();
    // The grid is stored and filled in one step. Both pages lie at the same place, so only one
    // should be switched on at a time.
    BuildCoinPage(*(shop.grid1 = AddPage(panel)));
    BuildPowerUpPage(*(shop.grid2 = AddPage(panel)));
    // AddPage returns the grid, so the page, which is what a tab shows or hides, is reached as its
    // parent. This has to follow the two lines above.
    shop.tap1 = shop.grid1->Parent();
    shop.tap2 = shop.grid2->Parent();
}

EffectText& AddWarning(GameObject& panel) {
    Image& plate = Ui::AddImage(panel, Kit::Slab(Hue::Red), {.size = {660, 130}});
    // The component sits on the hidden plate itself, so the plate must be switched on before the
    // warning can play.
    auto& warning = Hidden(plate).Add<EffectText>();
    warning.rectTransform = plate.Frame();
    warning.image = plate;
    warning.text = Kit::AddLabel(plate.Object(), "Not enough coins!", 60, {{0, 7}, {600, 90}});
    warning.delay = 1;
    warning.speed = 0.5f;
    return warning;
}

}  // namespace

PopupShop& BuildShop(GameObject& canvas) {
    auto& shop = AddWindow<PopupShop>(canvas);
    GameObject& panel = Kit::AddPanel(*shop.tab, "Shop", {1420, 900}, Ribbon::Gold);
    panel.SetLocalPosition({0, -20});
    Kit::AddCloseButton(panel).Bind<&PopupShop::Exit>(shop);
    const auto counter = [&](float x, std::string_view icon) -> Text& {
        return Kit::AddCounter(panel, Kit::Item(icon), {{x, 306}, {270, 68}});
    };
    shop.aliveText = counter(-330, "life");
    shop.coinText = counter(10, "coin");
    shop.boomerangText = counter(350, "boomerang");
    AddTabs(panel, shop);
    // Added last to the panel, so that it is drawn over the cards.
    shop.warning = AddWarning(panel);

    // A window of its own on the canvas, after the shop, so the bought goods appear in front of
    // it.
    auto& box = AddWindow<GiftShop>(canvas);
    const PrizeView prize = BuildPlainBox(box, "It's yours!");
    box.icon = prize.icons;
    box.text = prize.amount;
    shop.giftPopup = box;
    return shop;
}
