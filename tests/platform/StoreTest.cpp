#include "engine/store/Store.h"

#include <gmock/gmock.h>
#include <sys/fsuid.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <csignal>
#include <fstream>
#include <iostream>
#include <set>
#include <thread>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/store/SaveFile.h"
#include "platform/TemporaryFolder.h"
#include "support/Files.h"
#include "support/Process.h"

using namespace testing;

namespace {

class StoreTest : public Test {
protected:
    StoreTest() {
        Log::SetSink([this](Log::Level, std::string_view line) { logged.emplace_back(line); });
    }
    ~StoreTest() override {
        engine.reset();
        Log::SetSink({});
    }

    void Start(bool lockstep = true) {
        engine.emplace(EngineOptions{.dataFolder = folder, .lockstep = lockstep});
    }
    void RunForASecond() {
        for (int i = 0; i < Time::kTicksPerSecond; ++i) engine->Tick();
    }
    void SaveCoins(int coins) {
        Start();
        Store::SetInt("Coin", coins);
        engine.reset();
    }
    bool OnDisk(int coins) const {
        return ReadFile(prefs).find(fmt::format("\"Coin\": {}", coins)) != std::string::npos;
    }

    /// Another process on the same folder: a fork that starts a store of its own and runs `work`, which
    /// reports through the descriptor it is given. This side reads those reports from `reports`.
    struct Child {
        pid_t id;
        int reports;
    };
    Child StartChild(const std::function<void(int report)>& work) {
        int channel[2];
        if (pipe(channel) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
        const pid_t id = fork();
        if (id < 0) throw std::system_error(errno, std::generic_category(), "fork");
        if (id == 0) {
            close(channel[0]);
            Start();
            work(channel[1]);
            _exit(0);
        }
        close(channel[1]);
        return {id, channel[0]};
    }
    static void Kill(const Child& child) {
        kill(child.id, SIGKILL);
        waitpid(child.id, nullptr, 0);
    }

    TemporaryFolder temporary;
    std::filesystem::path folder = temporary.Path() / "data", prefs = folder / "prefs.json";
    std::vector<std::string> logged;
    std::optional<Engine> engine;
};

TEST_F(StoreTest, ValuesSurviveARestartAndKeepTheirType) {
    const std::string awkward = "\"{\\\n é";
    Start();
    Store::SetInt("number", INT_MIN);
    Store::SetString("text", awkward);
    Store::SetString("bytes", "\xff");
    Start();
    EXPECT_EQ(Store::GetInt("number"), INT_MIN);
    EXPECT_EQ(Store::GetString("text"), awkward);
    EXPECT_TRUE(Store::HasKey("bytes"));
    EXPECT_EQ(Store::GetInt("text", 7), 7);
    EXPECT_EQ(Store::GetString("number", "none"), "none");
    EXPECT_FALSE(Store::HasKey("other"));
    EXPECT_THAT(logged, IsEmpty());
}

TEST_F(StoreTest, AChangeIsWrittenWithinASecondAndAtOnceOnAPause) {
    for (const bool lockstep : {true, false}) {
        Start(lockstep);
        // Further changes must not put the write off.
        Store::SetInt("Coin", 10 + lockstep);
        for (int i = 0; i < Time::kTicksPerSecond; ++i) {
            Store::SetInt("Other", i);
            engine->Tick();
        }
        EXPECT_TRUE(Eventually([&] { return OnDisk(10 + lockstep); }));
        Store::SetInt("Coin", 20);
        engine->SetPaused(true);
        EXPECT_TRUE(OnDisk(20));
    }
}

TEST_F(StoreTest, ADamagedFileIsSetAsideAndThePreviousSaveUsed) {
    const std::string damage[] = {
        "",     "{\"Coin\": 2",       std::string("\0\xff\x01 junk", 8), "[1, 2]",
        "null", "{\"Coin\": 2} more", std::string(200'000, '['),
    };
    for (int round = 1; const std::string& text : damage) {
        SCOPED_TRACE(text.substr(0, 30));
        SaveCoins(100 + round);
        SaveCoins(0);
        WriteFile(prefs, text);
        logged.clear();

        Start();
        EXPECT_EQ(Store::GetInt("Coin"), 100 + round);
        EXPECT_THAT(logged, ElementsAre(HasSubstr("damaged"), HasSubstr("previous")));
        engine.reset();
        EXPECT_TRUE(OnDisk(100 + round));
        const std::string aside = prefs.string() + ".damaged" + (round > 1 ? std::to_string(round) : "");
        EXPECT_TRUE(std::filesystem::exists(aside));
        EXPECT_EQ(ReadFile(aside), text);
        ++round;
    }
}

// As a text where a number belongs: it is there, reads as the default, and is saved again as it came, only
// without the spaces.
TEST_F(StoreTest, AValueOfATypeNeverWrittenReadsAsAbsentAndCostsNothingElse) {
    SaveCoins(1);
    SaveCoins(2);
    const std::pair<std::string, std::string> odd[]{
        {"1.5", "1.5"},
        {"1e3", "1e3"},
        {"true", "true"},
        {"null", "null"},
        {"[ 1, {\"a\" : [2, \"\\u00e9\\\"\"]},\n  false ]", "[1,{\"a\":[2,\"\u00e9\\\"\"]},false]"},
        {"{ }", "{}"},
        {"2147483648", "2147483648"},
        {"-2147483649", "-2147483649"},
        {"18446744073709551615", "18446744073709551615"},
        {"-18446744073709551616", "-18446744073709551616"},
    };
    for (const auto& [asWritten, asSaved] : odd) {
        SCOPED_TRACE(asWritten);
        WriteFile(prefs, fmt::format(R"({{"Coin": 500, "Odd": {}, "Name": "Bram"}})", asWritten));
        Start();
        EXPECT_EQ(Store::GetInt("Coin"), 500);
        EXPECT_EQ(Store::GetString("Name"), "Bram");
        EXPECT_TRUE(Store::HasKey("Odd"));
        EXPECT_EQ(Store::GetInt("Odd", 7), 7);
        EXPECT_EQ(Store::GetString("Odd", "none"), "none");
        Store::SetInt("Coin", 600);
        engine.reset();
        EXPECT_THAT(ReadFile(prefs),
                    AllOf(HasSubstr("\"Odd\": " + asSaved + "\n"), HasSubstr("\"Coin\": 600")));
    }
    EXPECT_THAT(logged, IsEmpty());
    EXPECT_FALSE(std::filesystem::exists(prefs.string() + ".damaged"));
}

// Nothing that the game writes comes near it, and reading or writing a value far deeper would take the stack.
// Its key still counts as there: the game may ask only that.
TEST_F(StoreTest, AValueNestedTooDeeplyIsDroppedAndItsKeyKept) {
    const auto nested = [](int depth, std::string_view open, std::string_view close) {
        std::string text;
        for (int i = 0; i < depth; ++i) text += open;
        text += "1";
        for (int i = 0; i < depth; ++i) text += close;
        return text;
    };
    WriteFile(prefs,
              fmt::format(R"({{"Coin": 1234, "Deep": {}, "Deeper": {}, "Deepest": {}, "Name": "Bram"}})",
                          nested(16, "[ ", " ]"), nested(17, "{\"a\": ", "}"), nested(100'000, "[", "]")));
    // Such a value could end every start in a crash, so a process of its own tries first.
    ASSERT_EXIT((Start(), std::exit(Store::GetInt("Coin") == 1234 ? 0 : 1)), ExitedWithCode(0), "");
    Start();
    EXPECT_EQ(Store::GetInt("Coin"), 1234);
    EXPECT_EQ(Store::GetString("Name"), "Bram");
    const std::string deep = nested(16, "[", "]");
    EXPECT_EQ(Store::JsonText(Store::Find("Deep").value()), deep);
    for (const char* key : {"Deeper", "Deepest"}) {
        EXPECT_TRUE(Store::HasKey(key)) << key;
        EXPECT_EQ(Store::GetInt(key, 7), 7) << key;
        EXPECT_EQ(Store::GetString(key, "none"), "none") << key;
    }
    EXPECT_THAT(logged, ElementsAre(AllOf(HasSubstr(prefs.string()),
                                          HasSubstr(": 2 values nested more than 16 deep were dropped"))));

    // Saved again and again, it stays as it came, and what stands in for the others stays small.
    for (const int coins : {1300, 1400}) {
        Store::SetInt("Coin", coins);
        Store::Flush();
        EXPECT_EQ(ReadFile(prefs), fmt::format("{{\n  \"Coin\": {},\n  \"Deep\": {},\n  \"Deeper\": null,\n"
                                               "  \"Deepest\": null,\n  \"Name\": \"Bram\"\n}}\n",
                                               coins, deep));
    }
    engine.reset();
    EXPECT_THAT(logged, SizeIs(1));
}

// Nothing bounded what was read: a sparse file of a few GB took as much memory, and a kernel file reads for
// ever.
TEST_F(StoreTest, ASaveFarLargerThanAnyTheGameWritesIsDamaged) {
    const auto padded = [](uintmax_t size) {
        std::string text = R"({"Coin": 5})";
        return text + std::string(size - text.size(), ' ');
    };
    const struct {
        const char* what;
        std::function<void()> put;
        bool damaged;
    } saves[] = {
        {"at the bound", [&] { WriteFile(prefs, padded(SaveFile::kMaxBytes)); }, false},
        {"one byte past it", [&] { WriteFile(prefs, padded(SaveFile::kMaxBytes + 1)); }, true},
        {"sparse, 4 GB",
         [&] {
             WriteFile(prefs, "");
             resize_file(prefs, uintmax_t{4} << 30);
         },
         true},
        {"a link to a kernel file that reads for ever", [&] { create_symlink("/proc/self/pagemap", prefs); },
         true},
    };
    for (const auto& save : saves) {
        SCOPED_TRACE(save.what);
        remove_all(folder);
        SaveCoins(1);
        SaveCoins(2);
        remove(prefs);
        save.put();
        logged.clear();
        const auto startsAsItShould = [&] {
            Start();
            if (Store::GetInt("Coin") != (save.damaged ? 1 : 5)) return false;
            if (!save.damaged) return logged.empty();
            return Matches(ElementsAre(HasSubstr(prefs.string() + " is damaged"), HasSubstr("previous")))(
                logged);
        };
        // Should the read go on after all, the alarm ends the process of its own that tries it.
        ASSERT_EXIT((alarm(20), std::exit(startsAsItShould() ? 0 : 1)), ExitedWithCode(0), "");
        EXPECT_EQ(exists(symlink_status(folder / "prefs.json.damaged")), save.damaged);
    }
}

TEST_F(StoreTest, WithNoGoodSaveLeftTheGameStartsAfresh) {
    create_directories(prefs / "a folder");
    WriteFile(folder / "prefs.previous.json", "junk");
    SaveCoins(3);
    EXPECT_TRUE(OnDisk(3));
    EXPECT_EQ(ReadFile(folder / "prefs.previous.json.damaged"), "junk");
}

// Opening a named pipe with nobody at its other end would wait for good, and a device can be read for ever.
TEST_F(StoreTest, APipeOrADeviceAtTheSavesNameIsSetAsideWithoutWaitingOnIt) {
    const std::pair<const char*, std::function<void()>> ways[]{
        {"a pipe", [&] { ASSERT_EQ(mkfifo(prefs.c_str(), 0600), 0); }},
        {"a link to a device", [&] { create_symlink("/dev/zero", prefs); }},
    };
    for (const auto& [what, put] : ways) {
        SCOPED_TRACE(what);
        remove_all(folder);
        SaveCoins(1);
        SaveCoins(2);
        remove(prefs);
        put();
        const auto status = symlink_status(prefs).type();
        // Should the start wait on it after all, the alarm ends the process of its own that tries first.
        ASSERT_EXIT((alarm(5), Start(), std::exit(Store::GetInt("Coin") == 1 ? 0 : 1)), ExitedWithCode(0),
                    "");
        EXPECT_FALSE(exists(symlink_status(prefs)));
        EXPECT_EQ(symlink_status(folder / "prefs.json.damaged").type(), status);
        Start();
        EXPECT_EQ(Store::GetInt("Coin"), 1);
        engine.reset();
    }
}

TEST_F(StoreTest, AFolderWhereTheStoreKeepsItsCopiesHoldsUpNoSave) {
    for (const char* name : {"prefs.previous.json", "prefs.previous.json.tmp", "prefs.json.tmp"}) {
        for (const bool empty : {false, true}) {
            SCOPED_TRACE(fmt::format("{}, {}", name, empty ? "empty" : "with a file"));
            remove_all(folder);
            SaveCoins(1);
            const auto players = folder / name / "the player's";
            if (empty) {
                create_directories(folder / name);
            } else {
                WriteFile(players, "kept");
            }
            logged.clear();
            Start();
            for (const int coins : {2, 3}) {
                Store::SetInt("Coin", coins);
                Store::Flush();
            }
            engine.reset();
            EXPECT_TRUE(OnDisk(3));
            EXPECT_THAT(logged, ElementsAre(HasSubstr((folder / name).string() + " ")));
            for (const auto& entry : std::filesystem::directory_iterator(folder))
                EXPECT_FALSE(entry.is_regular_file() && entry.path().extension() == ".tmp") << entry.path();
            const auto setAside = folder / (name + std::string(".damaged"));
            // Only a folder where the copy itself belongs stands in its way.
            if (std::string_view(name).ends_with(".tmp")) {
                EXPECT_THAT(ReadFile(folder / "prefs.previous.json"), HasSubstr("\"Coin\": 2"));
                EXPECT_TRUE(is_directory(setAside));
            }
            if (!empty) {
                EXPECT_EQ(ReadFile(exists(players) ? players : setAside / "the player's"), "kept");
            }
        }
    }
}

/// Root reads any file whatever its mode; meanwhile this thread checks files as a plain user does. Anyone
/// else stays who they are.
class AsPlainUser {
public:
    static constexpr uid_t kNobody = 65534;

    static bool CanBeAnother() { return geteuid() == 0; }
    /// Makes a file the plain user's own.
    static void Give(const std::filesystem::path& file) {
        if (CanBeAnother()) {
            ASSERT_EQ(chown(file.c_str(), kNobody, kNobody), 0) << file;
        }
    }

    AsPlainUser() : before(setfsuid(kNobody)) {}
    ~AsPlainUser() { setfsuid(before); }

private:
    int before;
};

/// A row whose case only root can make.
void SkipRow(std::string_view row) {
    std::cout << "skipped \"" << row << "\": only root can leave a file of another user here\n";
}

TEST_F(StoreTest, ASaveThatCannotBeReadIsLeftAsItIsAndStopsTheStart) {
    using std::filesystem::perms;
    const struct {
        const char* how;
        std::function<bool()> spoil;  ///< False if it could not be done here.
        std::function<bool()> asItWas;
    } ways[] = {
        // Opens, but reading fails, even for root.
        {"on a failing disk",
         [&] {
             remove(prefs);
             create_symlink("/proc/self/mem", prefs);
             return true;
         },
         [&] { return read_symlink(prefs) == "/proc/self/mem"; }},
        {"without permission",
         [&] {
             permissions(prefs, perms::none);
             const AsPlainUser plain;
             return !std::ifstream(prefs).is_open();
         },
         [&] {
             permissions(prefs, perms::owner_read | perms::owner_write);
             return OnDisk(2);
         }},
        // Neither is "no save", which would start afresh and write over it.
        {"behind a folder that may not be entered",
         [&] {
             const auto closed = temporary.Path() / "closed";
             create_directories(closed);
             rename(prefs, closed / "prefs.json");
             create_symlink(closed / "prefs.json", prefs);
             permissions(closed, perms::none);
             const AsPlainUser plain;
             return !std::ifstream(prefs).is_open();
         },
         [&] {
             permissions(temporary.Path() / "closed", perms::owner_all);
             return read_symlink(prefs) == temporary.Path() / "closed/prefs.json" && OnDisk(2);
         }},
        {"in a folder that may be listed but not entered",
         [&] {
             AsPlainUser::Give(folder);
             permissions(folder, perms::owner_read | perms::owner_write);
             const AsPlainUser plain;
             return !std::ifstream(prefs).is_open();
         },
         [&] {
             permissions(folder, perms::owner_all);
             return OnDisk(2);
         }},
    };
    // So that only the file's own mode stands in a plain user's way.
    permissions(temporary.Path(), perms::group_exec | perms::others_exec, std::filesystem::perm_options::add);
    const auto listing = [&] {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            names.insert(entry.path().filename());
        return names;
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        remove_all(temporary.Path() / "closed");
        remove_all(folder);
        SaveCoins(1);
        SaveCoins(2);
        if (!way.spoil()) GTEST_SKIP() << "this process reads files " << way.how;
        const auto before = listing();
        Start();
        {
            const AsPlainUser plain;
            EXPECT_THAT([] { Store::GetInt("Coin"); },
                        ThrowsMessage<std::runtime_error>(
                            AllOf(HasSubstr("cannot read " + prefs.string()), Not(HasSubstr("\n")))));
        }
        engine.reset();
        EXPECT_THAT(logged, IsEmpty());
        EXPECT_EQ(listing(), before);
        EXPECT_TRUE(way.asItWas());
    }
}

// What an interrupted save left behind, maybe of a run as root, or a link that someone put there.
TEST_F(StoreTest, AFileLeftAtTheTemporaryNameIsMadeAfresh) {
    using std::filesystem::perms;
    const auto fresh = folder / "prefs.json.tmp", notes = temporary.Path() / "notes.txt";
    const struct {
        const char* what;
        bool ofAnother;
        std::function<void()> leave;
    } leftovers[] = {
        {"of another user", true, [&] { WriteFile(fresh, "left"); }},
        {"read-only", false,
         [&] {
             WriteFile(fresh, "left");
             AsPlainUser::Give(fresh);
             permissions(fresh, perms::owner_read | perms::group_read | perms::others_read);
         }},
        {"a link to the player's notes", false,
         [&] {
             AsPlainUser::Give(notes);
             create_hard_link(notes, fresh);
         }},
    };
    permissions(temporary.Path(), perms::group_exec | perms::others_exec, std::filesystem::perm_options::add);
    for (const auto& leftover : leftovers) {
        SCOPED_TRACE(leftover.what);
        if (leftover.ofAnother && !AsPlainUser::CanBeAnother()) {
            SkipRow(leftover.what);
            continue;
        }
        remove_all(folder);
        SaveCoins(1);
        WriteFile(notes, "my notes");
        leftover.leave();
        // The player's own folder, where a file of root's may stand.
        permissions(folder, perms::all);
        logged.clear();
        {
            const AsPlainUser plain;
            SaveCoins(2);
        }
        EXPECT_TRUE(OnDisk(2));
        EXPECT_FALSE(exists(fresh));
        EXPECT_EQ(ReadFile(notes), "my notes");
        EXPECT_THAT(logged, IsEmpty());
    }

    // Where it cannot be removed, the line says so.
    WriteFile(fresh, "left");
    const perms readOnly = perms::owner_read | perms::owner_exec | perms::group_read | perms::group_exec |
                           perms::others_read | perms::others_exec;
    permissions(folder, readOnly);
    logged.clear();
    {
        const AsPlainUser plain;
        SaveCoins(3);
    }
    permissions(folder, perms::all);
    EXPECT_TRUE(OnDisk(2));
    EXPECT_THAT(logged, ElementsAre(HasSubstr("cannot write " + fresh.string() + " (")));
}

// Where the folder is shared and sticky, what another user left stands fast; the line names it.
TEST_F(StoreTest, AFileOfAnotherUserThatStandsFastIsNamed) {
    if (!AsPlainUser::CanBeAnother()) GTEST_SKIP() << "only root can leave a file of another user here";
    using std::filesystem::perms;
    permissions(temporary.Path(), perms::group_exec | perms::others_exec, std::filesystem::perm_options::add);
    const struct {
        const char* name;
        std::string line;
        int onDisk;
    } rows[] = {
        {"prefs.previous.json.tmp",
         "cannot keep a previous save: " + (folder / "prefs.previous.json.tmp").string(), 3},
        {"prefs.json", "cannot write " + prefs.string(), 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        remove_all(folder);
        create_directories(folder);
        permissions(folder, perms::all | perms::sticky_bit);
        {
            const AsPlainUser plain;
            SaveCoins(1);
        }
        // Root's copy of what stands there, or a file of root's own.
        const auto roots = folder / row.name;
        const std::string text = exists(roots) ? ReadFile(roots) : "left";
        remove(roots);
        WriteFile(roots, text);
        logged.clear();
        {
            const AsPlainUser plain;
            SaveCoins(3);
        }
        EXPECT_TRUE(OnDisk(row.onDisk));
        EXPECT_THAT(logged, ElementsAre(HasSubstr(row.line + " (")));
    }
}

/// Meanwhile this process may write files of at most that size, as on a disk that is almost full.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) : ignored(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit limit{bytes, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, ignored);
    }

private:
    rlimit before{};
    void (*ignored)(int);
};

// A plain user gets no second name for root's prefs.json, so the previous save is a copy, which a full disk
// can stop; the new save goes on.
TEST_F(StoreTest, ACopyOfThePreviousSaveThatCannotBeMadeIsNamedWithItsReason) {
    if (!AsPlainUser::CanBeAnother()) GTEST_SKIP() << "only root can leave a file of another user here";
    if (ReadFile("/proc/sys/fs/protected_hardlinks") != "1\n") GTEST_SKIP() << "any file may be linked here";
    using std::filesystem::perms;
    permissions(temporary.Path(), perms::group_exec | perms::others_exec, std::filesystem::perm_options::add);
    create_directories(folder);
    permissions(folder, perms::all);
    Start();
    Store::SetString("Padding", std::string(20'000, 'a'));
    engine.reset();
    permissions(prefs, perms::group_read | perms::others_read, std::filesystem::perm_options::add);
    logged.clear();
    {
        const AsPlainUser plain;
        const FileSizeLimit almostFull(4096);
        Start();
        Store::SetString("Padding", "");
        Store::SetInt("Coin", 2);
        engine.reset();
    }
    EXPECT_TRUE(OnDisk(2));
    const auto kept = folder / "prefs.previous.json.tmp";
    EXPECT_THAT(logged, ElementsAre(HasSubstr("cannot keep a previous save: " + kept.string() +
                                              " (File too large); the save goes on")));
    EXPECT_FALSE(exists(kept));
}

TEST_F(StoreTest, AFailedWriteKeepsTheOldSaveAndIsTriedAgain) {
    for (const bool lockstep : {true, false}) {
        SaveCoins(1);
        logged.clear();
        // Unlike missing permissions, a file where the data folder belongs stops root too.
        const auto away = temporary.Path() / "away";
        rename(folder, away);
        WriteFile(folder, "");
        Start(lockstep);
        Store::SetInt("Coin", 2);
        RunForASecond();
        Store::Flush();
        EXPECT_THAT(logged, ElementsAre(HasSubstr("cannot write")));

        remove(folder);
        rename(away, folder);
        EXPECT_TRUE(OnDisk(1));
        EXPECT_TRUE(Eventually([&] {
            RunForASecond();
            return OnDisk(2);
        }));
    }
}

// Two copies would each write their own values over the other's.
TEST_F(StoreTest, OneProcessAtATimeHoldsTheFolder) {
    SaveCoins(1);
    const Child holder = StartChild([](int report) {
        Store::SetInt("Coin", 2);
        if (write(report, "!", 1) != 1) _exit(1);
        pause();
    });
    char started = 0;
    ASSERT_EQ(read(holder.reports, &started, 1), 1);
    close(holder.reports);
    // Damaged under the first copy, it is the first copy's to deal with: the second one does not even look.
    const std::string before = ReadFile(prefs), damaged = "{\"Coin\": 2";
    WriteFile(prefs, damaged);
    Start();
    EXPECT_THAT([] { Store::GetInt("Coin"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("the data folder " + folder.string() +
                                                            " is in use by another copy of the game")));
    engine.reset();
    EXPECT_EQ(ReadFile(prefs), damaged);
    EXPECT_FALSE(std::filesystem::exists(prefs.string() + ".damaged"));
    WriteFile(prefs, before);

    // A killed process holds nothing.
    Kill(holder);
    Start();
    EXPECT_EQ(Store::GetInt("Coin"), 1);
    EXPECT_THAT(logged, IsEmpty());
}

// The path may name another folder by the next write, one that another copy has started on meanwhile.
TEST_F(StoreTest, AFolderDeletedOrMovedUnderTheStoreIsLeftToTheCopyThatHoldsTheOneThereNow) {
    for (const bool lockstep : {true, false}) {
        for (const bool moved : {false, true}) {
            SCOPED_TRACE(
                fmt::format("{}, {}", moved ? "moved" : "deleted", lockstep ? "lockstep" : "threads"));
            remove_all(temporary.Path() / "away");
            remove_all(folder);
            SaveCoins(1);
            Start(lockstep);
            Store::SetInt("Coin", 2);
            if (moved) {
                rename(folder, temporary.Path() / "away");
            } else {
                remove_all(folder);
            }
            Process another({Process::Built("playtest"), "--data", folder});
            another.Send("step 0\n");
            ASSERT_TRUE(Eventually([&] { return another.Output().ends_with('\n'); }));
            const std::string itsOwn = ReadFile(prefs);
            logged.clear();
            RunForASecond();
            Store::SetInt("Coin", 3);
            Store::Flush();
            engine.reset();
            EXPECT_EQ(ReadFile(prefs), itsOwn);
            EXPECT_THAT(logged, ElementsAre(HasSubstr("the data folder " + folder.string() +
                                                      " was taken over by another copy of the game")));
        }
    }
}

TEST_F(StoreTest, AFolderThatCannotBeLockedIsSaidSoAndUsedAllTheSame) {
    using std::filesystem::perms;
    permissions(temporary.Path(), perms::group_exec | perms::others_exec, std::filesystem::perm_options::add);
    create_directories(folder);
    permissions(folder, perms::all);
    {
        const AsPlainUser plain;
        SaveCoins(1);
    }
    // Without the right to read it, the folder cannot be opened to be locked.
    const perms writeOnly = perms::owner_write | perms::owner_exec | perms::group_write | perms::group_exec |
                            perms::others_write | perms::others_exec;
    permissions(folder, writeOnly);
    {
        const AsPlainUser plain;
        Start();
        EXPECT_EQ(Store::GetInt("Coin"), 1);
        Store::SetInt("Coin", 2);
        engine.reset();
    }
    permissions(folder, perms::all);
    EXPECT_TRUE(OnDisk(2));
    EXPECT_THAT(logged, ElementsAre(HasSubstr("the data folder " + folder.string() +
                                              " cannot be locked (Permission denied); nothing keeps")));
}

TEST_F(StoreTest, AWriterKilledAtAnyMomentLeavesTheOldSaveOrTheNew) {
    const auto padding = [](int count) { return std::string(20'000, char('a' + count % 26)); };
    Random random(1);
    for (int round = 0; round < 200; ++round) {
        const Child writer = StartChild([&](int report) {
            for (int count = Store::GetInt("Coin") + 1;; ++count) {
                Store::SetInt("Coin", count);
                Store::SetString("Padding", padding(count));
                Store::Flush();
                if (write(report, &count, sizeof count) < 0) _exit(1);
            }
        });
        int saved = 0;
        const auto acknowledged = [&] { return read(writer.reports, &saved, sizeof saved) > 0; };
        EXPECT_TRUE(acknowledged());
        std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 5000)));
        Kill(writer);
        while (acknowledged()) {
        }
        close(writer.reports);

        Start();
        const int count = Store::GetInt("Coin");
        ASSERT_THAT(count, AnyOf(saved, saved + 1));
        ASSERT_EQ(Store::GetString("Padding"), padding(count));
        ASSERT_THAT(logged, IsEmpty());
        engine.reset();
    }
}

}  // namespace
