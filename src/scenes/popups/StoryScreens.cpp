/*
 * Builds the full-screen stories from config data, and the reward window that closes the tutorial.
 * BuildStory turns each entry of the named list into a hidden page through AddPage, then hands the
 * pages and both veils to StoryTutorial. BuildTutorialEnd fills a PopupTutorial and calls
 * BuildStory last on the same canvas, so the story lies over the window that it follows.
 */
#include "scenes/popups/StoryScreens.h"

#include <fmt/format.h>

#include "core/config/GameConfig.h"
#include "engine/assets/Assets.h"
#include "engine/input/KeyBlocker.h"
#include "scenes/popups/WindowParts.h"

namespace {

constexpr Place kPicture{{0, 110}, {1600, 760}};

// The picture is checked before any object is made, so a wrong name fails at its own entry. The
// frame is derived from kPicture: 1600 by 760 becomes 1648 by 820, and the shift of 6 leaves a
// border of 24 at the sides and top and 36 at the bottom.
GameObject& AddPage(GameObject& book, const DataNode& source) {
    source.AllowOnly({"text", "picture"});
    const auto picture = source["picture"].As<std::string>();
    if (!Picture::Exists(picture)) source["picture"].Fail(fmt::format("there is no picture \"{}\"", picture));
    GameObject& page = AddHidden(book, "Page");
    Ui::AddImage(page, Kit::Frame("plank"), {kPicture.at - Vec2{0, 6}, kPicture.size + Vec2{48, 60}});
    Ui::AddImage(page, picture, kPicture);
    Ui::AddText(page, source["text"].As<std::string>(), {.size = 54, .wraps = true},
                {{0, -385}, {1600, 140}});
    return page;
}

}  // namespace

StoryTutorial& BuildStory(GameObject& canvas, std::string_view name) {
    GameObject& screen = AddHidden(canvas, "Story");
    auto& story = screen.Add<StoryTutorial>();
    screen.Add<KeyBlocker>();  // A pause would stop the pages, and its panel would lie under them.
    story.nextScene = name != "intro";
    story.fill = Ui::AddVeil(screen, kBlack);
    story.fill->hidesAll = true;

    GameObject& book = Ui::AddGroup(screen, "Pages");
    // Only shrinks: a ratio of 0.8 gives 0.8, one of 1.2 stays at 1. The veils hang from the
    // screen and not from the book, so they keep their full size.
    book.SetLocalScale(std::min(1.f, GameConfig::ratio));
    const DataNode pages = Assets::Data("config/Stories")[name];
    const size_t expected = story.nextScene ? 3 : 4;
    if (pages.Items().size() != expected) pages.Fail(fmt::format("this story has {} pages", expected));
    for (const DataNode& source : pages.Items()) {
        GameObject& page = AddPage(book, source);
        Kit::AddLabel(page, "Tap to turn the page", 34, {{0, -494}, {600, 50}}).color = Kit::kGold;
        story.pages.emplace_back(page);
    }
    // Added after the pages, so that it can darken them. The button comes last and has the
    // screen's size, so a tap anywhere reaches Skip.
    story.curtain = Ui::AddVeil(screen, kBlack.WithAlpha(0));
    Ui::AddButton(screen, {}).Bind<&StoryTutorial::Skip>(story);
    return story;
}

PopupTutorial& BuildTutorialEnd(GameObject& canvas) {
    auto& window = AddWindow<PopupTutorial>(canvas);
    window.speedShowHide = 0.4f;
    GameObject& panel = Kit::AddPanel(*window.tab, "Ready for the trail!", {1400, 760}, Ribbon::Gold);
    panel.SetLocalPosition({0, 30});
    Kit::AddProse(panel, "You have learnt every trick. Take these for the road!", 46, {{0, 236}, {1240, 70}});

    window.skeletonView = AddHidden(panel, "Reward");
    AddEntranceRig(*window.skeletonView, "gift", {0, -310}, 0.7f);
    // Cards stand at -380, 0 and 380; each is 330 wide, which leaves gaps of 50. The row is
    // centred for three rewards, so another count needs another start.
    for (float x = -380; const Reward& reward : PopupTutorial::kReward) {
        GameObject& card =
            Ui::AddImage(*window.skeletonView, Kit::Frame("cardLit"), {{x, 30}, {330, 310}}).Object();
        Kit::AddPicture(card, PileOf(reward.kind), {0, 45}, 0.85f);
        Kit::AddLabel(card, reward.Caption(), 66, {{0, -92}, {280, 80}});
        x += 380;
    }
    window.firework = AddFireworks(window.Object(), {300, 50});
    Button& area = Ui::AddButton(window.Object(), {}).Bind<&PopupTutorial::TapToContinue>(window);
    // The label hangs from the window and not from the panel, so its offset is scaled by hand: a
    // ratio of 0.75 gives -330.
    const float underPanel = -440 * std::min(1.f, GameConfig::ratio);
    Kit::AddLabel(area.Object(), "Tap to continue", 60, {{0, underPanel}, {800, 80}}).color = Kit::kGold;
    window.button = Hidden(area);
    window.story = BuildStory(canvas, "tutorial").Object();
    return window;
}
