/*
 * Checks how baked pages are loaded, kept and dropped, drawing into a surface with SDL's software
 * renderer. LoadsFor prepares one frame and marks the texture of each page it drew, so a page that
 * was dropped and loaded again gives itself away by a missing mark. The first two tests depend on
 * the order of their frames, since each frame changes which pages were drawn last. The third calls
 * LoadPage directly and compares its pixels with those SDL_image gives.
 */
#include "platform/sdl/Textures.h"

#include <SDL_image.h>
#include <gmock/gmock.h>

#include "engine/base/InputError.h"
#include "platform/TemporaryFolder.h"
#include "platform/sdl/PageLoader.h"
#include "support/Files.h"

namespace {

using Surface = SdlPointer<SDL_Surface, SDL_FreeSurface>;

/// The baked pages, on a renderer that draws into memory.
class TexturesTest : public testing::Test {
protected:
    /// Prepares a frame of these pictures, and says how many pages had to be loaded for it.
    int LoadsFor(const std::vector<Picture>& pictures, int scene = 0) {
        DrawList frame;
        frame.Begin({100, 100});
        for (const Picture& picture : pictures)
            frame.AddPart(picture, DrawList::kWhole, {{}, {100, 100}}, {}, kWhite, Blend::Alpha);
        textures.Prepare(frame, scene);
        int loads = 0;
        for (const Picture& picture : pictures) {
            SDL_Texture& texture = textures.Of(*picture->page);
            // A texture that SDL has just created has null user data, so null means loaded since
            // the last count. Marking it at once also counts a page once when several pictures
            // share it.
            loads += SDL_GetTextureUserData(&texture) == nullptr;
            SDL_SetTextureUserData(&texture, this);
        }
        return loads;
    }

    /// Together they just fit in the budget.
    const std::vector<Picture> maps{"forestMap/page/page", "snowMap/page/page", "caveMap/page/page",
                                    "houseMap/page/page", "desertMap/page/page"};
    const Picture logo = "splash/logo/title";
    // Declared in this order so that the textures are destroyed before their renderer, and the
    // renderer before the surface it draws on.
    Surface screen{SDL_CreateRGBSurfaceWithFormat(0, 2048, 2048, 32, SDL_PIXELFORMAT_RGBA32)};
    SdlPointer<SDL_Renderer, SDL_DestroyRenderer> renderer{SDL_CreateSoftwareRenderer(screen.get())};
    Textures textures{*renderer};
};

TEST_F(TexturesTest, ThePagesLongestOutOfSightMakeRoom) {
    for (const Picture& map : maps) EXPECT_EQ(LoadsFor({map}), 1);
    // Drawing maps[0] again leaves maps[1] as the one longest out of sight, so the story page
    // pushes that one out and the next frame finds the other four maps still loaded.
    EXPECT_EQ(LoadsFor({maps[0]}), 0);
    const Picture story = "storyIntro/pages/valley";
    EXPECT_EQ(LoadsFor({story}), 1);
    EXPECT_EQ(LoadsFor({maps[0], maps[2], maps[3], maps[4], story}), 0);

    std::vector<Picture> overBudget = maps;
    overBudget.push_back(story);
    EXPECT_EQ(LoadsFor(overBudget), 1) << "the second map was dropped";
    EXPECT_EQ(LoadsFor(overBudget), 0) << "a frame keeps all that it draws";
}

TEST_F(TexturesTest, ANewSceneKeepsOnlyWhatItDraws) {
    LoadsFor({maps[0], maps[1]}, 1);
    EXPECT_EQ(LoadsFor({logo}, 2), 1);
    // A page of the old scene outlives the change for a while. Drawn in time, it counts as the new
    // scene's and survives the 200 frames in which maps[1] goes.
    EXPECT_EQ(LoadsFor({maps[0]}, 2), 0);
    for (int frame = 0; frame < 200; ++frame) LoadsFor({logo}, 2);
    EXPECT_EQ(LoadsFor({maps[0]}, 2), 0);
    EXPECT_EQ(LoadsFor({maps[1]}, 2), 1);
}

TEST_F(TexturesTest, APageArrivesPixelForPixelOrIsReported) {
    const TemporaryFolder folder;
    for (const Picture& picture : {logo, maps[0]}) {  // A PNG and a JPEG.
        AtlasPage page = *picture->page;
        SCOPED_TRACE(page.file);
        const SDL_Rect area{0, 0, page.width, page.height};
        const auto pixelsOf = [&](const SdlPointer<SDL_Texture, SDL_DestroyTexture>& texture) {
            std::string pixels(page.Bytes(), 0);
            // Without blending the alpha is copied too, and nothing of the page drawn before shows
            // through.
            SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_NONE);
            SDL_RenderCopy(renderer.get(), texture.get(), nullptr, &area);
            SDL_RenderReadPixels(renderer.get(), &area, SDL_PIXELFORMAT_RGBA32, pixels.data(),
                                 page.width * 4);
            return pixels;
        };
        EXPECT_TRUE(pixelsOf(LoadPage(*renderer, page)) ==
                    pixelsOf({IMG_LoadTexture(renderer.get(), page.file.c_str()), {}}));

        // The original is read while page.file already names a copy in the folder that has not
        // been written yet, which gives the missing file below.
        const std::string whole = ReadFile(std::exchange(page.file, folder.Path() / page.file.filename()));
        EXPECT_THROW(LoadPage(*renderer, page), InputError) << "missing";
        for (const std::string& damaged : {whole.substr(0, whole.size() / 2), std::string("text")}) {
            WriteFile(page.file, damaged);
            EXPECT_THROW(LoadPage(*renderer, page), InputError);
        }
        WriteFile(page.file, whole);
        --page.width;
        EXPECT_THROW(LoadPage(*renderer, page), InputError) << "its rows would overrun the strip";
    }
}

}  // namespace
