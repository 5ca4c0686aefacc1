/*
 * Runs a file manager through writes, reads, JSON, cancellation and deactivation, and records what
 * each request reports. A receiver built on an outcome object appends one word per callback, so
 * tests can check both which callbacks ran and how often. Requests are started, then the test
 * polls until the outcome has been heard, because nothing may arrive inside the starting call.
 * Where a request must stay pending, the worker threads are blocked for the length of a scope.
 * Receivers keep references to their outcome, so the outcome has to outlive the request.
 */
#include "data/files/FileManager.h"

#include "../DataTestInitialiser.h"
#include "data/files/File.h"

#include <atomic>
#include <filesystem>
#include <future>

namespace Torvane {
namespace {

// Events stay in order of arrival and are not merged, so a second callback for the same request
// shows up as an extra entry and fails the comparison.
struct Outcome {
    std::vector<std::string> events;
    Bytes data;
    std::optional<std::vector<int>> json;
    std::string error;
    [[nodiscard]] bool Heard() const { return !events.empty(); }
};

// Captures the outcome by reference in all four callbacks; the caller must keep it alive and at
// the same address until the request has ended.
DefaultAsynchronousOperation Receiver(Outcome& outcome) {
    DefaultAsynchronousOperation receiver([&outcome] { outcome.events.push_back("complete"); });
    receiver.failedAction.Add([&outcome](const IError& error) {
        // The pointer form of dynamic_cast gives null for any other error type, so the recorded
        // word also tells which kind of error arrived.
        outcome.events.push_back(dynamic_cast<const ExceptionError*>(&error) ? "failed with exception error"
                                                                             : "failed");
    });
    receiver.exceptionAction.Add([&outcome](std::exception_ptr error) {
        outcome.events.push_back("exception");
        try {
            // An exception_ptr cannot be inspected directly; rethrowing it is how the message is
            // reached.
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            outcome.error = e.what();
        }
    });
    receiver.cancelAction.Add([&outcome] { outcome.events.push_back("cancelled"); });
    return receiver;
}

// Builds the completion callback around the typed result and borrows the other three callbacks
// from the plain receiver, so both kinds record the same words.
template <typename T>
DefaultAsynchronousOperationOf<T> TypedReceiver(Outcome& outcome, std::function<void(T)> store) {
    DefaultAsynchronousOperationOf<T> receiver([&outcome, store](T data) {
        // Stored before the event is recorded, so once Heard() is true the data is already in
        // place.
        store(std::move(data));
        outcome.events.push_back("complete");
    });
    const DefaultAsynchronousOperation plain = Receiver(outcome);
    receiver.failedAction = plain.failedAction;
    receiver.exceptionAction = plain.exceptionAction;
    receiver.cancelAction = plain.cancelAction;
    return receiver;
}

/// Holds every worker thread until released, so that requests stay pending.
class WorkerBlock {
public:
    explicit WorkerBlock(FileWorkers& workers) {
        // The future is shared because each queued job takes its own copy, and one set_value then
        // wakes them all.
        const std::shared_future<void> future = released.get_future().share();
        // Each job occupies one thread until release, so two jobs hold up a pool of at most two
        // threads.
        for (int i = 0; i < 2; ++i)
            workers.Queue([future] { future.wait(); });
    }
    ~WorkerBlock() { Release(); }
    void Release() {
        // A promise accepts a value only once and throws on a second try, so the flag lets an
        // explicit release be followed by the one in the destructor.
        if (!done) {
            done = true;
            released.set_value();
        }
    }

private:
    std::promise<void> released;
    bool done = false;
};

class FileManagerTest : public DataTest::ManagerTest {
protected:
    FileManager& files = *Start([](DataTest::TestInitialiser& self) {
                              self.AcquireManager<FileManager>();
                          }).GetManager<FileManager>();
    SystemPath At(const std::string& name) const { return SystemPath::From(folder.Path() / name); }
    // Looks for names with something after the extension: "c.txt.1" would be listed, while "c.txt"
    // is not. It does not descend into subfolders, and the folder must exist because the iterator
    // throws otherwise.
    std::vector<std::string> Leftovers(const std::string& subfolder = "") const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path() / subfolder))
            if (entry.path().filename().string().find(".txt.") != std::string::npos)
                names.push_back(entry.path().filename().string());
        return names;
    }
};

TEST_F(FileManagerTest, AWriteMakesTheFolderChainAndLeavesNoTemporaryFile) {
    Outcome outcome;
    files.WriteFile(At("a/b/c.txt"), ToBytes("hello"), Receiver(outcome), true);
    EXPECT_FALSE(outcome.Heard()); // never inside the call
    ASSERT_TRUE(RunUntil([&] { return outcome.Heard(); }));
    EXPECT_EQ(outcome.events, std::vector<std::string>{"complete"});
    EXPECT_EQ(File::ReadAllText(At("a/b/c.txt")), "hello");
    EXPECT_TRUE(Leftovers("a/b").empty());
    EXPECT_EQ(files.ManagedCount(), 0); // released once its outcome was given
}

TEST_F(FileManagerTest, AWriteReplacesTheOldFileOnlyAtTheEnd) {
    File::WriteAllText(At("save.txt"), "old");
    Outcome outcome;
    {
        // The inner scope ends the block: its destructor frees the workers before the wait below,
        // which could not succeed while they are held.
        WorkerBlock block(files.Workers());
        files.WriteFile(At("save.txt"), ToBytes("new"), Receiver(outcome), true);
        // Lets a frame pass while the write is pending, to show that neither the call nor a frame
        // touches the old contents.
        Frame();
        EXPECT_EQ(File::ReadAllText(At("save.txt")), "old");
    }
    ASSERT_TRUE(RunUntil([&] { return outcome.Heard(); }));
    EXPECT_EQ(File::ReadAllText(At("save.txt")), "new");
    EXPECT_TRUE(Leftovers().empty());
}

TEST_F(FileManagerTest, CancellingAPendingWriteGivesOnlyTheCancellation) {
    Outcome outcome;
    std::shared_ptr<IHandle> handle;
    {
        WorkerBlock block(files.Workers());
        handle = files.WriteFile(At("x.txt"), ToBytes("data"), Receiver(outcome), true);
        // The first call wins and reports true; the second finds the request already ended and
        // reports false.
        EXPECT_TRUE(handle->Cancel());
        EXPECT_FALSE(handle->Cancel());
    }
    files.Workers().Stop(); // the write has run its course
    // Gives a late completion several frames in which to appear, so that the single "cancelled"
    // entry means something.
    for (int i = 0; i < 5; ++i)
        Frame();
    EXPECT_EQ(outcome.events, std::vector<std::string>{"cancelled"});
    EXPECT_FALSE(File::Exists(At("x.txt")));
    EXPECT_TRUE(Leftovers().empty());
}

TEST_F(FileManagerTest, ACancellationCallbackMayUseItsOperationAgain) {
    Outcome outcome;
    std::shared_ptr<IHandle> handle;
    // Starts as true so that the final check passes only if the callback ran and its nested
    // Cancel() answered false.
    bool again = true;
    DefaultAsynchronousOperation receiver = Receiver(outcome);
    // Captures the handle variable, not its value: it is still null here and is filled in before
    // Cancel() runs the callback. The nested call enters the same operation while the outer
    // Cancel() is still in progress.
    receiver.cancelAction.Add([&] { again = handle->Cancel(); });
    WorkerBlock block(files.Workers());
    handle = files.WriteFile(At("y.txt"), ToBytes("data"), receiver, true);
    EXPECT_TRUE(handle->Cancel());
    EXPECT_FALSE(again);
}

TEST_F(FileManagerTest, CancellingAfterTheOutcomeAnswersFalse) {
    Outcome outcome;
    auto handle = files.WriteFile(At("z.txt"), ToBytes("z"), Receiver(outcome), false);
    ASSERT_TRUE(RunUntil([&] { return outcome.Heard(); }));
    EXPECT_FALSE(handle->Cancel());
    EXPECT_EQ(outcome.events, std::vector<std::string>{"complete"});
}

TEST_F(FileManagerTest, ReadsGiveTheBytesOrAFailureForAMissingFile) {
    File::WriteAllBytes(At("r.bin"), {1, 2, 3});
    Outcome found;
    Outcome missing;
    Outcome missingFolder;
    // Moves the bytes into the outcome, which is declared earlier and therefore outlives this
    // callback.
    const auto store = [&found](Bytes data) { found.data = std::move(data); };
    files.ReadFile(At("r.bin"), TypedReceiver<Bytes>(found, store), true);
    files.ReadFile(At("none.bin"), TypedReceiver<Bytes>(missing, [](Bytes) {}), true);
    files.ReadFile(At("none/none.bin"), TypedReceiver<Bytes>(missingFolder, [](Bytes) {}), true);
    ASSERT_TRUE(RunUntil([&] { return found.Heard() && missing.Heard() && missingFolder.Heard(); }));
    EXPECT_EQ(found.data, (Bytes{1, 2, 3}));
    // The list holds exactly one entry, so a missing file arrives through the failure callback
    // alone and not through the exception callback as well.
    EXPECT_EQ(missing.events, std::vector<std::string>{"failed with exception error"});
    EXPECT_EQ(missingFolder.events, std::vector<std::string>{"failed with exception error"});
}

TEST_F(FileManagerTest, JsonFilesRoundTripAndMalformedJsonCompletesWithNone) {
    Outcome written;
    files.WriteJsonFile(At("list.json"), std::vector<int>{4, 5}, Receiver(written));
    ASSERT_TRUE(RunUntil([&] { return written.Heard(); }));
    EXPECT_EQ(File::ReadAllText(At("list.json")), "[4,5]");

    // The array is cut off after its comma, so it cannot be parsed.
    File::WriteAllText(At("bad.json"), "[4,");
    Outcome good;
    Outcome bad;
    using Ints = std::optional<std::vector<int>>;
    files.ReadJsonFile<std::vector<int>>(At("list.json"),
                                         TypedReceiver<Ints>(good, [&](Ints v) { good.json = v; }));
    files.ReadJsonFile<std::vector<int>>(At("bad.json"),
                                         TypedReceiver<Ints>(bad, [&](Ints v) { bad.json = v; }));
    ASSERT_TRUE(RunUntil([&] { return good.Heard() && bad.Heard(); }));
    EXPECT_EQ(good.json, (std::vector<int>{4, 5}));
    // The json field is empty from the start, so it alone proves nothing; the "complete" event
    // shows that an empty result was actually delivered.
    EXPECT_EQ(bad.events, std::vector<std::string>{"complete"});
    EXPECT_EQ(bad.json, std::nullopt);
}

// An int field marked to be written as an enumeration name, which the serialiser refuses; this
// makes the conversion throw while the file itself would be writable.
struct Unwritable {
    int count = 0;
    static void DescribeJson(JsonClass<Unwritable>& json) {
        json.Field("count", &Unwritable::count, SerialiseEnumerationAsStringAttribute{});
    }
};

TEST_F(FileManagerTest, AnObjectThatCannotBeWrittenGivesTheExceptionCallback) {
    Outcome outcome;
    files.WriteJsonFile(At("u.json"), Unwritable{}, Receiver(outcome));
    ASSERT_TRUE(RunUntil([&] { return outcome.Heard(); }));
    EXPECT_EQ(outcome.events, std::vector<std::string>{"exception"});
    EXPECT_EQ(outcome.error, "Cannot convert: count: with StringEnumConverter");
    // The conversion failed, so not even an empty file may be left at the target.
    EXPECT_FALSE(File::Exists(At("u.json")));
}

TEST_F(FileManagerTest, DeactivationCancelsOnlyRequestsThatDoNotPersist) {
    Outcome plain;
    Outcome persistent;
    {
        WorkerBlock block(files.Workers());
        // The last argument decides whether a request survives deactivation: false here, true for
        // the next one.
        files.WriteFile(At("p.txt"), ToBytes("p"), Receiver(plain), false);
        files.WriteFile(At("q.txt"), ToBytes("q"), Receiver(persistent), true);
        files.OnDeactivate();
        // Checked without running a frame, so the cancellation has to be delivered inside
        // OnDeactivate().
        EXPECT_EQ(plain.events, std::vector<std::string>{"cancelled"});
        EXPECT_FALSE(persistent.Heard());
    }
    ASSERT_TRUE(RunUntil([&] { return persistent.Heard(); }));
    EXPECT_EQ(persistent.events, std::vector<std::string>{"complete"});
    EXPECT_EQ(plain.events, std::vector<std::string>{"cancelled"});
}

TEST_F(FileManagerTest, ManyRequestsAtOnceEachGiveOneOutcome) {
    constexpr int count = 64;
    // Sized up front, since receivers refer to the elements and a growing vector would move them.
    std::vector<Outcome> writes(count);
    std::vector<Outcome> reads(count);
    // The remainder spreads 64 writes over 8 files, so eight compete for each: "3.txt" is the
    // target of writes 3, 11, 19 and so on up to 59.
    for (int i = 0; i < count; ++i)
        files.WriteFile(At("many/" + std::to_string(i % 8) + ".txt"), ToBytes(std::to_string(i)),
                        Receiver(writes[i]), true);
    // The reads start only after all writes have reported, so their files exist by then.
    ASSERT_TRUE(RunUntil(
        [&] { return std::all_of(writes.begin(), writes.end(), [](auto& o) { return o.Heard(); }); }));
    std::vector<std::shared_ptr<IHandle>> handles;
    for (int i = 0; i < count; ++i)
        handles.push_back(files.ReadFile(At("many/" + std::to_string(i % 8) + ".txt"),
                                         TypedReceiver<Bytes>(reads[i], [](Bytes) {}), true));
    // Cancels reads 0, 3, 6 up to 63, which is 22 of them. The answer is ignored, since the count
    // below expects one event whether a read is cancelled or completes.
    for (int i = 0; i < count; i += 3)
        handles[static_cast<std::size_t>(i)]->Cancel();
    ASSERT_TRUE(
        RunUntil([&] { return std::all_of(reads.begin(), reads.end(), [](auto& o) { return o.Heard(); }); }));
    for (int i = 0; i < count; ++i) {
        EXPECT_EQ(writes[i].events.size(), 1u);
        EXPECT_EQ(reads[i].events.size(), 1u);
    }
    // Further frames would reveal a cancelled read that also completes afterwards.
    for (int i = 0; i < 5; ++i)
        Frame();
    for (int i = 0; i < count; ++i)
        EXPECT_EQ(reads[i].events.size(), 1u) << i;
}

} // namespace
} // namespace Torvane
