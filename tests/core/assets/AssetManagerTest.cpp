/*
 * Checks how single asset and scene requests run from the call to their last callback. A request
 * reports one outcome, complete, failed or cancelled, and then finalises once its children have
 * finalised too. Loads and groups complete on a later frame, so the tests step frames and compare
 * the order of entries in a shared log. Cancelling reports during the call itself. Handles can be
 * parents of other requests, which delays the parent's finalise but not its outcome.
 */
#include "core/scenes/SceneFixture.h"

namespace {

using SceneTest::Crate;
using SceneTest::Tuning;
using Torvane::IAssetHandle;
using Torvane::IScene;
using Torvane::AssetManagement::AssetManager;

class AssetLoading : public SceneFixture {
protected:
    AssetLoading() { Start(); }
    Strings log;
};

} // namespace

TEST_F(AssetLoading, LoadCompletesOnALaterFrameThenFinalisesAndIsHandedBack) {
    // Taken before the request, so the last check shows that the manager lets go of a finished
    // request.
    const int managed = Assets().ManagedCount();
    auto handle =
        Assets().LoadAsset<Tuning>("tuning/Fast", TuningLog(log, "fast"), nullptr, FinaliseLog(log, "fast"));
    EXPECT_TRUE(log.empty()); // never inside the call
    EXPECT_FALSE(handle->Finalised());
    Frame();
    EXPECT_EQ(log, (Strings{"fast: complete Fast 45", "fast: finalised"}));
    EXPECT_TRUE(handle->Finalised());
    EXPECT_FALSE(handle->Cancel()); // a finished request reports nothing more
    EXPECT_EQ(Assets().ManagedCount(), managed);
}

TEST_F(AssetLoading, MissingAssetAndSceneFailWithTheirNameAndStillFinalise) {
    Assets().LoadAsset<Tuning>("tuning/Slow", TuningLog(log, "asset"), nullptr, FinaliseLog(log, "asset"));
    Assets().LoadAssetScene("Nowhere", SceneLog(log, "scene"), false, nullptr, FinaliseLog(log, "scene"));
    Frames(2);
    EXPECT_EQ(log, (Strings{"asset: failed Failed to load asset: 'tuning/Slow'.", "asset: finalised",
                            "scene: failed Failed to load scene: 'Nowhere'.", "scene: finalised"}));
}

TEST_F(AssetLoading, CloneHandsOutACopyAndNeverTheLoadedObject) {
    Tuning* tuningCopy = nullptr;
    Crate* crateCopy = nullptr;
    // The callbacks write to the two locals above by reference, which works because the frame that
    // runs them comes before the end of the test.
    Assets().CloneAsset<Tuning>("tuning/Fast", Torvane::DefaultAsynchronousOperationOf<Tuning*>(
                                                   [&](Tuning* copy) { tuningCopy = copy; }));
    Assets().CloneAsset<Crate>("templates/Crate", Torvane::DefaultAsynchronousOperationOf<Crate*>(
                                                      [&](Crate* copy) { crateCopy = copy; }));
    Frame();
    // The loaded original, fetched so that the copy can be told from it by address; equal values
    // alone would not show that a copy was made.
    Tuning* original = app.GetResources().Load<Tuning>("tuning/Fast");
    ASSERT_NE(tuningCopy, nullptr);
    EXPECT_NE(tuningCopy, original);
    EXPECT_EQ(tuningCopy->speed, 4.5);
    EXPECT_TRUE(tuningCopy->IsEnabled());
    ASSERT_NE(crateCopy, nullptr);
    EXPECT_EQ(crateCopy->size, 3);
    EXPECT_EQ(&crateCopy->GetSceneObject().GetScene(), &app.ActiveScene()); // a live copy, not the template
    EXPECT_NE(crateCopy, app.GetResources().Load<Crate>("templates/Crate"));
}

TEST_F(AssetLoading, AParentFinalisesOnceAfterItsOwnOutcomeAndEveryChild) {
    // The group completes a frame later; its child is a scene load queued behind another one, two frames.
    auto group = Assets().CreateAssetLoadGroup(Recording(log, "group"), nullptr, FinaliseLog(log, "group"));
    Assets().LoadAssetScene("Panel", SceneLog(log, "panel"), false);
    Assets().LoadAssetScene("Other", SceneLog(log, "other"), false, group.get(), FinaliseLog(log, "other"));
    // A child that finishes first: the queued scene load is the parent of a plain asset load.
    auto third =
        Assets().LoadAssetScene("Third", SceneLog(log, "third"), false, nullptr, FinaliseLog(log, "third"));
    Assets().LoadAsset<Tuning>("tuning/Fast", TuningLog(log, "child"), third.get(),
                               FinaliseLog(log, "child"));
    Frame();
    // After one frame the group has its outcome but is not finalised, because its child "other" is
    // still queued. The plain load under "third" is already done, although its parent has not
    // loaded yet.
    EXPECT_EQ(log, (Strings{"group: complete", "panel: complete Panel", "child: complete Fast 45",
                            "child: finalised"}));
    log.clear();
    Frames(2);
    // Scene loads finish one after another. "other" finalises and its group follows at once, as it
    // waited for nothing else. "third" finalises straight after its own outcome, because its child
    // was done a frame or more before.
    EXPECT_EQ(log, (Strings{"other: complete Other", "other: finalised", "group: finalised",
                            "third: complete Third", "third: finalised"}));
    EXPECT_TRUE(group->Finalised());
}

TEST_F(AssetLoading, CancellingAParentLeavesItsChildrenLoadingAndItsFinaliseWaitsForThem) {
    auto group = Assets().CreateAssetLoadGroup(Recording(log, "group"), nullptr, FinaliseLog(log, "group"));
    Assets().LoadAsset<Tuning>("tuning/Fast", TuningLog(log, "child"), group.get());
    EXPECT_TRUE(group->Cancel());
    EXPECT_FALSE(group->Cancel());
    // The cancel is reported at once, but the finalise is missing: the child is still loading.
    EXPECT_EQ(log, (Strings{"group: cancelled"}));
    Frames(2);
    // The child was not cancelled with its parent. Its end releases the group's finalise, which
    // comes last.
    EXPECT_EQ(log, (Strings{"group: cancelled", "child: complete Fast 45", "group: finalised"}));
}

TEST_F(AssetLoading, ACallbackThatCancelsItsOwnRequestCausesNoSecondOutcome) {
    struct Case {
        const char* name;
        const char* asset;
    };
    // One case for each outcome that a frame can bring, since both callbacks try to cancel.
    for (const Case& each : {Case{"complete", "tuning/Fast"}, Case{"fail", "tuning/Slow"}}) {
        SCOPED_TRACE(each.name);
        log.clear();
        // Declared before the callbacks that use it and filled when LoadAsset returns. This is
        // sound only because a callback does not run inside the call; otherwise cancelOwn would
        // use an empty pointer.
        std::shared_ptr<IAssetHandle> handle;
        // Starts as true, so the check for false also fails when the callback did not run at all.
        bool cancelAnswer = true;
        auto cancelOwn = [&] { cancelAnswer = handle->Cancel(); };
        Torvane::DefaultAsynchronousOperationOf<Tuning*> operation([&](Tuning*) { cancelOwn(); });
        operation.failedAction.Add([&](const Torvane::IError&) { cancelOwn(); });
        // Would add a second entry to the log if the late cancel were accepted; the expected log
        // holds the finalise alone.
        operation.cancelAction.Add([&] { log.push_back("cancelled"); });
        handle =
            Assets().LoadAsset<Tuning>(each.asset, std::move(operation), nullptr, FinaliseLog(log, "own"));
        Frame();
        EXPECT_FALSE(cancelAnswer);
        EXPECT_EQ(log, (Strings{"own: finalised"}));
        EXPECT_TRUE(handle->Finalised());
    }
}

TEST_F(AssetLoading, AThrowingCallbackTellsTheInitialiserAndLeavesTheRequestUnfinished) {
    auto handle = Assets().LoadAsset<Tuning>("tuning/Fast",
                                             Torvane::DefaultAsynchronousOperationOf<Tuning*>([](Tuning*) {
                                                 throw Engine::InvalidOperationError("completion broke");
                                             }),
                                             nullptr, FinaliseLog(log, "load"));
    Frame();
    // The error reaches both the application's recorded errors and the initialiser.
    EXPECT_EQ(TakeErrors(), (Strings{"completion broke"}));
    EXPECT_EQ(initialiser->handled, (Strings{"completion broke"}));
    EXPECT_FALSE(handle->Finalised());
    // The outcome was not counted because its callback threw, so a cancel is still accepted and
    // finalises the request. The operation has no cancel callback, which is why the log shows only
    // the finalise.
    EXPECT_TRUE(handle->Cancel()); // still open for its one outcome
    EXPECT_EQ(log, (Strings{"load: finalised"}));
}

TEST_F(AssetLoading, AGroupCompletesOneFrameAfterItIsMadeAndLoadsNothingItself) {
    auto group = Assets().CreateAssetLoadGroup(Recording(log, "group"), nullptr, FinaliseLog(log, "group"));
    EXPECT_TRUE(log.empty());
    // A group is an asset loader too, and the cast reaches its Load, which the handle interface
    // does not offer. A group refuses to load an asset of its own.
    auto& loader = dynamic_cast<AssetManager::AssetLoader&>(*group);
    EXPECT_THROW(loader.Load("tuning/Fast", Tuning::StaticType()), Engine::InvalidOperationError);
    Frame();
    EXPECT_EQ(log, (Strings{"group: complete", "group: finalised"}));
}

TEST_F(AssetLoading, RequestsThatCannotBeMadeFailAtOnce) {
    // Completed by the frame below, so it can serve as a parent that has already finalised. The
    // open group is made after that frame and is still waiting while the cases run.
    auto finished = Assets().CreateAssetLoadGroup({});
    Frame();
    auto open = Assets().CreateAssetLoadGroup({});
    auto& loader = dynamic_cast<AssetManager::AssetLoader&>(*open);
    // Implements the handle interface without coming from the manager, which must refuse it as a
    // parent.
    class Foreign final : public IAssetHandle {
    public:
        bool Cancel() override { return false; }
        [[nodiscard]] bool Finalised() const override { return false; }
    } foreign;
    // Counted after the open group is made, so the check at the end sees only what the cases add.
    const int managed = Assets().ManagedCount();
    struct Case {
        const char* expected;
        std::function<void()> call;
    };
    const std::vector<Case> cases = {
        {"Cannot pass a null or empty file name to Load/Clone. Use CreateAssetLoadGroup if a handle is "
         "required",
         [&] { Assets().LoadAsset<Tuning>("", {}); }},
        {"Cannot pass a null or empty file name to Load/Clone. Use CreateAssetLoadGroup if a handle is "
         "required",
         [&] { Assets().LoadAssetScene("", {}, false); }},
        {"Parent has already finalised",
         [&] { Assets().LoadAsset<Tuning>("tuning/Fast", {}, finished.get()); }},
        {"A parent handle must be a handle of the AssetManager",
         [&] { Assets().CreateAssetLoadGroup({}, &foreign); }},
        {"Parent has already been set",
         [&] {
             auto other = Assets().CreateAssetLoadGroup({});
             // The child gets its parent here, so the SetParent call that follows is the second
             // one and is the call that throws.
             auto child = Assets().CreateAssetLoadGroup({}, other.get());
             dynamic_cast<AssetManager::AssetLoader&>(*child).SetParent(
                 std::static_pointer_cast<AssetManager::AssetLoader>(loader.shared_from_this()));
         }},
    };
    for (const Case& each : cases) {
        try {
            each.call();
            ADD_FAILURE() << "no error for " << each.expected;
        } catch (const std::exception& error) {
            // The whole message is compared, so a case that fails for another reason is noticed.
            EXPECT_EQ(std::string(error.what()), each.expected);
        }
    }
    // A refused request leaves nothing behind in the manager.
    EXPECT_EQ(Assets().ManagedCount(), managed + 2); // only the two groups of the parent case were made
    Frames(2);
}

TEST_F(AssetLoading, CancellingASceneLoadUnloadsTheSceneOnceItIsThere) {
    auto handle =
        Assets().LoadAssetScene("Panel", SceneLog(log, "panel"), false, nullptr, FinaliseLog(log, "panel"));
    EXPECT_TRUE(handle->Cancel());
    // The request is finished for its caller at once, although the scene itself may still be
    // loading.
    EXPECT_EQ(log, (Strings{"panel: cancelled", "panel: finalised"}));
    // Enough frames for the scene to arrive and be unloaded again. The log still has two entries
    // afterwards, so the late arrival is not reported as complete.
    Frames(3);
    EXPECT_FALSE(IsLoaded("Panel"));
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(AssetLoading, AtASceneChangeOpenRequestsAreCancelledAndPersistedOnesGoOn) {
    Assets().LoadAsset<Tuning>("tuning/Fast", TuningLog(log, "normal"));
    // The last argument makes this request outlive the scene change; the one above leaves it at
    // its default and is cancelled.
    Assets().LoadAsset<Tuning>("tuning/Fast", TuningLog(log, "kept"), nullptr, {}, true);
    Scenes().LoadScene("Next");
    ASSERT_TRUE(RunUntilJournal("Next:loading complete"));
    // The cancel comes before the kept request's completion, and neither request reports a second
    // outcome.
    EXPECT_EQ(log, (Strings{"normal: cancelled", "kept: complete Fast 45"}));
}
