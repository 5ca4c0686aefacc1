/*
 * Builds a small game installation in a temporary folder and runs it as a device would. The
 * constructor copies the HUD's content and writes the economy beside it; each launch then creates
 * a fresh store, app and context over the same folder and clock, so what was stored and the time
 * that passed carry over. Frames move the clock and the app together, and ending a run drops all
 * objects of that launch. Errors the app records along the way become test failures.
 */
#include "idle/support/IdleManagerFixture.h"

#include "core/managers/AssetPhase.h"
#include "engine/app/SharedClock.h"
#include "engine/content/Resources.h"
#include "engine/object/SceneObject.h"
#include "engine/types/Register.h"
#include "platform/social/SocialNetwork.h"

#include <filesystem>
#include <fstream>
#include <utility>

VANTREL_REGISTER(IdleTest::TestIdleGameManager)
VANTREL_REGISTER(IdleTest::TestIdleInitialiser)

namespace IdleTest {

IdleManagerFixture::IdleManagerFixture() {
    // The HUD's own panel, with what it draws and plays, beside the fixture's small economy: the
    // manager loads it in the asset phase.
    const std::filesystem::path source = std::filesystem::path(VANTREL_SOURCE_DIR) / "content";
    // The entries are folders and single files alike, so only the parent is created first and the
    // copy makes the rest.
    for (const char* each :
         {"panels", "sprites", "Animation", "animations", "models", "templates/hud", "texts",
          "data_template_localisation.yaml", "data_game_localisation.yaml", "configuration"}) {
        const std::filesystem::path target = folder.Path() / "content" / each;
        std::filesystem::create_directories(target.parent_path());
        std::filesystem::copy(source / each, target,
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
    }
    // Runs after the copy, so the fixture's own files win wherever a path is in both.
    WriteContent();
}

IdleManagerFixture::~IdleManagerFixture() {
    // Lets a test end with its game still running; after `Kill` or `Quit` there is no app left to
    // close.
    if (app)
        Quit();
}

void IdleManagerFixture::Write(const std::string& relative, const std::string& text) const {
    const std::filesystem::path path = folder.Path() / "content" / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

void IdleManagerFixture::WriteContent() {
    // Short cycles and a 60 s threshold keep the sums small: 20 s cycles at 5 a product. The
    // constants in the fixture's class repeat some of these numbers and have to change with them.
    Write("tables/Globals.csv",
          "cycleTime,minimumOfflineTime,maximumOfflineTime,offlineAdvertMultiplier,entryValue\n"
          "20,60,7200,2,2\n");
    Write("tables/Worlds.csv", "world,id,initialCurrency,initialHardCurrency\nBase,base,100,20\n");
    Write("tables/AreasModifier.csv",
          "areaId,cost,productCurve,productValueMultiplier\nArea_Simulator,0,Product,1\n");
    Write("tables/Product.csv", "cost,display,value\n0,1,5\n10,2,6\n");
    Write("tables/PremiumProductMultiplier.csv", "cost,display,productMultiplier\n0,1,1\n");
    WriteIdleData();
    Write("templates/IdleData.yaml", "components:\n  MetaDataStorage: { asset: data/idle }\n");
    Write("scenes/IdleAssets.yaml", "objects:\n  - name: Assets\n  - name: Menus\n    components:\n"
                                    "      GameMenuController: {}\n  - name: Camera\n    components:\n"
                                    "      ViewCamera: {}\n");
    Write("data/experiments.yaml", "class: IdleTemplateInitialiserData\n"
                                   "defaultMetaData: IdleData\n");
}

void IdleManagerFixture::WriteIdleData() {
    const std::vector<std::pair<std::string, std::string>> base = {
        {"MetaDataStorageIdleGlobals", "Globals"},
        {"MetaDataStorageIdleWorld", "Worlds"},
        {"MetaDataStorageIdleAreasModifier", "AreasModifier"},
        {"MetaDataStorageIdleProduct", "Product"},
        {"MetaDataStorageIdlePremiumProductMultiplier", "PremiumProductMultiplier"}};
    std::string text = "class: MetaDataStorageIdleAsset\nsheets:\n";
    for (const auto& [rowClass, table] : base)
        if (!extraSheets.contains(rowClass))
            text += "  " + rowClass + ": tables/" + table + "\n";
    for (const auto& [rowClass, csv] : extraSheets) {
        Write("tables/" + rowClass + ".csv", csv);
        text += "  " + rowClass + ": tables/" + rowClass + "\n";
    }
    Write("data/idle.yaml", text);
}

void IdleManagerFixture::AddSheet(const std::string& rowClass, const std::string& csv) {
    extraSheets[rowClass] = csv;
    // The list is written anew on each call, so sheets may be added in any order before the
    // launch.
    WriteIdleData();
}

void TestIdleGameManager::SetupScene(Torvane::IScene* scene) {
    if (scene)
        LoadObjectsFromScene(scene->RootSceneObjectList());
    IdleTemplateGameManager::SetupScene(scene);
}

bool TestIdleGameManager::IsAdvertCapped(AdType adType, const std::string& placement,
                                         std::function<void()> onUncapped) {
    const auto capped = cappedPlacements.find(placement);
    if (capped == cappedPlacements.end())
        return IdleTemplateGameManager::IsAdvertCapped(adType, placement, std::move(onUncapped));
    // Asking without an action leaves the one kept earlier in place, so a plain query doesn't lose
    // what should run when the cap lifts.
    if (onUncapped)
        capped->second = std::move(onUncapped);
    return true;
}

bool TestIdleGameManager::ShowVideoReward(Template::AdvertServedReason reason,
                                          std::function<void()> onComplete, std::function<void()> onCancelled,
                                          std::function<void()> onFailed, const std::string& placement) {
    // Holding comes before `videoCompletes`: with both set, the video waits for `EndVideo`.
    if (holdVideos) {
        // A non-empty `onComplete` is what marks a video as playing, so a missing one is replaced
        // by an action that does nothing.
        heldVideo = {onComplete ? std::move(onComplete) : [] {}, std::move(onCancelled), std::move(onFailed)};
        return true;
    }
    if (!videoCompletes)
        return IdleTemplateGameManager::ShowVideoReward(reason, std::move(onComplete), std::move(onCancelled),
                                                        std::move(onFailed), placement);
    if (onComplete)
        onComplete();
    return true;
}

bool TestIdleGameManager::EndVideo(VideoEnd end) {
    // The video is cleared before its callback runs, so a callback may show another one and have
    // it held. It also means the same video can't be ended twice.
    HeldVideo video = std::exchange(heldVideo, {});
    if (!video.onComplete)
        return false;
    const std::function<void()>& ending = end == VideoEnd::Complete ? video.onComplete
                                          : end == VideoEnd::Cancel ? video.onCancelled
                                                                    : video.onFailed;
    // The video has ended even if nobody listens for this ending, hence true either way.
    if (ending)
        ending();
    return true;
}

TestIdleGameManager& IdleManagerFixture::Launch(bool pauseAtStart) {
    store = std::make_shared<Platform::PreferenceStore>(files, folder.Path());
    app = std::make_unique<Engine::Application>(std::make_unique<Engine::SharedClock>(clock));
    context = std::make_unique<Torvane::ApplicationContext>(Torvane::ApplicationFolders{
        folder.Path(), folder.Path() / "content", folder.Path() / "content", folder.Path() / "cache"});
    // Services are set before the initialiser is added, so its start-up finds them.
    // `installServices` comes after the fixture's own.
    app->GetServices().Set(store);
    app->GetServices().Set<Platform::ISocialNetwork>(std::make_shared<Platform::LocalSocialNetwork>(*app));
    if (installServices)
        installServices(app->GetServices());
    app->UseContent(folder.Path() / "content");
    auto& initialiser = Engine::SceneObject::Create("Initialiser").AddComponent<TestIdleInitialiser>();
    initialiser.SetAssetSceneName("IdleAssets");
    initialiser.SetEmbeddedData(
        app->GetResources().Load<Template::IdleTemplateInitialiserData>("data/experiments"));
    manager = nullptr;
    bool pausedOnce = false;
    // At most 120 frames, 2 s of game time, so a start that stalls is reported below instead of
    // looping forever.
    for (int frame = 0; frame < 120; ++frame) {
        // Decided before the frame from the manager found after the previous one: the pause falls
        // in the gap where the manager exists but hasn't returned from offline. The game stays
        // paused for exactly one frame, and only once.
        const bool pauseNow = pauseAtStart && !pausedOnce && manager && !manager->OnlineAtLaunch();
        if (pauseNow)
            app->SetPaused(true);
        Frames(1);
        if (pauseNow) {
            app->SetPaused(false);
            pausedOnce = true;
        }
        manager = initialiser.GetManager<TestIdleGameManager>();
        if (manager && manager->OnlineAtLaunch())
            break;
    }
    EXPECT_TRUE(manager && manager->OnlineAtLaunch());
    CheckErrors();
    return *manager;
}

void IdleManagerFixture::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        // The clock moves first, so the frame already sees the time its own step covers.
        clock->Advance(1.0 / 60);
        app->RunFrame(1.0 / 60);
    }
}

void IdleManagerFixture::Away(double seconds) {
    app->SetPaused(true);
    // No frame runs while paused, so the game meets the whole absence at once on resuming.
    clock->Advance(seconds);
    app->SetPaused(false);
    Frames(1);
}

void IdleManagerFixture::Kill() {
    // Errors are read while the app still exists. There is no `Quit` and no flush, so nothing gets
    // a last chance to be saved.
    CheckErrors();
    app.reset();
    context.reset();
    store.reset();
    manager = nullptr;
}

void IdleManagerFixture::Quit() {
    app->Quit();
    // Flushed after the app has quit, so what is written on quitting reaches the disk before the
    // store is released and the next launch reads it.
    ASSERT_TRUE(store->Flush().Ok());
    CheckErrors();
    app.reset();
    context.reset();
    store.reset();
    manager = nullptr;
}

double IdleManagerFixture::Stored(const std::string& key) const { return std::stod(store->Get(key)); }

void IdleManagerFixture::CheckErrors() {
    for (const Engine::RecordedError& error : app->Errors())
        ADD_FAILURE() << "recorded error in " << error.where << ": " << error.message;
    // Cleared once reported, so a later check in the same run doesn't fail for the same error
    // again.
    app->ClearErrors();
}

} // namespace IdleTest
