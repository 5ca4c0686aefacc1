/*
 * Checks how PreferenceStore loads, changes and flushes its entries, kept in a current file with a
 * backup beside it and damaged files set aside. A test typically changes and flushes one store,
 * then opens another on the same folder to see what the next launch would find. The file system is
 * handed in, so tests can replace the real one with FailingFileSystem, which logs calls and fails
 * a chosen one, or with GatedFileSystem, which holds writes up. After WriteInBackground, Flush
 * returns before the disk work is done and FinishWrites tells how it went.
 */
#include "platform/store/PreferenceStore.h"

#include "FailingFileSystem.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <condition_variable>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <mutex>
#include <sstream>
#include <unistd.h>

namespace {

using Platform::FlushResult;
using Platform::PreferenceEntries;
using Platform::PreferenceStore;
using PlatformTest::FailingFileSystem;

// Follows the order of Keys(), so comparing two results checks the order of entries as well as
// their values.
PreferenceEntries Contents(const PreferenceStore& store) {
    PreferenceEntries entries;
    for (const auto& key : store.Keys())
        entries.emplace_back(key, store.Get(key));
    return entries;
}

// A file that cannot be opened gives an empty string, not an error, so a test that cares whether
// the file exists must check that separately.
std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// Goes around the store to plant damage. The temporary stream closes at the end of the statement,
// so the bytes can be read back as soon as this returns.
void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

class PreferenceStoreTest : public testing::Test {
protected:
    /// Opens the folder afresh, as the next launch would.
    PreferenceStore Reopen() { return PreferenceStore(files, folder.Path()); }

    /// Leaves the folder holding `generation`, with `previous` in the backup.
    void WriteGenerations(const PreferenceEntries& previous, const PreferenceEntries& generation) {
        auto store = Reopen();
        // Order matters: the first flush makes `previous` the current file, and the second moves
        // it to the backup while `generation` takes its place.
        for (const auto* entries : {&previous, &generation}) {
            // Drops what the round before set, so that a key found only in `previous` does not
            // leak into `generation`.
            store.DeleteAll();
            for (const auto& [key, value] : *entries)
                store.Set(key, value);
            // A failed ASSERT here leaves this helper only; the calling test carries on.
            ASSERT_EQ(store.Flush().status, FlushResult::Status::Written);
        }
    }

    TestSupport::TempFolder folder;
    Platform::PosixFileSystem files;
};

TEST_F(PreferenceStoreTest, AnyTextSurvivesAReopenInTheOrderItWasSet) {
    // Texts that a format built on lines and separators could confuse. The length 8 in "controls"
    // counts the literal's own terminator, so that value has one NUL inside and another at its
    // end. The last entry imitates the file's own marker lines.
    const PreferenceEntries written = {
        {"plain", "value"},
        {"tab\tand\nnewline", "back\\slash \\t not an escape"},
        {"", "empty key"},
        {"empty value", ""},
        {"controls", std::string("\r\x01\x7f\0end", 8)},
        {"utf-8", "Grüße, 飛行場 ✈"},
        {"end 0 00000000", "vantrel-preferences 1\n"},
    };
    auto store = Reopen();
    for (const auto& [key, value] : written)
        store.Set(key, value);
    ASSERT_TRUE(store.Flush().Ok());

    auto reopened = Reopen();
    EXPECT_EQ(Contents(reopened), written);
    EXPECT_EQ(reopened.LoadedFrom(), PreferenceStore::Source::Current);
    EXPECT_TRUE(reopened.Problems().empty());
}

TEST_F(PreferenceStoreTest, KeysKeepTheirFirstPlaceThroughChangesAndDeletes) {
    auto store = Reopen();
    store.Set("a", "1");
    store.Set("b", "2");
    store.Set("c", "3");
    store.Set("a", "changed");
    store.Delete("b");
    store.Set("b", "again");
    // Changing "a" leaves it first, while deleting "b" gives up its place and setting it again
    // appends it: a, b, c becomes a, c, b.
    EXPECT_EQ(Contents(store), (PreferenceEntries{{"a", "changed"}, {"c", "3"}, {"b", "again"}}));
    EXPECT_FALSE(store.Has("missing"));
    EXPECT_EQ(store.Get("missing", "fallback"), "fallback");
    store.DeleteAll();
    EXPECT_TRUE(store.Keys().empty());
    EXPECT_FALSE(store.Has("a"));
}

TEST(PreferenceStoreFlush, TouchesNoFileUnlessSomethingChanged) {
    TestSupport::TempFolder folder;
    FailingFileSystem files;
    PreferenceStore store(files, folder.Path());
    store.Set("a", "1");
    ASSERT_EQ(store.Flush().status, FlushResult::Status::Written);

    // Taken after the first flush, so that an equal count later proves the second flush made no
    // call at all.
    int before = files.calls;
    // Setting the value a key already has, or deleting a key that is absent, does not count as a
    // change.
    store.Set("a", "1");
    store.Delete("missing");
    EXPECT_FALSE(store.IsDirty());
    EXPECT_EQ(store.Flush().status, FlushResult::Status::Clean);
    EXPECT_EQ(files.calls, before);

    store.DeleteAll();
    // Emptying the store is a change like any other, so an empty generation is written rather than
    // skipped.
    EXPECT_EQ(store.Flush().status, FlushResult::Status::Written);
    EXPECT_FALSE(store.Has("a"));
    EXPECT_EQ(store.Flush().status, FlushResult::Status::Clean);
}

// A run that could not start freezes its store: nothing it changes afterwards reaches the files.
TEST(PreferenceStoreFlush, AFrozenStoreTouchesNoFileWhateverChanges) {
    TestSupport::TempFolder folder;
    FailingFileSystem files;
    PreferenceStore store(files, folder.Path());
    store.Set("a", "1");
    ASSERT_EQ(store.Flush().status, FlushResult::Status::Written);
    store.Freeze();
    store.Set("a", "2");
    store.DeleteAll();
    const int before = files.calls;
    // The result is Clean, not Failed or Held, although the entries differ from the file: a frozen
    // store has nothing it still means to write.
    EXPECT_EQ(store.Flush().status, FlushResult::Status::Clean);
    EXPECT_EQ(files.calls, before);
    EXPECT_EQ(PreferenceStore(files, folder.Path()).Get("a"), "1");
}

// Start-up holds the store's writes: a flush while held writes nothing and keeps what changed for the
// first flush after the release; a start-up that fails freezes the store before any release.
TEST(PreferenceStoreFlush, AHeldStoreWritesOnlyOnceReleasedAndNotAtAllIfFrozenFirst) {
    TestSupport::TempFolder folder;
    FailingFileSystem files;
    {
        PreferenceStore store(files, folder.Path());
        store.Set("a", "1");
        ASSERT_EQ(store.Flush().status, FlushResult::Status::Written);
        store.HoldWrites();
        store.Set("a", "2");
        const int before = files.calls;
        EXPECT_EQ(store.Flush().status, FlushResult::Status::Held);
        EXPECT_EQ(files.calls, before);
        // Staying dirty is what lets the flush after the release write "2"; if the held flush
        // cleared the mark, the change would be lost.
        EXPECT_TRUE(store.IsDirty());
        EXPECT_EQ(PreferenceStore(files, folder.Path()).Get("a"), "1");
        store.ReleaseWrites();
        EXPECT_EQ(store.Flush().status, FlushResult::Status::Written);
        EXPECT_EQ(PreferenceStore(files, folder.Path()).Get("a"), "2");
    }
    PreferenceStore failed(files, folder.Path());
    failed.HoldWrites();
    failed.Set("a", "damaged");
    EXPECT_EQ(failed.Flush().status, FlushResult::Status::Held);
    failed.Freeze();
    // Releasing must not undo the freeze. The flush below therefore reports Clean, and the file
    // still holds "2" rather than "damaged".
    failed.ReleaseWrites();
    EXPECT_EQ(failed.Flush().status, FlushResult::Status::Clean);
    EXPECT_EQ(PreferenceStore(files, folder.Path()).Get("a"), "2");
}

// The folder is synced only once the new file has its name, or a power cut could lose the rename.
TEST(PreferenceStoreFlush, PutsTheNewFileInPlaceBeforeSyncingTheFolder) {
    TestSupport::TempFolder folder;
    FailingFileSystem files;
    PreferenceStore seed(files, folder.Path());
    seed.Set("a", "1");
    ASSERT_TRUE(seed.Flush().Ok());
    // The second generation is the interesting one: only now is there a current file that has to
    // be moved to the backup.
    seed.Set("a", "2");
    files.log.clear();
    ASSERT_TRUE(seed.Flush().Ok());
    const auto& name = PreferenceStore::FileName;
    std::vector<std::string> writes;
    // Leaves out the calls that only look, so the expected list holds just those that change the
    // disk, in their order.
    std::copy_if(files.log.begin(), files.log.end(), std::back_inserter(writes), [](const std::string& call) {
        return !call.starts_with("Exists") && !call.starts_with("Read");
    });
    // A rename is logged under the name it moves from: the current file goes to the backup first,
    // then the ".new" file takes its name. Between the two renames there is no current file, and
    // the backup stands in for it.
    EXPECT_EQ(writes,
              (std::vector<std::string>{"Write " + name + ".new", "Rename " + name, "Rename " + name + ".new",
                                        "SyncFolder " + folder.Path().filename().string()}));
}

TEST_F(PreferenceStoreTest, BackupHoldsThePreviousGeneration) {
    WriteGenerations({{"gold", "10"}}, {{"gold", "20"}});
    // Leaves only the backup, as a stop between the two renames of a flush would.
    std::filesystem::remove(folder.Path() / PreferenceStore::FileName);
    auto store = Reopen();
    EXPECT_EQ(store.LoadedFrom(), PreferenceStore::Source::Backup);
    EXPECT_EQ(store.Get("gold"), "10");
    // The store is dirty straight after loading, with nothing set, because the entries came from
    // the backup and the current file is missing.
    EXPECT_TRUE(store.IsDirty()) << "the next flush restores the current file";
}

struct FailureCase {
    const char* name;
    FailingFileSystem::Mode mode;
    bool tornWrites;
};

// googletest finds this overload by the argument's type and prints the case's name with it instead
// of the raw bytes of the struct.
void PrintTo(const FailureCase& failure, std::ostream* out) { *out << failure.name; }

class PreferenceStoreFailingStep : public testing::TestWithParam<FailureCase> {};

// Going from the old to the new generation changes one key, drops one and adds one, so a mixture
// such as gold 250 with gems 5 equals neither.
const PreferenceEntries OldGeneration = {{"gold", "100"}, {"gems", "5"}};
const PreferenceEntries NewGeneration = {{"gold", "250"}, {"hangars", "3"}};

// Must turn OldGeneration into exactly NewGeneration, order included: gold keeps its first place
// and hangars is appended.
void ApplyNewGeneration(PreferenceStore& store) {
    store.Set("gold", "250");
    store.Delete("gems");
    store.Set("hangars", "3");
}

/// How many calls a flush that nothing disturbs makes, and the number of the call that puts the new file in
/// place.
std::pair<int, int> CleanFlushSteps() {
    TestSupport::TempFolder folder;
    FailingFileSystem files;
    PreferenceStore seed(files, folder.Path());
    for (const auto& [key, value] : OldGeneration)
        seed.Set(key, value);
    EXPECT_TRUE(seed.Flush().Ok());
    // A second store loads what the seed wrote, as the failing test does, and the counters are
    // reset only after that, so they cover the flush and not the load.
    PreferenceStore store(files, folder.Path());
    files.calls = 0;
    files.log.clear();
    ApplyNewGeneration(store);
    EXPECT_TRUE(store.Flush().Ok());
    // The log counts from 0 and failAt from 1, hence the added 1 below: a match at index 4 is call
    // number 5.
    auto commit =
        std::find(files.log.begin(), files.log.end(), "Rename " + PreferenceStore::FileName + ".new");
    return {files.calls, static_cast<int>(commit - files.log.begin()) + 1};
}

// Every step of a write fails in turn; whatever happened, the next launch finds the whole old
// generation or the whole new one, and nothing it must set aside.
TEST_P(PreferenceStoreFailingStep, LeavesTheOldOrTheNewGeneration) {
    auto [steps, commit] = CleanFlushSteps();
    // A flush has at least a write, two renames and a sync. With fewer steps the loop would prove
    // little, and with none it would pass without testing anything.
    ASSERT_GE(steps, 4);
    for (int failAt = 1; failAt <= steps; ++failAt) {
        SCOPED_TRACE("failing call " + std::to_string(failAt));
        TestSupport::TempFolder folder;
        Platform::PosixFileSystem real;
        {
            PreferenceStore seed(real, folder.Path());
            // This generation ends up in the backup. Falling back one generation too far would
            // then show as gold 1 instead of 100.
            seed.Set("gold", "1");
            ASSERT_TRUE(seed.Flush().Ok());
            seed.Set("gold", "100");
            seed.Set("gems", "5");
            ASSERT_TRUE(seed.Flush().Ok());
        }
        FailingFileSystem files;
        files.mode = GetParam().mode;
        files.tornWrites = GetParam().tornWrites;
        PreferenceStore store(files, folder.Path());
        // Loading has made calls of its own; counting restarts here so that failAt picks a step of
        // the flush.
        files.calls = 0;
        files.failAt = failAt;
        ApplyNewGeneration(store);

        auto result = store.Flush();
        // Makes sure the fault was really hit, as otherwise the checks below would pass judgement
        // on an undisturbed flush.
        ASSERT_TRUE(files.failed);
        // This holds even when the failing call comes after the new file is in place, such as the
        // folder sync: the store stays dirty and the flush has to be repeated.
        EXPECT_EQ(result.status, FlushResult::Status::Failed);
        EXPECT_NE(result.error.find("injected failure"), std::string::npos) << result.error;
        EXPECT_TRUE(store.IsDirty());

        PreferenceStore afterwards(real, folder.Path());
        // A failure at the commit call itself means the rename did not happen, hence <= and not <.
        // Were the commit call 5 of 6, failing calls 1 to 5 would leave the old generation and
        // failing call 6 the new one.
        EXPECT_EQ(Contents(afterwards), failAt <= commit ? OldGeneration : NewGeneration);
        // The streamed text is evaluated only when the check fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(afterwards.Problems().empty()) << afterwards.Problems().front();

        // Only an error leaves a running game that can try again; after a crash there is just the
        // next launch, checked above.
        if (GetParam().mode == FailingFileSystem::Mode::Error) {
            EXPECT_EQ(store.Flush().status, FlushResult::Status::Written)
                << "a retry after the failure succeeds";
            EXPECT_EQ(Contents(PreferenceStore(real, folder.Path())), NewGeneration);
        }
    }
}

// The lambda supplies the last part of the test's name, so the names must be unique and limited to
// letters, digits and underscores. The same goes for the damage kinds further down.
INSTANTIATE_TEST_SUITE_P(Steps, PreferenceStoreFailingStep,
                         testing::Values(FailureCase{"Error", FailingFileSystem::Mode::Error, false},
                                         FailureCase{"TornError", FailingFileSystem::Mode::Error, true},
                                         FailureCase{"Crash", FailingFileSystem::Mode::Crash, false},
                                         FailureCase{"TornCrash", FailingFileSystem::Mode::Crash, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// One way to spoil a file: `apply` gets the bytes of a good current file and returns those to put
// in its place. Some kinds ignore what they are given.
struct Damage {
    const char* name;
    std::string (*apply)(std::string);
};

std::string Truncate(std::string bytes) { return bytes.substr(0, bytes.size() / 2); }
std::string DropLastByte(std::string bytes) { return bytes.substr(0, bytes.size() - 1); }
// Changes one bit of the middle byte and keeps the length, so a check of the size alone would not
// notice.
std::string FlipBit(std::string bytes) {
    bytes[bytes.size() / 2] ^= 0x04;
    return bytes;
}
std::string Empty(std::string) { return {}; }
std::string Garbage(std::string) { return "{\"gold\": 999}\n"; }
// Relies on the file holding exactly two entries, since replace throws if "end 2 " is not found.
// Searching from the back finds the closing line even if an entry contained the same text.
std::string WrongCount(std::string bytes) {
    auto at = bytes.rfind("end 2 ");
    return bytes.replace(at, 6, "end 3 ");
}
// Comes from the format's own writer, so the text is otherwise well formed and only the repeated
// key can get it refused.
std::string DuplicateKey(std::string) {
    return Platform::WritePreferenceText({{"gold", "1"}, {"gold", "2"}});
}

void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

class PreferenceStoreDamage : public testing::TestWithParam<Damage> {};

TEST_P(PreferenceStoreDamage, DamagedFileIsSetAsideIntactAndTheBackupUsed) {
    TestSupport::TempFolder folder;
    Platform::PosixFileSystem files;
    PreferenceStore(files, folder.Path()); // an empty folder loads as an empty store
    {
        PreferenceStore store(files, folder.Path());
        // After the two flushes the backup holds gold 10 and the current file gold 20, so the
        // value loaded later tells which file was used.
        store.Set("gold", "10");
        store.Set("gems", "1");
        ASSERT_TRUE(store.Flush().Ok());
        store.Set("gold", "20");
        ASSERT_TRUE(store.Flush().Ok());
    }
    auto current = folder.Path() / PreferenceStore::FileName;
    auto damaged = GetParam().apply(ReadBytes(current));
    WriteBytes(current, damaged);

    PreferenceStore store(files, folder.Path());
    EXPECT_EQ(store.LoadedFrom(), PreferenceStore::Source::Backup);
    EXPECT_EQ(Contents(store), (PreferenceEntries{{"gold", "10"}, {"gems", "1"}}));
    ASSERT_EQ(store.Problems().size(), 1u);
    auto aside = folder.Path() / (PreferenceStore::FileName + ".damaged-1");
    EXPECT_EQ(ReadBytes(aside), damaged);
    // The damaged file was moved during loading, not copied, so the coming flush has no bad
    // current file to push into the backup.
    EXPECT_FALSE(std::filesystem::exists(current));
    // Nothing was set, yet this flush writes: loading from the backup left the store dirty, and so
    // the current file is restored.
    ASSERT_TRUE(store.Flush().Ok());
    EXPECT_EQ(Contents(PreferenceStore(files, folder.Path())), Contents(store));
}

INSTANTIATE_TEST_SUITE_P(Kinds, PreferenceStoreDamage,
                         testing::Values(Damage{"Truncated", Truncate}, Damage{"LastByteLost", DropLastByte},
                                         Damage{"BitFlipped", FlipBit}, Damage{"Empty", Empty},
                                         Damage{"NotOurs", Garbage}, Damage{"CountAltered", WrongCount},
                                         Damage{"KeyTwice", DuplicateKey}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PreferenceStoreTest, BothFilesDamagedGiveAnEmptyStoreAndOverwriteNothing) {
    WriteBytes(folder.Path() / PreferenceStore::FileName, "torn");
    WriteBytes(folder.Path() / (PreferenceStore::FileName + ".bak"), "also torn");
    // The first number is taken, so the torn current file must go to ".damaged-2". The backup's
    // copies are numbered apart and start at 1.
    WriteBytes(folder.Path() / (PreferenceStore::FileName + ".damaged-1"), "from an earlier launch");

    auto store = Reopen();
    EXPECT_EQ(store.LoadedFrom(), PreferenceStore::Source::Nothing);
    EXPECT_TRUE(store.Keys().empty());
    EXPECT_EQ(store.Problems().size(), 2u);
    EXPECT_EQ(ReadBytes(folder.Path() / (PreferenceStore::FileName + ".damaged-1")),
              "from an earlier launch");
    EXPECT_EQ(ReadBytes(folder.Path() / (PreferenceStore::FileName + ".damaged-2")), "torn");
    EXPECT_EQ(ReadBytes(folder.Path() / (PreferenceStore::FileName + ".bak.damaged-1")), "also torn");
}

TEST(PreferenceStoreLoad, DamagedFileThatCannotBeMovedYetIsSetAsideBeforeTheNextWrite) {
    TestSupport::TempFolder folder;
    auto current = folder.Path() / PreferenceStore::FileName;
    WriteBytes(current, "torn");
    FailingFileSystem files;
    files.failAt = 3; // Read, Exists of the set-aside name, then the Rename that sets it aside
    PreferenceStore store(files, folder.Path());
    ASSERT_TRUE(files.failed);
    ASSERT_EQ(files.log.at(2), "Rename " + PreferenceStore::FileName);
    EXPECT_NE(store.Problems().front().find("cannot set it aside yet"), std::string::npos);

    // The injected fault is spent, so the flush can now move the torn file aside before it writes.
    // Without that step the flush's usual rename would carry the torn text into the backup.
    store.Set("gold", "1");
    ASSERT_TRUE(store.Flush().Ok());
    EXPECT_EQ(ReadBytes(folder.Path() / (PreferenceStore::FileName + ".damaged-1")), "torn");
    EXPECT_EQ(Contents(PreferenceStore(files, folder.Path())), (PreferenceEntries{{"gold", "1"}}));
}

TEST_F(PreferenceStoreTest, ReadOnlyFolderReportsTheFailureAndKeepsTheFile) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind the superuser";
    WriteGenerations({{"gold", "0"}}, {{"gold", "1"}});
    auto store = Reopen();
    store.Set("gold", "2");
    // Read and execute let the store open the files, but without write permission on the folder
    // none can be created or renamed in it.
    std::filesystem::permissions(folder.Path(),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    auto result = store.Flush();
    // Given back before any check, so that the folder can be cleaned up whatever the outcome.
    std::filesystem::permissions(folder.Path(), std::filesystem::perms::owner_all);
    EXPECT_EQ(result.status, FlushResult::Status::Failed);
    EXPECT_FALSE(result.error.empty());
    EXPECT_EQ(Reopen().Get("gold"), "1");
}

} // namespace

namespace {

/// The real file system, whose writes wait at a gate until the test opens it, as a busy disk's sync does.
class GatedFileSystem final : public Platform::IFileSystem {
public:
    // Only Write waits at the gate. Reads pass, so another store can load from the folder while a
    // write is held up.
    std::optional<std::string> Read(const std::filesystem::path& path) override { return real.Read(path); }
    void Write(const std::filesystem::path& path, std::string_view contents) override {
        std::unique_lock lock(mutex);
        // Announced before waiting, so WaitUntilAWriteWaits can tell that the writer's thread has
        // arrived.
        ++waiting;
        changed.notify_all();
        // Waiting gives up the mutex, which lets Open take it. Once `open` is set it stays set, so
        // later writes pass without stopping.
        changed.wait(lock, [this] { return open; });
        --waiting;
        real.Write(path, contents);
        // Counted after the real write returns, so a write that throws is not included.
        ++writes;
    }
    void Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        real.Rename(from, to);
    }
    void SyncFolder(const std::filesystem::path& folder) override { real.SyncFolder(folder); }
    bool Exists(const std::filesystem::path& path) override { return real.Exists(path); }
    void Remove(const std::filesystem::path& path) override { real.Remove(path); }

    void WaitUntilAWriteWaits() {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return waiting > 0; });
    }
    void Open() {
        std::lock_guard lock(mutex);
        open = true;
        changed.notify_all();
    }
    int Writes() {
        std::lock_guard lock(mutex);
        return writes;
    }

private:
    std::mutex mutex;
    // Serves both directions, the test waiting for a writer and a writer waiting for the gate,
    // which is why notify_all is used: notify_one could wake a thread whose condition does not
    // hold.
    std::condition_variable changed;
    bool open = false;
    int waiting = 0;
    int writes = 0;
    Platform::PosixFileSystem real;
};

} // namespace

// While the disk holds a write up, flushes return at once; the generations that pile up meanwhile
// are written as one, the newest, and the oldest one stays in the backup.
TEST(PreferenceStoreBackground, FlushesDoNotWaitForTheDiskAndTheNewestGenerationWins) {
    TestSupport::TempFolder folder;
    // Declared before the store so that it outlives it: the store's destructor may still be
    // finishing writes through it.
    GatedFileSystem files;
    PreferenceStore store(files, folder.Path());
    store.WriteInBackground();
    store.Set("gold", "1");
    ASSERT_EQ(store.Flush().status, FlushResult::Status::Written);
    // Ensures the writer has already taken generation 1. Otherwise 1 could be merged with the
    // later ones and the count of two writes below would not be certain.
    files.WaitUntilAWriteWaits();
    for (const char* gold : {"2", "3", "4"}) {
        store.Set("gold", gold);
        EXPECT_EQ(store.Flush().status, FlushResult::Status::Written);
        // Clean here means handed over to the writer, not yet on disk: no write has completed at
        // this point.
        EXPECT_FALSE(store.IsDirty());
    }
    EXPECT_EQ(files.Writes(), 0);

    files.Open();
    EXPECT_TRUE(store.FinishWrites().Ok());
    // Generation 1, which was already at the gate, and then 4. Generations 2 and 3 were replaced
    // while they waited.
    EXPECT_EQ(files.Writes(), 2);
    EXPECT_EQ(PreferenceStore(files, folder.Path()).Get("gold"), "4");
    EXPECT_NE(ReadBytes(store.BackupPath()).find("gold"), std::string::npos);
}

// A store destroyed with a write still waiting finishes it first: quitting loses nothing flushed.
TEST(PreferenceStoreBackground, FinishesWaitingWritesBeforeItGoes) {
    TestSupport::TempFolder folder;
    GatedFileSystem files;
    {
        PreferenceStore store(files, folder.Path());
        store.WriteInBackground();
        store.Set("gold", "7");
        ASSERT_TRUE(store.Flush().Ok());
        files.WaitUntilAWriteWaits();
        // Must come before the closing brace, or the destructor would wait for a write that cannot
        // pass the gate.
        files.Open();
    }
    EXPECT_EQ(PreferenceStore(files, folder.Path()).Get("gold"), "7");
}

// A write that fails on the writer's thread is reported by the next flush, which writes it anew.
TEST(PreferenceStoreBackground, AFailedWriteIsReportedLaterAndWrittenAgain) {
    TestSupport::TempFolder folder;
    FailingFileSystem files;
    PreferenceStore store(files, folder.Path());
    store.WriteInBackground();
    // Set up before the first flush, while the writer has nothing to do, so that call 1 is the
    // first step of that flush.
    files.calls = 0;
    files.failAt = 1;
    store.Set("gold", "5");
    EXPECT_EQ(store.Flush().status, FlushResult::Status::Written);
    // Waits for the writer, so its failure is known before the checks read it. It also collects
    // the error, which is why the next flush reports Written rather than Failed.
    const FlushResult finished = store.FinishWrites();
    ASSERT_TRUE(files.failed);
    EXPECT_EQ(finished.status, FlushResult::Status::Failed);
    EXPECT_NE(finished.error.find("injected failure"), std::string::npos) << finished.error;
    EXPECT_TRUE(store.IsDirty());
    EXPECT_FALSE(std::filesystem::exists(store.CurrentPath()));

    EXPECT_EQ(store.Flush().status, FlushResult::Status::Written);
    EXPECT_TRUE(store.FinishWrites().Ok());
    EXPECT_EQ(PreferenceStore(files, folder.Path()).Get("gold"), "5");
}
