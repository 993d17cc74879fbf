// A mistake in a recipe or a tune stops the bake with one line that points at it.

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

TEST(SoundSources, AMistakeIsReportedWithItsLineAndNothingIsBaked) {
    const auto layer = [](std::string keys) { return "[Pop]\nlayers = [\n{ " + keys + " },\n]\n"; };
    const auto tune = [](std::string body) { return "X:1\nT:Scale\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n" + body; };
    // A report is a pattern for what follows "source:". Where it begins with [0-9]+, the line
    // number is left open.
    const struct {
        std::string kind, source, report;
    } cases[] = {
        {"effects", "[Pop]\nlevel = = 3\n", "2: .*"},
        {"effects", "\n[Pop]\nlayers = []\n", "2: expected a list of layers"},
        {"effects", layer("wave = 'noise', lenght = 1"), "3: unknown key 'lenght'"},
        {"effects", layer("wave = 'kazoo', length = 1"), "3: unknown wave 'kazoo'"},
        {"effects", layer("wave = 'noise', length = nan"), "3: length must be a number .*"},
        {"effects", layer("wave = 'noise', length = 1, hold = 1"), "3: length must be more .*"},
        {"effects", layer("wave = 'sine', length = 1"), "3: this wave needs a pitch .*"},
        {"effects", layer("wave = 'sine', length = 1, pitch = [440, 0]"), "3: pitch must be .*"},
        {"effects", layer("wave = 'sine', length = 1, notes = 'C4 D'"), "3: unknown note 'D'"},
        {"tune", tune("CDEF|\nGABc|GAB|cBAG|\n"), "8: .*3 time units.*"},
        {"tune", tune("V:1\nCDEF|GABc|\nV:2\nC4|\n"), "[0-9]+: Track 2 .*"},
        {"tune", tune("CDEF|\nQ:1/4=60\nGABc|\n"), "1: a tune keeps one tempo"},
        {"tune", "no tune here\n", "[0-9]+: .*"},
    };
    const fs::path folder = fs::temp_directory_path() / fmt::format("bramblehop-sound-{}", getpid());
    for (const auto& [kind, source, report] : cases) {
        SCOPED_TRACE(source);
        fs::create_directories(folder / "out");
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before the command reads it.
        std::ofstream(folder / "source") << source;
        // Effects are baked into a folder, a tune into one file with the help of a font. No file
        // named font is created here, so a tune's fault has to be reported ahead of the absent
        // font.
        const std::string command =
            fmt::format("cd '{}' && '{}' {} source {} > report 2>&1", folder.string(), BAKE_AUDIO, kind,
                        kind == "tune" ? "font out/tune.ogg" : "out");
        const int status = std::system(command.c_str());
        std::ostringstream printed;
        printed << std::ifstream(folder / "report").rdbuf();

        EXPECT_EQ(WEXITSTATUS(status), 2);
        EXPECT_THAT(printed.str(), testing::MatchesRegex("source:" + report + "\n"));
        // The pattern's ".*" may run over line breaks, so the lines are counted as well.
        EXPECT_EQ(std::ranges::count(printed.str(), '\n'), 1);
        EXPECT_TRUE(fs::is_empty(folder / "out"));
        // The next case starts from an empty folder, so that no output or report of this one can
        // pass for its own.
        fs::remove_all(folder);
    }
}

}  // namespace
