/*
 * Tests asset bundles from end to end: a local HTTP server hands out bundles built in memory, and
 * the manager downloads, checks, caches and unpacks them and answers asset loads. The fixture
 * starts the managers and points them at the server, and the server can be told to break, mend or
 * hold back a bundle. Loads and downloads finish only while frames run, so the tests start work,
 * step until a condition holds and then compare the recorded events. The later tests drive the
 * downloader and the archive format directly, without the manager's loading in between.
 */
#include "../DataTestInitialiser.h"
#include "core/assets/AssetManager.h"
#include "core/config/ApplicationConfiguration.h"
#include "core/config/ApplicationContext.h"
#include "core/scenes/SceneManager.h"
#include "data/bundles/AssetBundleManager.h"
#include "data/crypto/Md5.h"
#include "data/files/HttpDownloader.h"
#include "support/LocalHttpServer.h"

#include <algorithm>
#include <fstream>
#include <mutex>
#include <zlib.h>

namespace Torvane::AssetManagement {
namespace {

using Server = TestSupport::LocalHttpServer;

Bytes Text(const std::string& text) { return {text.begin(), text.end()}; }

// Writes the digest as lower-case hex, high half of each byte first: 0x4f gives "4" and then "f".
// The manifest carries the hashes in this form, and the cache uses it in its file names.
std::string Md5Hex(const Bytes& bytes) {
    std::string hex;
    for (const std::uint8_t byte : Md5::Digest({reinterpret_cast<const char*>(bytes.data()), bytes.size()})) {
        static constexpr char Digits[] = "0123456789abcdef";
        hex += Digits[byte >> 4];
        hex += Digits[byte & 15];
    }
    return hex;
}

/// A server of four bundles: the manifest (named after the platform), the mapping, "base" with the
/// crate, which needs "shared" with the barrel.
class BundleServer {
public:
    // The order of building matters: the manifest holds the hashes of the other bundles, so it
    // comes after them, and the CRC is taken from the finished manifest bundle. A change to a
    // bundle's content has to happen before its hash is written.
    BundleServer() {
        bundles["base"] =
            AssetBundle::Write({{"Crate.yaml", Text("class: ApplicationConfiguration\nbranch: crate\n")}});
        bundles["shared"] =
            AssetBundle::Write({{"Barrel.yaml", Text("class: ApplicationConfiguration\nbranch: barrel\n")}});
        AssetBundleMapping mapping;
        // Maps an asset name to its bundle and file extension: "Crate" is the file Crate.yaml in
        // "base".
        mapping.assetBundleMapping = {{"Crate", {"base", "yaml"}}, {"Barrel", {"shared", "yaml"}}};
        bundles["assetbundle_mapping"] =
            AssetBundle::Write({{"data_assetbundle_mapping.json", Text(mapping.ToJson())}});
        std::string manifest = R"({"bundles": {)";
        // Builds the JSON by hand. The first name gets no comma before it, and only "base" gets a
        // dependency list, so its entry reads "base": {"hash": "...", "dependencies": ["shared"]}.
        for (const char* name : {"assetbundle_mapping", "base", "shared"})
            manifest += std::string(name == std::string("assetbundle_mapping") ? "" : ", ") + "\"" + name +
                        R"(": {"hash": ")" + Md5Hex(bundles[name]) + "\"" +
                        (name == std::string("base") ? R"(, "dependencies": ["shared"])" : "") + "}";
        manifest += "}}";
        // The name has to agree with CurrentPlatformName in the AppConfig.yaml that the fixture
        // writes.
        bundles["Linux"] = AssetBundle::Write({{"AssetBundleManifest.json", Text(manifest)}});
        // No manifest entry can vouch for the manifest itself, so its checksum is given to Setup
        // separately.
        crc = static_cast<std::uint32_t>(
            crc32(0, bundles["Linux"].data(), static_cast<uInt>(bundles["Linux"].size())));
    }
    void Answer(int socket, const Server::Request& request) {
        std::lock_guard guard(lock);
        // Drops the leading slash: "/base" becomes "base".
        const std::string name = request.target.substr(1);
        // Counted before the reply is chosen, so broken and unknown bundles count as requests too.
        // The retry tests depend on this.
        ++requests[name];
        const auto found = bundles.find(name);
        if (found == bundles.end() || broken.contains(name)) {
            // A broken bundle is sent with status 200 and the wrong content, so the transfer
            // itself succeeds and only the check of the content can reject it. A name that was
            // never added gets a 404.
            Server::Send(socket, broken.contains(name) ? Server::Reply("200 OK", "VBUNDLE1\nnot the bundle")
                                                       : Server::Reply("404 Not Found", ""));
            return;
        }
        Server::Send(socket,
                     Server::Reply("200 OK", std::string(found->second.begin(), found->second.end())));
    }
    int Requests(const std::string& name) {
        std::lock_guard guard(lock);
        // A name nobody has asked for yet counts as 0, since the map creates the entry.
        return requests[name];
    }
    void Break(const std::string& name) {
        std::lock_guard guard(lock);
        broken.insert(name);
    }
    void Mend(const std::string& name) {
        std::lock_guard guard(lock);
        broken.erase(name);
    }
    /// The bundle's reply waits until the server is released.
    void SlowDown(const std::string& name) {
        // This only marks the name. The waiting is done by the fixture's server callback before it
        // calls Answer.
        std::lock_guard guard(lock);
        slow.insert(name);
    }
    // Returns with the lock released, so a reply that is being held does not block Requests, Break
    // or Mend.
    bool Slow(const std::string& name) {
        std::lock_guard guard(lock);
        return slow.contains(name);
    }

    // Open to the tests, which take hashes from it and add bundles of their own.
    std::map<std::string, Bytes> bundles;
    std::uint32_t crc = 0;

private:
    std::mutex lock;
    std::map<std::string, int> requests;
    std::set<std::string> broken;
    std::set<std::string> slow;
};

/// The default downloader, keeping the handle of each bundle's download where the test can reach it.
class RecordingDownloader final : public AssetBundleManager::IDownloader {
public:
    using Handles = std::map<std::string, std::shared_ptr<IHandle>>;
    RecordingDownloader(HttpDownloader& http, const std::filesystem::path& cache,
                        std::shared_ptr<Handles> handles)
        : inner(http, cache), handles(std::move(handles)) {}
    [[nodiscard]] bool Ready() const override { return inner.Ready(); }
    std::shared_ptr<IHandle> Download(const std::string& baseUrl, const std::string& name,
                                      const std::string& hash,
                                      AssetBundleManager::BundleOperation operation) override {
        // The right side is evaluated first, so a download that throws leaves no entry. The
        // manager and the test get the same handle, and a later download of the same name replaces
        // the one kept here.
        return (*handles)[name] = inner.Download(baseUrl, name, hash, std::move(operation));
    }
    std::shared_ptr<IHandle> Download(const std::string& baseUrl, const std::string& name, std::uint32_t crc,
                                      AssetBundleManager::BundleOperation operation) override {
        return (*handles)[name] = inner.Download(baseUrl, name, crc, std::move(operation));
    }
    // Has to be passed on: a bundle found in the cache is delivered from the inner downloader's
    // Update, not from Download.
    void Update() override { inner.Update(); }

private:
    AssetBundleManager::DefaultDownloader inner;
    std::shared_ptr<Handles> handles;
};

// Holds one line for each load that has ended, in the order of ending. The callbacks made by Note
// refer to it, so it must outlive the loads.
struct Outcome {
    std::vector<std::string> events;
};

// Hooks every way a load can end: success, failure, exception and cancellation. The number of
// events is therefore the number of finished loads, and an answer given twice shows up as an extra
// line.
AssetBundleManager::ObjectOperation Note(Outcome& outcome, const std::string& who) {
    AssetBundleManager::ObjectOperation operation([&outcome, who](Engine::Object* object) {
        // The cast relies on the caller having asked for ApplicationConfiguration. The branch
        // text, "crate" or "barrel", tells which asset arrived.
        outcome.events.push_back(who + " got " + static_cast<ApplicationConfiguration*>(object)->branch);
    });
    operation.failedAction.Add([&outcome, who](const IError&) { outcome.events.push_back(who + " failed"); });
    operation.exceptionAction.Add(
        [&outcome, who](std::exception_ptr) { outcome.events.push_back(who + " exception"); });
    operation.cancelAction.Add([&outcome, who] { outcome.events.push_back(who + " cancelled"); });
    return operation;
}

// Keeps the recovery function instead of calling it, so the test decides when the download is
// tried again.
class Handler final : public BaseManager::IErrorHandler {
public:
    void OnError(BaseManager&, const std::string& message, std::function<void()> recovery) override {
        messages.push_back(message);
        recover = std::move(recovery);
    }
    std::vector<std::string> messages;
    std::function<void()> recover;
};

class AssetBundleTest : public DataTest::ManagerTest {
protected:
    // The configuration file has to exist before Start runs the frames in which the managers come
    // up. UseContent replaces the folder chosen by the base fixture, which keeps the content apart
    // from the cache under "persistent".
    AssetBundleTest() {
        std::filesystem::create_directories(folder.Path() / "content/configuration");
        std::ofstream(folder.Path() / "content/configuration/AppConfig.yaml")
            << "class: ApplicationConfiguration\nCurrentPlatformName: Linux\n";
        app.UseContent(folder.Path() / "content");
        initialiser = &Start([](DataTest::TestInitialiser& i) {
            i.AcquireManager<SceneManager>();
            i.AcquireManager<AssetManager>();
            i.AcquireManager<AssetBundleManager>();
        });
        manager = initialiser->GetManager<AssetBundleManager>();
    }
    // Lies below the persistent folder given to the context. Tests look through it for files that
    // should not have been kept.
    std::filesystem::path Cache() const { return folder.Path() / "persistent/Data/AssetBundles"; }
    // Setup only begins the work; the manager becomes ready over the following frames, once the
    // manifest and the mapping have arrived.
    bool SetUpBundles() {
        manager->Setup(server.Url(), bundles.crc);
        return RunUntil([&] { return manager->Ready(); });
    }
    /// Set up with a downloader that hands the test each bundle's download.
    bool SetUpRecordedBundles() {
        manager->Setup(server.Url(), bundles.crc,
                       std::make_unique<RecordingDownloader>(
                           *manager->GetInitialiser()->GetManager<HttpDownloader>(), Cache(), downloads));
        return RunUntil([&] { return manager->Ready(); });
    }
    /// Frames enough for a released reply to land, were anything still listening for it.
    void RunAWhile() {
        // Measured in real time rather than frames, because a reply travels over a real socket and
        // frames can pass faster than it arrives.
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
        while (std::chrono::steady_clock::now() < end) {
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    std::shared_ptr<RecordingDownloader::Handles> downloads =
        std::make_shared<RecordingDownloader::Handles>();

    ApplicationContext context{ApplicationFolders{folder.Path() / "persistent", folder.Path(), {}, {}}};
    // Declared before the server, whose callback uses it: it is built first and destroyed last.
    BundleServer bundles;
    // Holding comes before Answer, so a held request is not counted until it is released. The wait
    // ends when a test sets server.released.
    Server server{[this](int socket, const Server::Request& request) {
        if (bundles.Slow(request.target.substr(1)))
            server.Hold();
        bundles.Answer(socket, request);
    }};
    DataTest::TestInitialiser* initialiser = nullptr;
    AssetBundleManager* manager = nullptr;
};

TEST_F(AssetBundleTest, AnAssetComesAfterItsBundlesDependencyAndSharedLoadsAnswerInOrder) {
    ASSERT_TRUE(SetUpBundles());
    EXPECT_TRUE(manager->ContainsAsset("Crate"));
    EXPECT_FALSE(manager->ContainsAsset("Chair"));
    // The asset's own bundle comes first, followed by what it depends on.
    EXPECT_EQ(manager->GetAssetBundleDependencies("Crate"), (std::vector<std::string>{"base", "shared"}));
    Outcome outcome;
    manager->LoadAsset("Crate", ApplicationConfiguration::StaticType(), Note(outcome, "first"));
    manager->LoadAsset("Crate", ApplicationConfiguration::StaticType(), Note(outcome, "second"));
    auto third = manager->LoadAsset("Crate", ApplicationConfiguration::StaticType(), Note(outcome, "third"));
    EXPECT_EQ(manager->RequestCount(), 1u) << "one request for the asset";
    Frame();
    for (const char* bundle : {"base", "shared"}) // a quick download may even have landed already
        EXPECT_TRUE(manager->Downloading(bundle) || manager->Loaded(bundle))
            << bundle << ": both start at once";
    // Cancelling one of several loads that share a request affects only that load. Its event comes
    // first as it is cancelled at once, while the others still wait for their bundles; the second
    // call returns false because nothing is left to cancel.
    EXPECT_TRUE(third->Cancel());
    EXPECT_FALSE(third->Cancel());
    ASSERT_TRUE(RunUntil([&] { return outcome.events.size() == 3; }));
    EXPECT_EQ(outcome.events,
              (std::vector<std::string>{"third cancelled", "first got crate", "second got crate"}));
    EXPECT_TRUE(manager->Loaded("shared"));
}

// "Crate" needs "shared" through its own bundle "base", while "Barrel" lies in "shared" itself.
// Cancelling that single download must therefore end all three loads, the indirect ones included.
TEST_F(AssetBundleTest, CancellingABundlesDownloadCancelsEveryLoadWaitingOnIt) {
    bundles.SlowDown("shared");
    ASSERT_TRUE(SetUpRecordedBundles());
    Outcome outcome;
    manager->LoadAsset("Crate", ApplicationConfiguration::StaticType(), Note(outcome, "first"));
    manager->LoadAsset("Crate", ApplicationConfiguration::StaticType(), Note(outcome, "second"));
    manager->LoadAsset("Barrel", ApplicationConfiguration::StaticType(), Note(outcome, "third"));
    // A handle exists only once the download has started, so the test waits for it before reaching
    // into the map.
    ASSERT_TRUE(RunUntil([&] { return downloads->contains("shared") && manager->Downloading("shared"); }));

    EXPECT_TRUE(downloads->at("shared")->Cancel());
    ASSERT_TRUE(RunUntil([&] { return outcome.events.size() == 3; }));
    // Sorted because the order of cancellation between different assets is not part of what is
    // checked.
    std::sort(outcome.events.begin(), outcome.events.end());
    EXPECT_EQ(outcome.events,
              (std::vector<std::string>{"first cancelled", "second cancelled", "third cancelled"}));
    EXPECT_EQ(manager->RequestCount(), 0u);
    EXPECT_FALSE(manager->Downloading("shared"));

    server.released = true; // the held reply now comes, to nobody
    // Gives the late reply time to arrive, so a bundle wrongly accepted or a download wrongly
    // restarted would show below.
    RunAWhile();
    EXPECT_EQ(outcome.events.size(), 3u);
    EXPECT_FALSE(manager->Loaded("shared"));
    EXPECT_FALSE(manager->Downloading("shared")) << "not started again for a load that is gone";
}

TEST_F(AssetBundleTest, ShuttingDownCancelsTheLoadsAndDownloadsInFlight) {
    bundles.SlowDown("base");
    ASSERT_TRUE(SetUpRecordedBundles());
    Outcome outcome;
    manager->LoadAsset("Crate", ApplicationConfiguration::StaticType(), Note(outcome, "first"));
    ASSERT_TRUE(RunUntil([&] { return downloads->contains("base") && manager->Downloading("base"); }));

    // Called directly, with no frame before the checks that follow: cancellation has to be
    // complete when the call returns.
    manager->OnShutdown();
    EXPECT_EQ(outcome.events, std::vector<std::string>{"first cancelled"});
    EXPECT_EQ(manager->RequestCount(), 0u);
    EXPECT_FALSE(manager->Downloading("base"));
    EXPECT_FALSE(downloads->at("base")->Cancel()) << "the download was cancelled already";

    server.released = true;
    RunAWhile();
    EXPECT_EQ(outcome.events, std::vector<std::string>{"first cancelled"});
    EXPECT_FALSE(manager->Loaded("base"));
    // Searches by part of the name, so a leftover temporary file for "base" would be found as well
    // as a finished one.
    for (const auto& file : std::filesystem::recursive_directory_iterator(Cache()))
        EXPECT_EQ(file.path().filename().string().find("base"), std::string::npos) << file.path();
}

TEST_F(AssetBundleTest, TheAssetManagerTakesNamesTheBundlesKnowFromThemAndTheRestFromTheContent) {
    ASSERT_TRUE(SetUpBundles());
    auto& assets = *initialiser->GetManager<AssetManager>();
    std::vector<std::string> got;
    const auto load = [&](const std::string& name) {
        assets.LoadAsset<ApplicationConfiguration>(
            name,
            DefaultAsynchronousOperationOf<ApplicationConfiguration*>([&](ApplicationConfiguration* loaded) {
                // Joining both fields lets one list serve both sources: the bundle's asset sets
                // only the branch and gives "crate", the content file sets only the platform and
                // gives "Linux".
                got.push_back(loaded->branch + loaded->CurrentPlatformName);
            }));
    };
    load("Crate");
    load("configuration/AppConfig");
    ASSERT_TRUE(RunUntil([&] { return got.size() == 2; }));
    // The two sources may answer in either order.
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, (std::vector<std::string>{"Linux", "crate"}));
}

TEST_F(AssetBundleTest, UnknownAssetsFailAndMisuseIsRefused) {
    // Asked before Setup, when there is no mapping to look in, the manager throws instead of
    // answering false.
    EXPECT_THROW((void)manager->ContainsAsset("Crate"), Engine::InvalidOperationError);
    ASSERT_TRUE(SetUpBundles());
    EXPECT_THROW(manager->Setup(server.Url(), 0), Engine::InvalidOperationError);
    Outcome outcome;
    // An unknown name is reported through the load's failure callback and does not throw, unlike
    // the dependency query below.
    manager->LoadAsset("Chair", ApplicationConfiguration::StaticType(), Note(outcome, "chair"));
    ASSERT_TRUE(RunUntil([&] { return !outcome.events.empty(); }));
    EXPECT_EQ(outcome.events, std::vector<std::string>{"chair failed"});
    EXPECT_THROW((void)manager->GetAssetBundleDependencies("Chair"), Engine::InvalidOperationError);
    Handler first;
    Handler second;
    manager->SetDownloadErrorHandler(&first);
    EXPECT_THROW(manager->SetDownloadErrorHandler(&second), Engine::InvalidOperationError);
    // The handlers are locals that die before the manager does, so the pointer has to be taken
    // back.
    manager->SetDownloadErrorHandler(nullptr);
}

TEST_F(AssetBundleTest, ABundleThatDoesNotMatchItsHashIsFetchedAgainAndNeverKept) {
    ASSERT_TRUE(SetUpBundles());
    bundles.Break("shared");
    Outcome outcome;
    manager->LoadAsset("Barrel", ApplicationConfiguration::StaticType(), Note(outcome, "barrel"));
    // The first request is the ordinary one; two more show that the retrying goes on and does not
    // stop after a single second attempt.
    ASSERT_TRUE(RunUntil([&] { return bundles.Requests("shared") >= 3; }))
        << "without a handler it is retried";
    EXPECT_TRUE(outcome.events.empty());
    for (const auto& file : std::filesystem::recursive_directory_iterator(Cache()))
        EXPECT_EQ(file.path().filename().string().find("shared"), std::string::npos) << file.path();
    bundles.Mend("shared");
    // The waiting load is completed by a later retry; the test does not ask for the asset again.
    ASSERT_TRUE(RunUntil([&] { return !outcome.events.empty(); }));
    EXPECT_EQ(outcome.events, std::vector<std::string>{"barrel got barrel"});
}

TEST_F(AssetBundleTest, AnAssetWaitsForItsBundlesDependencyEvenOnceItsOwnBundleIsThere) {
    ASSERT_TRUE(SetUpBundles());
    bundles.Break("shared");
    Outcome outcome;
    manager->LoadAsset("Crate", ApplicationConfiguration::StaticType(), Note(outcome, "crate"));
    ASSERT_TRUE(RunUntil([&] { return manager->Loaded("base"); }));
    // "base" is already loaded here, so these frames give a too early answer every chance to
    // appear.
    for (int frame = 0; frame < 20; ++frame)
        Frame();
    EXPECT_TRUE(outcome.events.empty()) << "nothing comes from a bundle whose dependency is missing";
    bundles.Mend("shared");
    ASSERT_TRUE(RunUntil([&] { return !outcome.events.empty(); }));
    EXPECT_EQ(outcome.events, std::vector<std::string>{"crate got crate"});
    EXPECT_TRUE(manager->Loaded("shared"));
}

TEST_F(AssetBundleTest, AnErrorHandlerIsToldOnceAndDecidesWhenToTryAgain) {
    Handler handler;
    manager->SetDownloadErrorHandler(&handler);
    int notifications = 0;
    // Has no content; its address serves as the key under which the listener is added and later
    // removed.
    struct Listener final : INotificationListener {
    } listener;
    manager->Listen<NotificationDownloadOfAssetBundlesFailed>(
        &listener, [&](const NotificationDownloadOfAssetBundlesFailed&) { ++notifications; });
    // Broken before Setup, so the very first download of the mapping fails and the manager cannot
    // become ready.
    bundles.Break("assetbundle_mapping");
    manager->Setup(server.Url(), bundles.crc);
    ASSERT_TRUE(RunUntil([&] { return !handler.messages.empty(); }));
    // With the handler set, further attempts or repeated messages would turn up during these
    // frames.
    for (int frame = 0; frame < 30; ++frame)
        Frame();
    EXPECT_EQ(handler.messages,
              std::vector<std::string>{"Download of asset bundle failed: assetbundle_mapping"});
    EXPECT_EQ(notifications, 1);
    EXPECT_EQ(bundles.Requests("assetbundle_mapping"), 1) << "not tried again until the handler says so";
    bundles.Mend("assetbundle_mapping");
    handler.recover();
    EXPECT_TRUE(RunUntil([&] { return manager->Ready(); }));
    // The listener and the handler are locals, and the callback refers to a local counter, so both
    // are detached before the test ends.
    manager->StopListener(&listener);
    manager->SetDownloadErrorHandler(nullptr);
}

TEST_F(AssetBundleTest, AKeptBundleIsFoundAgainWithoutTheNetworkButNeverInsideTheCall) {
    // A downloader of the test's own over the manager's HTTP service. Setup is not called here, so
    // the manager makes no bundle requests that would disturb the count.
    AssetBundleManager::DefaultDownloader downloader(*manager->GetInitialiser()->GetManager<HttpDownloader>(),
                                                     Cache());
    const std::string hash = Md5Hex(bundles.bundles["base"]);
    int got = 0;
    const auto fetch = [&] {
        downloader.Download(server.Url(), "base", hash,
                            AssetBundleManager::BundleOperation([&](std::shared_ptr<AssetBundle> bundle) {
                                EXPECT_NE(bundle->File("Crate.yaml"), nullptr);
                                ++got;
                            }));
    };
    fetch();
    // The first download is still in flight, as no frame has run since it began.
    EXPECT_THROW(fetch(), Engine::InvalidOperationError) << "one download per address at a time";
    ASSERT_TRUE(RunUntil([&] { return got == 1; }));
    // The bundle is now in the cache, yet the count stays at 1 until Update delivers it and makes
    // it 2. A caller thus has its handle before its callback runs. The server still counts a
    // single request, so the second copy came from disk.
    fetch();
    EXPECT_EQ(got, 1);
    downloader.Update();
    EXPECT_EQ(got, 2);
    EXPECT_EQ(bundles.Requests("base"), 1);
}

TEST_F(AssetBundleTest, AFailedUnpackOrCacheWriteLeavesNothingHalfDone) {
    AssetBundleManager::DefaultDownloader downloader(*manager->GetInitialiser()->GetManager<HttpDownloader>(),
                                                     Cache());
    // "a" is a file, so "a/b.yaml" cannot be unpacked beside it.
    bundles.bundles["clash"] = AssetBundle::Write({{"a", Text("x")}, {"a/b.yaml", Text("y")}});
    std::vector<std::string> events;
    const auto fetch = [&](const std::string& name) {
        AssetBundleManager::BundleOperation operation(
            [&events, name](const std::shared_ptr<AssetBundle>&) { events.push_back(name + " got"); });
        operation.failedAction.Add([&events, name](const IError&) { events.push_back(name + " failed"); });
        // The hash is computed from the very bytes the server sends, so "clash" passes the check
        // and fails only when it is unpacked.
        downloader.Download(server.Url(), name, Md5Hex(bundles.bundles[name]), std::move(operation));
    };
    fetch("clash");
    ASSERT_TRUE(RunUntil([&] { return !events.empty(); }));
    EXPECT_EQ(events, std::vector<std::string>{"clash failed"});
    for (const auto& file : std::filesystem::recursive_directory_iterator(Cache()))
        EXPECT_EQ(file.path().string().find("clash"), std::string::npos) << file.path();

    // The cache file cannot be written (its temporary name is taken by a folder): the bundle still
    // comes, but nothing is put in place to be read back on the next run.
    const std::filesystem::path kept = Cache() / ("base-" + Md5Hex(bundles.bundles["base"]) + ".bundle");
    // The folder has something in it, so it can be neither opened as a file nor removed as an
    // empty folder.
    std::filesystem::create_directories(std::filesystem::path(kept).concat(".part") / "taken");
    for (int round = 1; round <= 2; ++round) {
        events.clear();
        fetch("base");
        // Nothing else drives this downloader. If the first round had kept a file, this call would
        // deliver it in the second round and the request count would stay at 1 instead of reaching
        // 2.
        downloader.Update();
        ASSERT_TRUE(RunUntil([&] { return !events.empty(); })) << round;
        EXPECT_EQ(events, std::vector<std::string>{"base got"}) << round;
        EXPECT_FALSE(std::filesystem::exists(kept)) << round;
        EXPECT_EQ(bundles.Requests("base"), round) << "fetched again, as nothing was kept";
    }
}

TEST(AssetBundleArchiveTest, NamesThatCouldLeaveTheirFolderOrCutShortArchivesAreRefused) {
    const Bytes good = AssetBundle::Write({{"a/b.yaml", Text("x")}});
    EXPECT_EQ(AssetBundle::Parse(good).front().first, "a/b.yaml");
    // The names cover climbing out with "..", an absolute path, an empty part between slashes, a
    // backslash, an empty name and a "." part. "a/../../b" starts inside the folder and still ends
    // outside it.
    for (const std::string name :
         {"../escape.yaml", "/etc/passwd", "a/../../b", "a//b", "back\\slash", "", "a/./b"})
        EXPECT_THROW((void)AssetBundle::Parse(AssetBundle::Write({{name, Text("x")}})), Engine::FormatError)
            << name;
    Bytes cut = good;
    // A single missing byte at the end is enough for the archive to be refused.
    cut.pop_back();
    EXPECT_THROW((void)AssetBundle::Parse(cut), Engine::FormatError);
    EXPECT_THROW((void)AssetBundle::Parse(Text("PK\3\4")), Engine::FormatError);
    // Keys and values are separate lists paired by position, so two keys with one value cannot be
    // matched up.
    EXPECT_THROW(
        (void)AssetBundleMapping::FromJson(R"({"keyList": ["a", "b"], "valueList": [{"bundleName": "x"}]})"),
        Engine::FormatError);
    // The lists have equal length here, but the key "a" would name two bundles; this is refused
    // rather than letting one of them win.
    EXPECT_THROW((void)AssetBundleMapping::FromJson(
                     R"({"keyList": ["a", "a"], "valueList": [{"bundleName": "x"}, {"bundleName": "y"}]})"),
                 Engine::FormatError);
}

} // namespace
} // namespace Torvane::AssetManagement
