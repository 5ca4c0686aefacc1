/*
 * Tests a storage node that turns an address into a texture, using downloads the test answers by
 * hand and the file cache in a temporary folder. SetUp loads a panel with one node that keeps no
 * copies and two that share a cache folder, then points all three at the same HeldFetches. A test
 * gives a node an address, ends the request as it likes, and runs frames until the node is no
 * longer busy or the file exists. This shows when a fetch is shared, what is kept, and that no
 * node is left waiting. The last test draws the picture and reads its pixels back.
 */
#include "core/config/ApplicationContext.h"
#include "data/files/CacheManager.h"
#include "data/files/File.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/core/UiSystem.h"
#include "engine/ui/draw/UiRenderer.h"
#include "engine/ui/graphics/RawImage.h"
#include "support/HeadlessDevice.h"
#include "support/TempFolder.h"
#include "ui/binding/BindingFixture.h"
#include "ui/binding/media/UiDataStorageNodeImageUrl.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>

namespace BindingTest {

using Torvane::CacheManager;
using Torvane::HttpResponse;
using Torvane::Ui::UiDataStorageNodeImageUrl;

namespace {

/// Each request waits until the test answers it.
class HeldFetches final : public CacheManager::IDownloader {
public:
    // Shared between the request list and the handle given out, so a test can still look at a
    // request after the asker has dropped its handle.
    struct Request {
        std::string url;
        Torvane::DefaultAsynchronousOperationOf<HttpResponse> receiver;
        bool cancelled = false;
    };
    class Handle final : public Torvane::IHandle {
    public:
        explicit Handle(std::shared_ptr<Request> request) : request(std::move(request)) {}
        // Only the first call cancels and tells the receiver; later calls return false. The
        // request stays in the list, so counts and indexes do not shift.
        bool Cancel() override {
            if (request->cancelled)
                return false;
            // Set before the receiver is told, so a Cancel made from inside OnCancel returns false
            // instead of running again.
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
        requests.push_back(std::make_shared<Request>(Request{url, std::move(receiver)}));
        return std::make_shared<Handle>(requests.back());
    }
    // Any status arrives as a completed transfer, even 404, so judging the status is left to the
    // receiver. An index without a request throws.
    void Answer(std::size_t index, long status, Torvane::Bytes body) {
        requests.at(index)->receiver.OnComplete(HttpResponse{status, std::move(body)});
    }
    /// The transfer got no reply at all.
    void Fail(std::size_t index) {
        requests.at(index)->receiver.OnFailed(Torvane::LogError("Download", "no connection"));
    }
    // Ends the request through OnException, a separate path from the OnFailed that Fail uses.
    void Throw(std::size_t index) {
        requests.at(index)->receiver.OnException(std::make_exception_ptr(std::runtime_error("broken")));
    }
    std::vector<std::shared_ptr<Request>> requests;
};

} // namespace

class ImageUrl : public BindingFixture {
protected:
    void SetUp() override {
        Write("panels/pictures.yaml",
              "nodes:\n"
              "  Plain: UiDataStorageNodeImageUrl\n"
              "  Kept: { class: UiDataStorageNodeImageUrl, cacheFolder: pictures }\n"
              "  AlsoKept: { class: UiDataStorageNodeImageUrl, cacheFolder: pictures }\n"
              "objects:\n"
              "  - name: Picture\n"
              "    components: { RectTransform: {}, RawImage: {}, UiRawImagePopulator: { imageData: Plain } "
              "}\n");
        panel = LoadPanel(StartManager(), "uiscene_pictures");
        for (const char* name : {"Plain", "Kept", "AlsoKept"}) {
            auto* node = panel->FindDataStorageNode<UiDataStorageNodeImageUrl>(name);
            ASSERT_NE(node, nullptr) << name;
            // Set before any address is given, so that each request lands where the test can
            // answer it.
            node->SetDownloader(&fetches);
        }
        // A 3 x 2 picture, as a server would send it.
        Engine::Image image{3, 2, std::vector<std::uint8_t>(3 * 2 * 4, 200)};
        const std::filesystem::path file = data.Path() / "picture.png";
        Engine::SavePng(image, file);
        std::ifstream in(file, std::ios::binary);
        png.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    UiDataStorageNodeImageUrl& Node(const char* name) {
        return *panel->FindDataStorageNode<UiDataStorageNodeImageUrl>(name);
    }
    // Gives 0 both when no value was ever assigned and when the assigned texture is null, so 0
    // means no picture and 3 means the test picture.
    static int Width(const UiDataStorageNodeImageUrl& node) {
        return node.texture.Assigned() && node.texture.Value() ? node.texture.Value()->Width() : 0;
    }
    /// Frames until `done` holds: the cache writes on a worker thread.
    template <typename Condition>
    bool FramesUntil(Condition done) {
        // At most 200 rounds with a sleep of 5 ms, so about a second plus the frames themselves.
        // The condition is asked once more at the end, and a timeout comes back as false.
        for (int i = 0; i < 200 && !done(); ++i) {
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return done();
    }
    [[nodiscard]] bool Cached() const {
        return std::filesystem::exists(CacheManager::GetPath("pictures", url).ToFilesystem());
    }

    // Must be declared before the context, which takes its paths from it. Members are destroyed in
    // reverse order, so the folder also outlasts the context.
    TestSupport::TempFolder data;
    Torvane::ApplicationContext context{Torvane::ApplicationFolders{data.Path(), data.Path(), {}, {}}};
    HeldFetches fetches;
    std::shared_ptr<Torvane::Ui::UiManager::Panel> panel;
    Torvane::Bytes png;
    const std::string url = "https://pictures.example/badge.png";
};

TEST_F(ImageUrl, TheSameAddressTwiceIsFetchedOnceAndItsPictureShows) {
    Node("Plain").Url(url);
    Node("Plain").Url(url);
    ASSERT_EQ(fetches.requests.size(), 1u);
    fetches.Answer(0, 200, png);
    // Checked without running a frame: the node has its texture as soon as the answer is
    // delivered. The raw image is looked at only after a frame.
    EXPECT_EQ(Width(Node("Plain")), 3);
    Frame();
    const Engine::SceneObject& picture =
        panel->Scene().RootSceneObjectList().front()->GetTransform().Find("Picture")->GetSceneObject();
    EXPECT_EQ(picture.GetComponent<Engine::RawImage>()->Texture(), Node("Plain").texture.Value())
        << "on the screen";
    EXPECT_FALSE(Cached()) << "no folder, no copy";
}

TEST_F(ImageUrl, AKeptPictureIsWrittenOnceAndThenReadFromItsFile) {
    Node("Kept").Url(url);
    ASSERT_EQ(fetches.requests.size(), 1u);
    fetches.Answer(0, 200, png);
    // Waits for the file as well as the node; otherwise the second node might ask while the first
    // is still writing and the test would not show a plain read from the cache.
    EXPECT_TRUE(FramesUntil([&] { return !Node("Kept").Busy() && Cached(); }));
    Node("AlsoKept").Url(url);
    EXPECT_TRUE(FramesUntil([&] { return !Node("AlsoKept").Busy(); }));
    EXPECT_EQ(fetches.requests.size(), 1u) << "read from the file";
    EXPECT_EQ(Width(Node("AlsoKept")), 3);
}

TEST_F(ImageUrl, ASecondAskerWaitsForTheFirstAndFindsTheFileWritten) {
    Node("Kept").Url(url);
    // Asked while the first request is still unanswered. Both nodes have the same folder and
    // address, hence the same cache path, and so no second request may start.
    Node("AlsoKept").Url(url);
    EXPECT_TRUE(Node("AlsoKept").Busy());
    ASSERT_EQ(fetches.requests.size(), 1u);
    fetches.Answer(0, 200, png);
    EXPECT_TRUE(FramesUntil([&] { return !Node("AlsoKept").Busy(); }));
    EXPECT_EQ(fetches.requests.size(), 1u);
    EXPECT_EQ(Width(Node("Kept")), 3);
    EXPECT_EQ(Width(Node("AlsoKept")), 3);
    EXPECT_FALSE(Node("AlsoKept").Busy());
}

TEST_F(ImageUrl, WhatIsNoPictureIsNeitherShownNorKept) {
    // Each reply has one fault only: the 404 carries a valid picture, so just its status can rule
    // it out, and the 200 carries three bytes that are no picture, so just its content can.
    const std::pair<long, Torvane::Bytes> replies[] = {{404, png}, {200, {'n', 'o', 't'}}};
    for (const auto& [status, body] : replies) {
        // Clears the address first, because giving a node the address it already has starts no new
        // fetch.
        Node("Kept").Unset();
        Node("Kept").Url(url);
        fetches.Answer(fetches.requests.size() - 1, status, body);
        Frames(2);
        EXPECT_EQ(Width(Node("Kept")), 0) << status;
        EXPECT_FALSE(Cached()) << status;
        EXPECT_FALSE(Node("Kept").Busy()) << status;
    }
}

TEST_F(ImageUrl, ATransferThatFailsOrThrowsShowsNothingAndKeepsNothing) {
    const std::pair<const char*, void (HeldFetches::*)(std::size_t)> endings[] = {
        {"failed", &HeldFetches::Fail}, {"threw", &HeldFetches::Throw}};
    for (const auto& [ending, end] : endings) {
        Node("Kept").Unset();
        Node("Kept").Url(url);
        // Makes sure a transfer is under way, so that the later check for not being busy shows
        // that the ending cleared it.
        ASSERT_TRUE(Node("Kept").Busy()) << ending;
        (fetches.*end)(fetches.requests.size() - 1);
        Frames(2);
        EXPECT_EQ(Width(Node("Kept")), 0) << ending;
        EXPECT_FALSE(Cached()) << ending;
        EXPECT_FALSE(Node("Kept").Busy()) << ending;
    }
    // Nothing is left waiting on the failed address: the next asker fetches it afresh and shows it.
    Node("AlsoKept").Url(url);
    // Two requests came from the loop, so the fresh one is the third and has index 2.
    ASSERT_TRUE(FramesUntil([&] { return fetches.requests.size() == 3; }));
    fetches.Answer(2, 200, png);
    EXPECT_TRUE(FramesUntil([&] { return !Node("AlsoKept").Busy(); }));
    EXPECT_EQ(Width(Node("AlsoKept")), 3);
}

TEST_F(ImageUrl, ADamagedKeptCopyIsDroppedAndFetchedAgain) {
    const std::filesystem::path kept = CacheManager::GetPath("pictures", url).ToFilesystem();
    std::filesystem::create_directories(kept.parent_path());
    // Twenty bytes hold the eight-byte PNG signature and part of the first chunk, up to the width
    // but not the height. The file starts like a picture but cannot be decoded.
    Torvane::File::WriteAllBytes(CacheManager::GetPath("pictures", url),
                                 Torvane::Bytes(png.begin(), png.begin() + 20));
    Node("Kept").Url(url);
    ASSERT_TRUE(FramesUntil([&] { return !fetches.requests.empty(); })) << "the cut-off copy is no picture";
    EXPECT_EQ(fetches.requests[0]->url, url);
    // Has to be checked before the answer, since the answer leads to a new copy at the same path.
    EXPECT_FALSE(Cached()) << "the damaged copy is gone";
    fetches.Answer(0, 200, png);
    EXPECT_EQ(Width(Node("Kept")), 3);
    ASSERT_TRUE(FramesUntil([&] { return !Node("Kept").Busy() && Cached(); }));
    Node("AlsoKept").Url(url);
    EXPECT_TRUE(FramesUntil([&] { return !Node("AlsoKept").Busy(); }));
    EXPECT_EQ(fetches.requests.size(), 1u) << "the fresh copy is read from its file";
    EXPECT_EQ(Width(Node("AlsoKept")), 3);
}

TEST_F(ImageUrl, UnsetCancelsTheTransferAndLetsGoOfThePath) {
    Node("Kept").Url(url);
    Node("Kept").Unset();
    ASSERT_EQ(fetches.requests.size(), 1u);
    EXPECT_TRUE(fetches.requests[0]->cancelled);
    EXPECT_FALSE(Node("Kept").Busy());
    // The cancelled request stays in the list, so a count of two means that this node started a
    // transfer of its own.
    Node("AlsoKept").Url(url);
    EXPECT_EQ(fetches.requests.size(), 2u) << "the path was let go, or this would wait for ever";
}

} // namespace BindingTest

namespace BindingTest {

// The fetched picture is what the player sees: drawn over the screen where its raw image stands.
TEST_F(ImageUrl, AFetchedPictureIsDrawnWhereItsImageStands) {
    const std::unique_ptr<Engine::GraphicsDevice> device = TestSupport::HeadlessDevice(200, 200);
    if (!device)
        GTEST_SKIP() << "this machine cannot draw";
    Engine::Image red{8, 8, std::vector<std::uint8_t>(8 * 8 * 4, 0)};
    // The pixels start as zeros, so setting the first and last of each four bytes gives opaque
    // red.
    for (std::size_t i = 0; i < red.rgba.size(); i += 4)
        red.rgba[i] = red.rgba[i + 3] = 255;
    const std::filesystem::path file = data.Path() / "red.png";
    Engine::SavePng(red, file);
    std::ifstream in(file, std::ios::binary);
    const Torvane::Bytes redPng{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};

    auto& picture = *panel->Scene().RootSceneObjectList().front()->GetTransform().Find("Picture");
    auto& rect = dynamic_cast<Engine::RectTransform&>(picture);
    // With both anchors at the centre, the size delta is the whole size of the image and not an
    // addition to its parent's.
    rect.SetAnchors(glm::vec2(0.5f), glm::vec2(0.5f));
    rect.SetSizeDelta({1200, 1200}); // canvas units: the panel scales 1080 x 1920 into 200 x 200
    Node("Plain").Url(url);
    fetches.Answer(0, 200, redPng);
    Engine::UiSystem& ui = Engine::UiSystem::Of(app);
    // Set before the frames run, so that the layout done in them is for the device's 200 x 200
    // pixels.
    ui.SetScreenSize(glm::vec2(device->Size()));
    Frames(3);
    Engine::UiRenderer renderer(app, *device);
    device->BeginFrame();
    device->Bind(nullptr);
    device->Clear({0.1f, 0.1f, 0.1f, 1});
    renderer.Draw(ui.BuildDrawLists(), glm::vec2(device->Size()));
    const Engine::Image image = device->ReadPixels();
    // Saves the drawn picture for a person to look at when the variable names a folder; the checks
    // below do not depend on it.
    if (const char* folder = std::getenv("VANTREL_PICTURES"))
        Engine::SavePng(image, std::filesystem::path(folder) / "fetched-picture.png");
    const Engine::Rgba8 centre = image.Pixel(100, 100);
    EXPECT_GT(centre.r, 200);
    EXPECT_LT(centre.g, 40);
    // The clear colour of 0.1 is about 26 out of 255, well under the limit of 60, while the red
    // picture would give a value near 255.
    const Engine::Rgba8 corner = image.Pixel(10, 10);
    EXPECT_LT(corner.r, 60) << "only the image's own rectangle shows the picture";
}

} // namespace BindingTest
