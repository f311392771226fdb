/*
 * Tests that saved values survive restarts, a killed process, a full disk, damaged files and
 * missing permissions. Most tests set values through Store(), close it with Restart, and read them
 * from a newly opened store. The store opens on first use, so a start that must fail shows up as
 * an exception from calling Store itself.
 */
#include "engine/storage/preferences.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>

#include "support/fakes/full_disk.h"
#include "support/fixtures/engine_test.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// File permissions do not bind the superuser, whom tests often run as.
class OrdinaryUser {
public:
    // The member is set before this body runs, so it holds the user from before the switch. For an
    // ordinary user the call changes nothing.
    OrdinaryUser() { EXPECT_EQ(seteuid(_user == 0 ? NOBODY : _user), 0); }
    // Just the effective user was changed, so the process may still switch back.
    ~OrdinaryUser() { EXPECT_EQ(seteuid(_user), 0); }

private:
    static constexpr uid_t NOBODY = 65534;

    uid_t _user = geteuid();
};

class PreferencesTest : public test::EngineTest {
protected:
    // Looked up on each call, since a reference kept across Restart would point to the closed
    // store.
    static Preferences& Store() { return Use<Preferences>(); }

    std::string File(const std::string& suffix = "") const {
        return JoinPath(dataFolder.Path(), Preferences::FILE_NAME) + suffix;
    }

    // Stores a few pages of values, closes the store and lets `damage` change its file.
    Bytes SaveAndDamage(const std::function<void(Bytes&)>& damage) {
        for (int i = 0; i < 40; ++i) Store().SetString(std::to_string(i), std::string(500, 'x'));
        // The file must be closed before it is read and overwritten, or an open store could still
        // write to it.
        Restart();
        Bytes bytes = ReadFile(File()).value();
        damage(bytes);
        EXPECT_TRUE(WriteFile(File(), bytes));
        return bytes;
    }
};

TEST_F(PreferencesTest, ValuesKeepTheirTypesAcrossRuns) {
    // The length is given because the text would otherwise end at its inner zero byte. In UTF-8
    // the 13 bytes are 3 for the character, 5 up to the dashes, the zero, 3 for the word and the
    // literal's closing zero.
    const std::string awkward("铁'; --\0end", 13);
    Store().SetInt("int", -7);
    Store().SetFloat("float", 2.0f);
    Store().SetString("digits", "007");
    Store().SetString(awkward, awkward);
    Store().SetString("empty", "");
    Store().SetInt("gone", 1);
    // Saves the value first, so that the deletion has to reach the file too.
    Tick();
    Store().Delete("gone");
    Restart();

    EXPECT_EQ(Store().GetInt("int"), -7);
    EXPECT_EQ(Store().GetFloat("float"), 2.0f);
    EXPECT_EQ(Store().GetString("digits"), "007");
    EXPECT_EQ(Store().GetString(awkward), awkward);
    EXPECT_EQ(Store().GetString("empty", "fallback"), "");
    // Text is not converted to a number, even when it looks like one, so the fallback is returned.
    EXPECT_EQ(Store().GetInt("digits", 5), 5);
    EXPECT_FALSE(Store().Has("gone"));

    Store().SetInt("int", -7);
    // Storing an equal value again is not a change.
    EXPECT_FALSE(Store().HasUnsavedChanges());
}

TEST_F(PreferencesTest, TheDeviceIdentifierOutlivesDeleteAllAndBelongsToItsFolder) {
    const std::string id = Store().DeviceId();
    EXPECT_EQ(id.size(), 32u);
    Store().SetInt("gold", 1);
    Tick();
    Store().DeleteAll();
    Restart();
    EXPECT_FALSE(Store().Has("gold"));
    EXPECT_EQ(Store().DeviceId(), id);

    // None of these folders exists yet, so the store has to make the whole path.
    settings.dataFolder = JoinPath(dataFolder.Path(), "not/made/yet");
    Restart();
    EXPECT_NE(Store().DeviceId(), id);
}

TEST_F(PreferencesTest, ALossOfFocusPutsEverythingIntoTheMainFile) {
    Store().SetString("name", "Mossbeard");
    // No tick runs before this, so losing focus must itself do the saving.
    Engine::Current().SetFocus(false);

    EXPECT_THAT(std::string(AsText(ReadFile(File()).value())), HasSubstr("Mossbeard"));
    // The write-ahead log holds commits that have not reached the main file. Once it is empty, the
    // main file is complete without it.
    EXPECT_TRUE(ReadFile(File("-wal")).value().empty());
}

TEST_F(PreferencesTest, AKilledGameLeavesWholeTicks) {
    constexpr int RECORDS = 9;
    const auto record = [](int tick) { return std::to_string(tick) + std::string(3000, '.'); };
    for (int round = 0; round < 12; ++round) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        // Grows from 20 to 240, so the kill finds stores with different amounts of writing behind
        // them.
        const int promised = 20 * (round + 1);
        const pid_t game = fork();
        // The child never leaves this loop and never returns into the test runner. It ends by the
        // kill below.
        if (game == 0) {
            for (int tick = 0;; ++tick) {
                for (int i = 0; i < RECORDS; ++i) Store().SetString(std::to_string(i), record(tick));
                Engine::Current().Tick();
                // The tick that stores this number has returned, so its values must survive from
                // here on. Closing the pipe tells the parent so.
                if (tick == promised) close(ready[1]);
            }
        }
        // The parent's own writing end must go first, or the read below would never see the end of
        // the pipe.
        close(ready[1]);
        char unused;
        EXPECT_EQ(read(ready[0], &unused, 1), 0);
        close(ready[0]);

        EXPECT_THAT(Store, ThrowsMessage<StartError>(HasSubstr("already running")));
        // Shifts the kill by 0 to about 1.5 ms, so that it strikes at different points of a tick.
        usleep(137 * round);
        kill(game, SIGKILL);
        // Waits until the process is really gone, as its hold on the store would still refuse the
        // opening below.
        waitpid(game, nullptr, 0);

        // The number is read up to the first dot and names the tick that was saved last.
        const int saved = std::stoi(Store().GetString("0"));
        EXPECT_GE(saved, promised);
        // The nine records must be from the same tick, for a mixture would mean that half a tick
        // was saved. Comparing inside EXPECT_TRUE keeps 3000 characters out of a failure message.
        for (int i = 0; i < RECORDS; ++i) EXPECT_TRUE(Store().GetString(std::to_string(i)) == record(saved)) << i;
        // Closes the store, so the next child does not inherit an open one.
        Restart();
    }
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(PreferencesTest, AFailedWriteIsReportedOnceAndTriedAgain) {
    Store().SetInt("gold", 1);
    {
        const test::FullDisk full;
        RunFor(3);
        // A further change while saving fails must neither be lost nor cause a second report.
        Store().SetInt("stars", 2);
        RunFor(3);
    }
    EXPECT_TRUE(Store().HasUnsavedChanges());
    EXPECT_EQ(Store().GetInt("gold"), 1);
    EXPECT_THAT(log.Errors(), testing::ElementsAre(HasSubstr("Cannot save")));

    // Nothing is set again here. The store has to retry by itself within this time.
    RunFor(1.5f);
    EXPECT_FALSE(Store().HasUnsavedChanges());
    Restart();
    EXPECT_EQ(Store().GetInt("gold") + Store().GetInt("stars"), 3);
}

TEST_F(PreferencesTest, AnUnreadableDatabaseIsMovedAsideUntouched) {
    // A broken first byte, a file cut in half, and a last block of 4096 bytes overwritten.
    const std::function<void(Bytes&)> damages[] = {
        [](Bytes& bytes) { bytes[0] = 'X'; },
        [](Bytes& bytes) { bytes.resize(bytes.size() / 2); },
        [](Bytes& bytes) { std::fill(bytes.end() - 4096, bytes.end(), 0xFF); },
    };
    int number = 0;
    for (const auto& damage : damages) {
        SCOPED_TRACE(++number);
        const Bytes damaged = SaveAndDamage(damage);
        EXPECT_FALSE(Store().Has("0"));
        EXPECT_FALSE(Store().DeviceId().empty());
        // The number rises with each damaged file, so an earlier one is not overwritten, and the
        // bytes must be exactly those found.
        EXPECT_TRUE(ReadFile(File(".damaged-" + std::to_string(number))) == damaged);
    }
    EXPECT_EQ(log.Errors().size(), std::size(damages));
}

TEST_F(PreferencesTest, DamageBesideTheValuesLosesNothing) {
    constexpr size_t FREE_PAGE_COUNT_OFFSET = 39;
    const std::string id = Store().DeviceId();
    // Claims free pages that do not exist, while the pages with the values stay intact. The values
    // must therefore be carried over, unlike in the test above.
    SaveAndDamage([](Bytes& bytes) { bytes[FREE_PAGE_COUNT_OFFSET] = 3; });

    EXPECT_TRUE(Store().Has("39"));
    EXPECT_TRUE(FileExists(File(".damaged-1")));
    // The rescued values have to be in the new file, not just in memory.
    Restart();
    EXPECT_TRUE(Store().Has("39"));
    EXPECT_EQ(Store().DeviceId(), id);
}

TEST_F(PreferencesTest, AReadOnlyFileOrFolderStopsTheStartAndKeepsTheSave) {
    Store().SetInt("gold", 7);
    Restart();
    // First the folder is read-only and then the file. A writable file alone is not enough, since
    // the log is created beside it.
    for (const auto& [folderMode, fileMode] : {std::pair{0555, 0666}, std::pair{0777, 0444}}) {
        chmod(dataFolder.Path().c_str(), folderMode);
        chmod(File().c_str(), fileMode);
        // Lives for one round, so the modes are changed again under the original user.
        const OrdinaryUser user;
        EXPECT_THAT(Store, ThrowsMessage<StartError>(HasSubstr("cannot save")));
    }
    chmod(File().c_str(), 0644);
    EXPECT_EQ(Store().GetInt("gold"), 7);
}

TEST_F(PreferencesTest, AFolderThatCannotBeMadeStopsTheStart) {
    // A plain file stands where a folder is needed, so the path below it cannot be made.
    ASSERT_TRUE(WriteFile(JoinPath(dataFolder.Path(), "file"), {}));
    settings.dataFolder = JoinPath(dataFolder.Path(), "file/folder");
    Restart();
    EXPECT_THAT(Store, ThrowsMessage<StartError>(HasSubstr(settings.dataFolder)));
}

}  // namespace
}  // namespace engine
