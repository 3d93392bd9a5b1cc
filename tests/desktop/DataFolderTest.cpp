// The real game on its progress on disk, in every arrangement of the data folder that a player, a backup or
// another program may leave: whatever it finds there, a progress that it did not read is never replaced.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <fstream>
#include <functional>
#include <limits>

#include "app/State.h"
#include "battle/PlayTank.h"
#include "desktop/DiskFiles.h"
#include "headless/MemoryFiles.h"
#include "replay/HeadlessGame.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

// Nobody's, on Debian: a player who cannot read through modes as root can.
constexpr uid_t kPlayer = 65534;
constexpr gid_t kPlayersGroup = 65534;

// Two progress files that the game did not write, told apart by their gems.
struct Progress {
    int gems = 0;
    engine::Bytes bytes;
};

// Lets a real game save into memory, so the bytes are a progress that the game accepts. The gems
// serve as a label: the number a later game begins with tells which file it has read.
Progress MakeProgress(int gems) {
    headless::MemoryFiles files;
    files.packageDir = TANK_PACKAGE_DIR;
    headless::HeadlessGame game(files);
    UserData& data = game.GetUserData();
    data.gameData.gems = gems;
    data.gameData.stage = 7;
    data.gameData.tutorialDone = true;
    data.Save();
    return {gems, files.written.at("vrdata.qvd")};
}

void WriteFile(const fs::path& path, engine::ByteView bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
}

// A file that cannot be opened gives empty bytes instead of an error, so to Kept it looks like a
// progress that is gone.
engine::Bytes ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// Somewhere below the folder, in a regular file, at its own name or in a copy set aside.
bool Kept(const fs::path& root, const engine::Bytes& bytes) {
    // With an error code the walk does not throw on folders it may not enter or links that lead
    // nowhere.
    std::error_code error;
    for (auto entry =
             fs::recursive_directory_iterator(root, fs::directory_options::skip_permission_denied, error);
         entry != fs::recursive_directory_iterator(); entry.increment(error)) {
        // The test for a regular file follows links, so links are ruled out apart: a progress
        // counts where it really lies. A fifo is ruled out as well, before ReadFile could block on
        // it.
        if (entry->is_regular_file(error) && !entry->is_symlink(error) && ReadFile(entry->path()) == bytes) {
            return true;
        }
    }
    return false;
}

// Only root is given; the other two paths are built from it, which is why it is declared first.
struct Folder {
    fs::path root;
    fs::path data = root / "tank";
    fs::path elsewhere = root / "elsewhere";
};

// What the game finds, the modes it finds it in, and what happens to the folder while it plays.
struct Arrangement {
    // The modes are a step of their own because the test has to note which progresses are there
    // before they become unreadable. An empty function for modes or during skips that step.
    std::string what;
    std::function<void(const Folder&)> before;
    std::function<void(const Folder&)> modes = {};
    std::function<void(const Folder&)> during = {};
};

// So that whatever is left can be looked at.
void OpenUp(const Folder& folder) {
    std::error_code error;
    for (const fs::path& top : {folder.data, folder.elsewhere}) {
        // A folder must be opened before it can be walked. Below it the same order holds: the walk
        // enters a folder only on the next increment, after its modes have been mended.
        fs::permissions(top, fs::perms::owner_all, fs::perm_options::add, error);
        for (auto entry = fs::recursive_directory_iterator(top, error);
             entry != fs::recursive_directory_iterator(); entry.increment(error)) {
            // Changing the modes of a link would change what it names, so links are passed over.
            if (!entry->is_symlink(error))
                fs::permissions(entry->path(), fs::perms::owner_all, fs::perm_options::add, error);
        }
    }
}

// What a link at a name may name.
enum class Named { File, Folder, Nothing, Fifo };

// The names are literals, which live as long as the program, so the arrangements can hold views of
// them.
constexpr std::array kNames{"vrdata", "vrdata.qvd", "vrdata.qvd.tmp", "vrdata.qvd.refused",
                            "cloud",  "records.txt"};

class DataFolderTest : public testing::Test {
protected:
    // Both are made before any fork, so each child has them in its own memory and needs no file of
    // the parent.
    void SetUp() override {
        mine = MakeProgress(4321);
        theirs = MakeProgress(1234);
    }

    // The progress of the folder, and another one elsewhere that a link may name.
    Progress mine;
    Progress theirs;

    // Makes the thing that a link shall name inside elsewhere and returns its name there. For
    // Nothing it makes nothing, so that the link dangles.
    fs::path Place(const Folder& folder, Named named) const {
        switch (named) {
            case Named::File: WriteFile(folder.elsewhere / "linked.qvd", theirs.bytes); return "linked.qvd";
            case Named::Folder: fs::create_directory(folder.elsewhere / "folder"); return "folder";
            case Named::Nothing: return "nothing";
            case Named::Fifo: mkfifo((folder.elsewhere / "fifo").c_str(), 0600); return "fifo";
        }
        return {};
    }

    // A start, some kills, a spell in the background and a leave, as a player makes them. The gems that the
    // game began with, or nothing when it refused to start.
    static std::optional<int> Play(const Folder& folder, const Arrangement& arrangement, int& kills) {
        try {
            // Lock, files and game are made in this order and go in reverse, so the lock outlives
            // all that the game writes.
            DirectoryLock lock(folder.data);
            DiskFiles files(TANK_PACKAGE_DIR, folder.data, &lock);
            headless::HeadlessGame game(files);
            // Read before the first frame, while the number is still the one from the file.
            const int gems = game.GetUserData().gameData.gems;
            int wave = game.GetUserData().gameData.wave;
            for (int frame = 0; frame < 900; ++frame) {
                // Halfway through, so that the spell in the background and the close both meet the
                // changed folder.
                if (frame == 450 && arrangement.during) arrangement.during(folder);
                if (frame == 600) {
                    game.GetApplication().OnEnterBackground();
                    game.GetApplication().OnEnterForeground();
                }
                PlayTank* battle = game.GetBattle();
                if (battle && !battle->loading) {
                    UserData& data = game.GetUserData();
                    // The smallest positive normal number and not 0: the enemy is still alive, and
                    // the next hit destroys it by the game's own rules. A dead one keeps its 0.
                    data.curHP = std::min(data.curHP, std::numeric_limits<double>::min());
                    // A kill is read off the wave number, which moves on when an enemy is gone.
                    if (data.gameData.wave != wave) ++kills;
                    wave = data.gameData.wave;
                }
                if (frame % 4 == 0) game.Tap(battle ? battle->at.Centre(0, -150) : engine::Point{540, 810});
                game.Frames(1);
            }
            game.Close();
            return gems;
        } catch (const std::exception&) {
            // Any exception counts as a refusal to play, and Verdict then demands that no progress
            // is missing.
            return std::nullopt;
        }
    }

    // Empty when the rule holds.
    std::string Verdict(const Folder& folder, const Arrangement& arrangement) const {
        fs::create_directories(folder.data);
        fs::create_directories(folder.elsewhere);
        // The progress lies at its usual name in a readable folder first, and the arrangement then
        // changes that.
        WriteFile(folder.data / "vrdata.qvd", mine.bytes);
        arrangement.before(folder);
        // Noted after before and ahead of modes. An arrangement may itself remove a progress, as a
        // folder in its place does, and the game is not to blame for that; one that is only made
        // unreadable still counts.
        const std::vector<Progress> unread = [&] {
            std::vector<Progress> there;
            for (const Progress& progress : {mine, theirs}) {
                if (Kept(folder.root, progress.bytes)) there.push_back(progress);
            }
            return there;
        }();
        if (arrangement.modes) arrangement.modes(folder);
        int kills = 0;
        const std::optional<int> began = Play(folder, arrangement, kills);
        // Kept passes over folders that it cannot enter, so without this a progress behind wrong
        // modes would seem lost.
        OpenUp(folder);
        for (const Progress& progress : unread) {
            // A game that began with 4321 gems may save over that progress, but the one with 1234
            // must still be found byte for byte. When the game refused to start, the empty value
            // differs from both numbers, so both must be there.
            if (began != progress.gems && !Kept(folder.root, progress.bytes)) {
                return "the progress of " + std::to_string(progress.gems) +
                       " gems was replaced by a game of " + (began ? std::to_string(*began) : "none");
            }
        }
        // A game that starts but gets nowhere would leave the files alone for the wrong reason, so
        // it does not pass.
        if (began && kills == 0) return "the game began, but nothing was destroyed";
        return {};
    }

    // As a player who is not root, where the tests run as root: they would read through any mode.
    std::string VerdictAsPlayer(const Arrangement& arrangement) const {
        // The process id keeps test programs that run at the same time out of each other's
        // folders.
        const fs::path root = fs::temp_directory_path() / ("tank-folder-" + std::to_string(getpid()));
        fs::remove_all(root);
        fs::create_directory(root);
        if (geteuid() != 0) {
            std::string verdict = Verdict({root}, arrangement);
            fs::remove_all(root);
            return verdict;
        }
        std::array<int, 2> pipe{};
        // Only the root changes hands here, because the child makes all the folders below it as
        // the player.
        if (chown(root.c_str(), kPlayer, kPlayersGroup) != 0 || ::pipe(pipe.data()) != 0) return "no player";
        // Giving up root cannot be undone, so a child does it and the test program stays root for
        // the next arrangement.
        const pid_t child = fork();
        if (child == 0) {
            close(pipe[0]);
            // The group has to change first: once the user is no longer root, the process may not
            // change its group.
            const std::string verdict = setgid(kPlayersGroup) == 0 && setuid(kPlayer) == 0
                                            ? Verdict({root}, arrangement)
                                            : "cannot become a player who is not root";
            // Leaves at once, without the exit handlers and buffered output that the child has
            // copied from the test program. An empty verdict writes nothing and still counts as
            // written.
            _exit(write(pipe[1], verdict.data(), verdict.size()) == std::ssize(verdict) ? 0 : 1);
        }
        // While the parent held its own copy of this end, the loop below would never see the end
        // of the data.
        close(pipe[1]);
        std::string verdict;
        std::array<char, 256> chunk{};
        // Read to the end before waiting: a verdict too long for the pipe would block the child,
        // and both would wait for each other.
        for (ssize_t got = 0; (got = read(pipe[0], chunk.data(), chunk.size())) > 0;) {
            verdict.append(chunk.data(), static_cast<std::size_t>(got));
        }
        close(pipe[0]);
        int status = 0;
        waitpid(child, &status, 0);
        fs::remove_all(root);
        // A child killed by a signal sends nothing, and an empty verdict would pass as a success.
        if (!WIFEXITED(status)) return "the game died";
        return verdict;
    }
};

TEST_F(DataFolderTest, NoArrangementLetsANewGameReplaceAProgressThatTheGameDidNotRead) {
    // The step before is called without a test for being empty, so an arrangement that needs none
    // still has to give a function.
    const auto nothing = [](const Folder&) {};
    // Makes a step that replaces the modes of one name in the data folder, or of the folder itself
    // when the name is empty.
    const auto mode = [](std::string_view name, fs::perms perms) {
        return [name, perms](const Folder& folder) {
            fs::permissions(name.empty() ? folder.data : folder.data / name, perms);
        };
    };
    std::vector<Arrangement> arrangements{
        {"nothing odd", nothing},
        // A folder restored from a backup with its modes wrong, and mended while the game runs.
        {"a folder that cannot be searched", nothing, mode("", fs::perms::owner_read),
         mode("", fs::perms::owner_all)},
        {"a folder that cannot be read or searched", nothing, mode("", fs::perms::none),
         mode("", fs::perms::owner_all)},
        {"a folder that cannot be written", nothing, mode("", fs::perms::owner_read | fs::perms::owner_exec)},
        {"a progress that cannot be read", nothing, mode("vrdata.qvd", fs::perms::owner_write)},
        {"a progress that cannot be written", nothing, mode("vrdata.qvd", fs::perms::owner_read)},
        {"a folder made unsearchable in play", nothing, {}, mode("", fs::perms::owner_read)},
        {"a progress made unreadable in play", nothing, {}, mode("vrdata.qvd", fs::perms::none)},
        {"a link to a progress in a folder that cannot be searched",
         [](const Folder& folder) {
             // The progress is whole and still linked, but modes then takes the right to search
             // elsewhere away, so the game sees a link whose target it cannot reach.
             fs::rename(folder.data / "vrdata.qvd", folder.elsewhere / "moved.qvd");
             fs::create_symlink(folder.elsewhere / "moved.qvd", folder.data / "vrdata.qvd");
         },
         [](const Folder& folder) { fs::permissions(folder.elsewhere, fs::perms::owner_read); }},
        {"a link at vrdata made in play",
         nothing,
         {},
         [](const Folder& folder) { fs::create_symlink(folder.elsewhere, folder.data / "vrdata"); }},
        {"the progress's link made to name nothing in play",
         [](const Folder& folder) {
             // The link is good when the game starts, and from the middle of play it leads
             // nowhere, because during moves the file to the root.
             fs::rename(folder.data / "vrdata.qvd", folder.elsewhere / "moved.qvd");
             fs::create_symlink(folder.elsewhere / "moved.qvd", folder.data / "vrdata.qvd");
         },
         {},
         [](const Folder& folder) { fs::rename(folder.elsewhere / "moved.qvd", folder.root / "kept.qvd"); }},
    };
    // Six names with four kinds of link, a folder and a fifo each make 36 more arrangements.
    for (const std::string_view name : kNames) {
        for (const Named named : {Named::File, Named::Folder, Named::Nothing, Named::Fifo}) {
            constexpr std::array kKinds{"a file", "a folder", "nothing", "a fifo"};
            arrangements.push_back(
                {"a link at " + std::string(name) + " to " + kKinds[static_cast<int>(named)],
                 [this, name, named](const Folder& folder) {
                     // At vrdata.qvd this removes the progress itself, and the rule then covers
                     // only what the link brings in. At a name that does not exist it does
                     // nothing.
                     fs::remove(folder.data / name);
                     fs::create_symlink(folder.elsewhere / Place(folder, named), folder.data / name);
                 }});
        }
        arrangements.push_back({"a folder at " + std::string(name), [name](const Folder& folder) {
                                    fs::remove(folder.data / name);
                                    // The folder inside keeps this one from being empty, so a
                                    // plain remove or a rename over it fails.
                                    fs::create_directories(folder.data / name / "kept");
                                }});
        arrangements.push_back({"a fifo at " + std::string(name), [name](const Folder& folder) {
                                    fs::remove(folder.data / name);
                                    // Opening a fifo to read waits for a writer, and none comes,
                                    // so a game that simply opened it would hang.
                                    mkfifo((folder.data / name).c_str(), 0600);
                                }});
    }
    for (const Arrangement& arrangement : arrangements) {
        // Expected and not asserted, so that one bad arrangement does not hide the others.
        EXPECT_EQ(VerdictAsPlayer(arrangement), "") << arrangement.what;
    }
}

}  // namespace
}  // namespace desktop
