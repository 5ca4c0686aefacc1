/*
 * Exercises a video node, its populator and the engine's player against a downloader that holds
 * requests until a test answers them. A test assigns a clip, a file address or a cache descriptor
 * to the node, runs frames, and then reads the player, the populator and the two counters fed by
 * the node's events. Descriptor tests also look at the cache files and at the held requests, whose
 * index is the order in which they were made. The fixture must put its downloader in place before
 * a descriptor is assigned, otherwise the request would not reach the test.
 */
#include "core/config/ApplicationContext.h"
#include "data/files/File.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"
#include "support/TempFolder.h"
#include "support/TestVideo.h"
#include "ui/binding/BindingFixture.h"
#include "ui/binding/media/UiVideoPlayerBinding.h"

#include <filesystem>

namespace BindingTest {

using Torvane::CacheManager;
using Torvane::CacheUrl;
using Torvane::HttpResponse;
using Torvane::Ui::UiDataStorageNodeVideoPlayer;
using Torvane::Ui::UiVideoPlayerPopulator;

namespace {

// Encodes the clip on the first call and hands out the same bytes afterwards, so the tests share
// one encoding. The result is a const reference: a test that needs to cut or change the bytes must
// copy them first.
const std::vector<std::uint8_t>& Clip() {
    static const std::vector<std::uint8_t> clip = TestSupport::TestVideo::Encode(12); // one second
    return clip;
}

/// Fetches nothing: each request waits until the test answers it.
class HeldDownloader final : public CacheManager::IDownloader {
public:
    struct Request {
        std::string url;
        Torvane::DefaultAsynchronousOperationOf<HttpResponse> receiver;
        bool cancelled = false;
        bool answered = false;
    };
    class Handle final : public Torvane::IHandle {
    public:
        explicit Handle(std::shared_ptr<Request> request) : request(std::move(request)) {}
        // Tells the receiver of the cancellation at most once. A request that is already cancelled
        // or answered returns false and leaves the receiver alone, so it does not get both a reply
        // and a cancellation through this path.
        bool Cancel() override {
            if (request->cancelled || request->answered)
                return false;
            request->cancelled = true;
            request->receiver.OnCancel();
            return true;
        }

    private:
        std::shared_ptr<Request> request;
    };

    std::shared_ptr<Torvane::IHandle>
    Download(const std::string& url,
             Torvane::DefaultAsynchronousOperationOf<HttpResponse> receiver) override {
        // The list and the handle share ownership of the request, so a test can still read its
        // cancelled flag after the populator has dropped the handle.
        requests.push_back(std::make_shared<Request>(Request{url, std::move(receiver)}));
        return std::make_shared<Handle>(requests.back());
    }
    void Answer(std::size_t index, long status, std::vector<std::uint8_t> body) {
        Request& request = *requests.at(index);
        // Answering a cancelled request is a mistake in the test. The assertion leaves only this
        // method, so the test itself goes on after the failure.
        ASSERT_FALSE(request.cancelled);
        // Set before the receiver is called, so a Cancel made from inside the callback finds the
        // request finished and returns false.
        request.answered = true;
        request.receiver.OnComplete(HttpResponse{status, std::move(body)});
    }
    void Fail(std::size_t index) {
        Request& request = *requests.at(index);
        request.answered = true;
        request.receiver.OnFailed(Torvane::LogError("test", "no connection"));
    }

    std::vector<std::shared_ptr<Request>> requests;
};

} // namespace

class VideoBinding : public BindingFixture {
protected:
    void SetUp() override {
        Write("panels/video.yaml", "nodes:\n"
                                   "  Video: UiDataStorageNodeVideoPlayer\n"
                                   "objects:\n"
                                   "  - name: Screen\n"
                                   "    components:\n"
                                   "      RectTransform: {}\n"
                                   "      RawImage: {}\n"
                                   "      VideoPlayer: {}\n"
                                   "      UiVideoPlayerPopulator: { videoPlayerData: Video }\n");
        panel = LoadPanel(StartManager(), "uiscene_video");
        node = panel->FindDataStorageNode<UiDataStorageNodeVideoPlayer>("Video");
        Engine::SceneObject& screen =
            panel->Scene().RootSceneObjectList().front()->GetTransform().Find("Screen")->GetSceneObject();
        player = screen.GetComponent<Engine::VideoPlayer>();
        populator = screen.GetComponent<UiVideoPlayerPopulator>();
        populator->SetDownloader(&downloader);
        node->VideoClipIsReady.Subscribe(lifetime.Token(), [this] { ++ready; });
        node->VideoClipHasReachedEnd.Subscribe(lifetime.Token(), [this] { ++ended; });
        Frames(2);
        ASSERT_TRUE(populator->WasSetup());
    }
    // Rounds to whole frames at 60 a second: 1.1 gives 66 and 0.5 gives 30.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }

    TestSupport::TempFolder data;
    // Takes the temporary folder's path, so data must stay declared above it: members are built in
    // order and destroyed in reverse.
    Torvane::ApplicationContext context{Torvane::ApplicationFolders{data.Path(), data.Path(), {}, {}}};
    HeldDownloader downloader;
    std::shared_ptr<Torvane::Ui::UiManager::Panel> panel;
    UiDataStorageNodeVideoPlayer* node = nullptr;
    Engine::VideoPlayer* player = nullptr;
    UiVideoPlayerPopulator* populator = nullptr;
    Engine::Lifetime lifetime;
    int ready = 0;
    int ended = 0;
    const CacheUrl flight{"https://clips.example/flight.ogv"};
};

TEST_F(VideoBinding, AClipPlaysAndTheNodeHearsItIsReadyAndWhenItEnds) {
    node->videoClip.SetValue(Engine::Ref<Engine::VideoClip>(&Engine::VideoClip::Create("Flight", Clip())));
    Frame();
    EXPECT_EQ(ready, 1);
    EXPECT_TRUE(player->IsPlaying());
    Seconds(1.1);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(VideoBinding, AFileAddressPlaysAndAnEmptyOneDoesNotStart) {
    const std::filesystem::path file = data.Path() / "flight.ogv";
    Torvane::File::WriteAllBytes(Torvane::SystemPath(file.string()), Clip());
    node->url.SetValue(file.string());
    Frame();
    EXPECT_EQ(ready, 1);
    node->url.SetValue("");
    Seconds(2);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(ready, 1);
}

TEST_F(VideoBinding, ACachedDescriptorPlaysAtOnceWithoutARequest) {
    std::filesystem::create_directories(flight.Path().ToFilesystem().parent_path());
    Torvane::File::WriteAllBytes(flight.Path(), Clip());
    node->cacheUrl.SetValue(flight);
    Frame();
    EXPECT_EQ(ready, 1);
    EXPECT_TRUE(downloader.requests.empty());
}

TEST_F(VideoBinding, ADescriptorIsDownloadedIntoTheCacheThenPlays) {
    node->cacheUrl.SetValue(flight);
    // No frame has run yet: the request is made within SetValue itself.
    ASSERT_EQ(downloader.requests.size(), 1u);
    EXPECT_EQ(downloader.requests[0]->url, flight.Url());
    EXPECT_TRUE(populator->Downloading());
    Frames(3);
    EXPECT_EQ(ready, 0) << "nothing plays before the file is there";
    downloader.Answer(0, 200, Clip());
    // The file is in the cache as soon as the reply has been delivered, but the node reports ready
    // a frame later.
    EXPECT_FALSE(populator->Downloading());
    EXPECT_TRUE(flight.Complete());
    EXPECT_FALSE(flight.Incomplete());
    Frame();
    EXPECT_EQ(ready, 1);

    node->cacheUrl.SetValue(CacheUrl());
    EXPECT_FALSE(player->IsPlaying()) << "an empty descriptor stops the player";
}

TEST_F(VideoBinding, AFailedOrRefusedDownloadPlaysNothingAndWritesNothing) {
    for (const bool refused : {true, false}) {
        node->cacheUrl.SetValue(CacheUrl());
        node->cacheUrl.SetValue(flight);
        // The newest request belongs to this round: index 0 for the refused one, 1 for the failed
        // one. Had none been made, the index would wrap round and at() would throw.
        const std::size_t last = downloader.requests.size() - 1;
        if (refused)
            downloader.Answer(last, 404, {'n', 'o'});
        else
            downloader.Fail(last);
        Seconds(0.5);
        EXPECT_FALSE(populator->Downloading()) << refused;
        EXPECT_EQ(ready, 0) << refused;
        EXPECT_FALSE(flight.Complete()) << refused;
    }
}

TEST_F(VideoBinding, ADownloadThatIsNoClipIsNeverKept) {
    // An eighth of the clip begins like the real thing but breaks off. With the text and the empty
    // body it makes three replies of status 200, so the status alone cannot tell them from a good
    // one.
    std::vector<std::uint8_t> cut = Clip();
    cut.resize(cut.size() / 8);
    const std::vector<std::uint8_t> replies[] = {{'<', 'h', 't', 'm', 'l', '>'}, {}, cut};
    for (const auto& body : replies) {
        node->cacheUrl.SetValue(CacheUrl());
        node->cacheUrl.SetValue(flight);
        downloader.Answer(downloader.requests.size() - 1, 200, body);
        Seconds(0.5);
        EXPECT_FALSE(populator->Downloading()) << body.size();
        EXPECT_EQ(ready, 0) << body.size();
        EXPECT_FALSE(flight.Complete()) << body.size();
        EXPECT_FALSE(std::filesystem::exists(flight.DownloadPath().ToFilesystem())) << body.size();
    }
    node->cacheUrl.SetValue(CacheUrl());
    node->cacheUrl.SetValue(flight);
    EXPECT_EQ(downloader.requests.size(), 4u) << "nothing kept, so it is fetched again";
    downloader.Answer(3, 200, Clip());
    Frame();
    EXPECT_EQ(ready, 1);
    EXPECT_TRUE(flight.Complete());
}

TEST_F(VideoBinding, ANewValueAbortsTheRunningDownload) {
    node->cacheUrl.SetValue(flight);
    const CacheUrl other("https://clips.example/other.ogv");
    node->cacheUrl.SetValue(other);
    ASSERT_EQ(downloader.requests.size(), 2u);
    EXPECT_TRUE(downloader.requests[0]->cancelled);
    downloader.Answer(1, 200, Clip());
    Frame();
    EXPECT_EQ(ready, 1);
    EXPECT_TRUE(other.Complete());
    EXPECT_FALSE(flight.Complete());

    // This third request is left open so that the clip assigned next has a running download to
    // abort.
    node->cacheUrl.SetValue(CacheUrl("https://clips.example/third.ogv"));
    node->videoClip.SetValue(Engine::Ref<Engine::VideoClip>(&Engine::VideoClip::Create("Flight", Clip())));
    EXPECT_TRUE(downloader.requests[2]->cancelled) << "any video value aborts it";
    EXPECT_FALSE(populator->Downloading());
}

} // namespace BindingTest
