// The bake as the build runs it. What it draws is tested with the engine's drawing.

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>

#include "support/Files.h"

namespace {

// Each test works in a folder of its own, named after the process, so that test processes running
// side by side do not overwrite each other's drawings. The destructor removes it even when an
// assertion has failed.
class ArtBakeTest : public testing::Test {
protected:
    ~ArtBakeTest() override { remove_all(folder); }

    /// Bakes a drawing whose body begins on line 2, and gives the exit status.
    int Bake(const std::string& body) {
        WriteFile(folder / "art/a/b.svg", "<svg xmlns='http://www.w3.org/2000/svg'>\n" + body + "\n</svg>\n");
        // The command changes into the folder first, so that the paths in its reports are the
        // short relative ones that the tests compare. Its error stream goes to the file "report",
        // which each bake overwrites.
        const int status =
            std::system(fmt::format("cd '{}' && '{}' drawings a.index art art/a/b.svg 2> report",
                                    folder.string(), BAKE_ART)
                            .c_str());
        return WEXITSTATUS(status);
    }

    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / fmt::format("bramblehop-art-{}", getpid());
};

TEST_F(ArtBakeTest, AMistakeIsReportedWithItsLineAndNothingIsBaked) {
    const std::pair<const char*, const char*> cases[] = {
        {"<g id='a'>\n<path></g>", "3: .*mismatch.*"},
        {"<g id='a' id='b'/>", "2: .*redefined"},
        {"<rect width='5' height='5'/>", "1: there is no top-level group with an id"},
        {"<defs><g id='a'/></defs>\n<g id='a'/>", "3: the id \"a\" is used twice"},
        {"<g id='a'>\n<use href='#eye'/></g>", "3: nothing has the id \"eye\""},
        {"<g id='a' fill='url(#fur)'/>", "2: nothing has the id \"fur\""},
        {"<g id='a'>\n<use href='c.svg#eye'/></g>", "3: there is no file \"c.svg\""},
        {"<g id='a'><use href='../a/b.svg#a'/></g>", "2: \"../a/b.svg\" borrows from this file"},
        {"<g id='a@b'/>", "2: a picture's name holds no .*"},
        {"<g id='a' data-box='0 0 10'/>", "2: data-box needs 4 numbers"},
        {"<g id='a' data-box='0 0 10 0'/>", "2: data-box has no size"},
        {"<g id='a' data-scale='half'/>", "2: data-scale needs 1 number"},
        {"<g id='a' data-scale='0'/>", "2: data-scale must be above 0"},
        {"<g id='a' data-slice='1 1 1 1'/>", "2: data-slice needs data-box"},
        {"<g id='a' data-box='0 0 9 9' data-slice='5 1 5 1'/>", "2: data-slice exceeds data-box"},
        {"<g id='a'><rect width='3000' height='8'/></g>", "2: 3002 x 10 pixels do not fit .*"},
        {"<g id='a' data-box='0 0 1e12 5'/>", "2: .* pixels do not fit .*"},
        {"<g id='a'><rect width='1e6' height='1e6'/></g>", "2: .* pixels do not fit .*"},
    };
    for (const auto& [body, report] : cases) {
        EXPECT_EQ(Bake(body), 2) << body;
        const std::string printed = ReadFile(folder / "report");
        EXPECT_THAT(printed, testing::MatchesRegex(fmt::format("art/a/b.svg:{}\n", report)));
        // The pattern alone would not prove a single line, since ".*" may run across a line break.
        EXPECT_EQ(std::ranges::count(printed, '\n'), 1) << printed;
        EXPECT_FALSE(exists(folder / "a.index"));
    }
}

TEST_F(ArtBakeTest, ABorrowedPieceKeepsItsOwnLinksAndPenButNotItsPlaceInTheLayout) {
    // Both files own an id "shape", so the result shows whose link the piece follows: the rect
    // here is 20 wide, the borrower's circle 198. The pen is set on this file's root, outside the
    // piece.
    WriteFile(folder / "art/far/c.svg",
              R"(<svg xmlns='http://www.w3.org/2000/svg' stroke='red' stroke-width='4'>
        <defs><rect id='shape' width='20' height='10'/></defs>
        <g id='piece' transform='translate(500 0)'><use href='#shape'/></g></svg>)");
    ASSERT_EQ(Bake("<defs><circle id='shape' r='99'/></defs><g id='a'><use href='../far/c.svg#piece'/></g>"),
              0);
    // Half of the 4 wide stroke and one pixel of margin add 3 on each side: 20 by 10 becomes 26 by
    // 16. The box runs from -3 to 23 across and, with y pointing up, from -13 to 3. Had the shift
    // by 500 been kept, it would begin at 497.
    EXPECT_THAT(ReadFile(folder / "a.index"), testing::HasSubstr(" 26 16 -3 -13 23 3 "));
    // The borrowed file has to be listed as a dependency, or a change to it would not lead to a
    // new bake.
    EXPECT_THAT(ReadFile(folder / "a.d"), testing::HasSubstr("art/far/c.svg"));

    // The second bake rewrites only b.svg, so c.svg is still there and just the id is missing. The
    // fault is placed in the file that borrows.
    EXPECT_EQ(Bake("<g id='a'><use href='../far/c.svg#eye'/></g>"), 2);
    EXPECT_THAT(ReadFile(folder / "report"), testing::StartsWith("art/a/b.svg:2: nothing has the id"));
}

TEST_F(ArtBakeTest, SmallPicturesLieApartOnAsFewPagesAsHoldThemAndALargeOneAlone) {
    constexpr int kPictures = 120, kLargestPage = 2048;
    std::string body;
    for (int i = 0; i < kPictures; ++i) {
        // Picture 0 is as wide as a page may be. The others are spread over 100 to 339 by 100 to
        // 329 without a random source: picture 1 is 237 by 121, picture 2 is 134 by 142.
        const int width = i == 0 ? kLargestPage : 100 + i * 137 % 240, height = 100 + i * 251 % 230;
        body += fmt::format("<g id='p{}' data-box='0 0 {} {}'><circle r='9'/></g>", i, width, height);
    }
    ASSERT_EQ(Bake(body), 0);

    struct Area {
        int x, y, width, height;
    } page{};
    std::vector<Area> onPage;
    int pages = 0, pictures = 0;
    std::istringstream index(ReadFile(folder / "a.index"));
    for (std::string kind, name, rest; index >> kind >> name; std::getline(index, rest)) {
        if (kind == "page") {
            index >> page.width >> page.height;
            EXPECT_LE(std::max(page.width, page.height), kLargestPage);
            EXPECT_TRUE(exists(folder / name));
            // The pictures listed after a page line lie on that page, so the areas to compare with
            // start afresh.
            onPage.clear();
            ++pages;
            continue;
        }
        if (kind != "picture") continue;
        Area a;
        index >> a.x >> a.y >> a.width >> a.height;
        EXPECT_TRUE(a.x >= 0 && a.y >= 0 && a.x + a.width <= page.width && a.y + a.height <= page.height)
            << name;
        for (const Area& b : onPage) {
            // The largest of the four distances counts, as two areas are apart once they are apart
            // along one axis. It is negative when they overlap; an area that ends at x 100 beside
            // one that begins at 102 gives 2.
            const int gap = std::max(
                {a.x - b.x - b.width, b.x - a.x - a.width, a.y - b.y - b.height, b.y - a.y - a.height});
            EXPECT_GE(gap, 2) << name;
        }
        onPage.push_back(a);
        ++pictures;
    }
    EXPECT_EQ(pictures, kPictures);
    // One page goes to the wide picture. The other 119 cover more than the 4.2 million pixels of a
    // single page, so they need two.
    EXPECT_EQ(pages, 3);
}

}  // namespace
