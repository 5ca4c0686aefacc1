/*
 * Checks how an audio handle starts, ends and cancels one sound on a source component of a parent
 * object. Clips arrive by two routes: the silent cache answers inside Create, while the resource
 * loader delivers on a later frame, so the loader tests run a frame before they look at the
 * source. Watch subscribes to both endings, which land in one list whose order the tests compare.
 */
#include "services/audio/AudioSourceHandle.h"

#include "AudioTestApp.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSourceComponent.h"
#include "engine/object/SceneObject.h"
#include "services/audio/AudioAssets.h"

#include <map>

using namespace Torvane::AudioManagement;
using AudioTest::AudioAppTest;
using Torvane::AudioClipProperties;

namespace {

/// A cache of silent clips of the given lengths.
class SilentCache final : public IAudioClipCache {
public:
    void Add(const std::string& name, double seconds) {
        // A clip has 1000 samples a second, all zero because the vector value-initialises them:
        // 0.05 seconds gives 50 samples.
        clips[name] = std::make_shared<Engine::AudioClip>(
            name, 1000, std::vector<float>(static_cast<std::size_t>(seconds * 1000)));
    }
    [[nodiscard]] std::shared_ptr<const Engine::AudioClip>
    GetClip(const std::string& clipName) const override {
        const auto found = clips.find(clipName);
        // This error passes out of Create for an unknown name, whereas a name unknown to the
        // loader leaves a handle that never plays.
        if (found == clips.end())
            throw Engine::KeyNotFoundError("Cannot find key " + clipName);
        return found->second;
    }

private:
    std::map<std::string, std::shared_ptr<const Engine::AudioClip>> clips;
};

class AudioSourceHandleTest : public AudioAppTest {
protected:
    AudioSourceHandleTest() { cache.Add("Short", 0.05); }

    /// Counts the handle's two endings, in order, as "complete" and "cancel".
    void Watch(IAudioHandle& handle) {
        // The handlers capture the fixture and go in after Create has returned, so an ending
        // raised inside Create would not be seen.
        handle.onComplete.Subscribe([this](IAudioHandle&) { endings.push_back("complete"); });
        handle.onCancel.Subscribe([this](IAudioHandle&) { endings.push_back("cancel"); });
    }
    static std::shared_ptr<AudioClipProperties> Properties(const std::string& clip) {
        return std::make_shared<AudioClipProperties>(clip, 0.0f, false);
    }

    SilentCache cache;
    ResourceAudioAssets loader;
    std::vector<std::string> endings;
};

} // namespace

TEST_F(AudioSourceHandleTest, ALoadedClipArrivesOnALaterFrameAndPlaysWithTheDescribedSettings) {
    Engine::SceneObject& parent = Engine::SceneObject::Create("Speaker");
    auto properties = Properties("Beep");
    properties->volume = 0.25f;
    properties->looped = true;
    auto handle = AudioSourceHandle::Create(loader, properties, &parent, 0, true);
    EXPECT_EQ(handle->Name(), "Beep");
    // The loader has not delivered yet, so there is no source to hand out.
    EXPECT_EQ(handle->AudioSource(), nullptr);
    Frame();
    Engine::AudioSourceComponent* source = parent.GetComponent<Engine::AudioSourceComponent>();
    ASSERT_EQ(handle->AudioSource(), source);
    EXPECT_TRUE(handle->IsPlaying());
    EXPECT_EQ(source->Source().Volume(), 0.25f);
    EXPECT_TRUE(source->Source().Loop());
}

TEST_F(AudioSourceHandleTest, EachPlayEndsInCompleteOrCancelAndALateCancelStillCancels) {
    Engine::SceneObject& parent = Engine::SceneObject::Create("Speaker");
    auto handle = AudioSourceHandle::Create(cache, Properties("Short"), &parent, 0, true);
    Watch(*handle);
    EXPECT_TRUE(handle->IsPlaying()); // a cached clip is there at once
    // Ten frames are about 0.167 seconds, well past the clip's 0.05.
    Frames(10);
    EXPECT_EQ(endings, (std::vector<std::string>{"complete"}));
    // Cancel still returns true and raises its event after the natural end, so one play can report
    // both endings.
    EXPECT_TRUE(handle->Cancel());
    EXPECT_EQ(endings, (std::vector<std::string>{"complete", "cancel"}));
}

TEST_F(AudioSourceHandleTest, AHandleWhoseObjectIsDestroyedWhilePlayingIsCancelledAtTheNextFrame) {
    Engine::SceneObject& parent = Engine::SceneObject::Create("Speaker");
    auto handle = AudioSourceHandle::Create(cache, Properties("Short"), &parent, 0.5f, true);
    Watch(*handle);
    Frame();
    app.Destroy(parent);
    Frame();
    // A further frame shows that the cancel is reported once and that no completion follows it.
    Frame();
    EXPECT_EQ(endings, (std::vector<std::string>{"cancel"}));
}

TEST_F(AudioSourceHandleTest, WithoutAParentOrAClipNothingPlaysAndNothingEnds) {
    auto orphan = AudioSourceHandle::Create(loader, Properties("Beep"),
                                            static_cast<Engine::SceneObject*>(nullptr), 0, true);
    Engine::SceneObject& parent = Engine::SceneObject::Create("Speaker");
    // The fixture fails on any recorded error, so a name the loader cannot find has to pass
    // without one.
    auto missing = AudioSourceHandle::Create(loader, Properties("NoSuchSound"), &parent, 0, true);
    Watch(*orphan);
    Watch(*missing);
    Frames(20);
    EXPECT_FALSE(orphan->IsPlaying());
    EXPECT_FALSE(missing->IsPlaying());
    EXPECT_EQ(parent.GetComponent<Engine::AudioSourceComponent>(), nullptr);
    EXPECT_TRUE(endings.empty());
    EXPECT_THROW(AudioSourceHandle::Create(cache, Properties("NoSuchSound"), &parent, 0, true),
                 Engine::KeyNotFoundError);
}

TEST_F(AudioSourceHandleTest, CancellingStopsTheSourceAndReleasesItsClipWhenAsked) {
    Engine::SceneObject& parent = Engine::SceneObject::Create("Speaker");
    auto properties = Properties("Short");
    properties->releaseClipOnCancel = true;
    auto handle = AudioSourceHandle::Create(cache, properties, &parent, 0, true);
    Watch(*handle);
    handle->Cancel();
    EXPECT_FALSE(handle->IsPlaying());
    // The source component outlives the cancel; just its clip is dropped, because
    // releaseClipOnCancel was set.
    EXPECT_EQ(handle->AudioSource()->Source().Clip(), nullptr);
    Frames(3);
    EXPECT_EQ(endings, (std::vector<std::string>{"cancel"})); // no longer watched
}

TEST_F(AudioSourceHandleTest, APlayBeforeTheClipArrivesStartsWhenItDoes) {
    Engine::SceneObject& parent = Engine::SceneObject::Create("Speaker");
    auto handle = AudioSourceHandle::Create(loader, Properties("Beep"), &parent, 0, false);
    // The request is kept while the clip is still loading: nothing plays yet, and the frame that
    // brings the clip starts it.
    handle->Play(0);
    EXPECT_FALSE(handle->IsPlaying());
    Frame();
    EXPECT_TRUE(handle->IsPlaying());
}
