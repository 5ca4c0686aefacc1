/*
 * Plays out the life of one installation across several launches. Each launch builds a new
 * application, preference store and cloud service over folders that stay the same for the whole
 * test, so what carries over is what reached the disk. A test usually starts an initialiser that
 * acquires the save manager, steps frames, quits or relaunches, and then looks at the stored keys
 * or the cloud file. Recorded errors are checked at every quit and again when the fixture is
 * destroyed.
 */
#pragma once

#include "core/managers/Initialiser.h"
#include "engine/app/Application.h"
#include "engine/app/ManualClock.h"
#include "engine/object/SceneObject.h"
#include "platform/cloud/CloudSavedGames.h"
#include "platform/store/FileSystem.h"
#include "platform/store/PreferenceStore.h"
#include "support/TempFolder.h"
#include "template/save/TemplateSaveGameManager.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>

namespace TemplateTest {

/// An initialiser that answers the save store's questions as the test sets them and acquires what
/// the test asks for.
class HostInitialiser final : public Torvane::Initialiser, public Template::ISaveGameHost {
    VANTREL_TYPE(HostInitialiser, Torvane::Initialiser)
public:
    bool firstSession = true;
    // Counted before the throw, so a restart that fails is counted too.
    int restarts = 0;
    bool restartFails = false;
    std::function<void(HostInitialiser&)> acquire;

    [[nodiscard]] bool IsFirstSession() const override { return firstSession; }
    void Restart() override {
        ++restarts;
        if (restartFails)
            throw std::runtime_error("the restart scene is missing");
    }

protected:
    void OnInitialise() override {
        Initialiser::OnInitialise();
        if (acquire)
            acquire(*this);
    }
};

/// One installation of the game in a fresh folder, launched, quit and launched again as the player
/// would; the test fails on any error an application recorded.
class Installation : public ::testing::Test {
protected:
    Installation() { Launch(); }
    // `app` is null when the test ended with Quit, which has already checked the errors.
    ~Installation() override {
        if (app)
            CheckErrors();
    }

    void Launch() {
        store = std::make_shared<Platform::PreferenceStore>(files, folder.Path());
        app = std::make_unique<Engine::Application>(std::make_unique<Engine::ManualClock>());
        app->GetServices().Set(store);
        std::filesystem::create_directories(ContentRoot());
        app->UseContent(ContentRoot());
        InstallCloud();
    }
    /// The cloud in `cloudFolder`; with none, nobody can sign in.
    void InstallCloud() {
        // The service is built on this launch's application, so every Launch needs a new one.
        // `cloudFolder` is kept, so a cloud turned on by UseCloud is still there after Relaunch.
        cloud = std::make_shared<Platform::FolderCloudSavedGames>(*app, cloudFolder);
        app->GetServices().Set<Platform::ICloudSavedGames>(cloud);
    }
    void UseCloud() {
        cloudFolder = folder.Path() / "cloud";
        InstallCloud();
    }
    // Call UseCloud first, since `cloudFolder` is empty until then. The save is written in binary
    // to keep its bytes exactly as given.
    void WriteCloud(const std::string& contents, const std::string& description = "Yesterday") {
        std::filesystem::create_directories(cloudFolder);
        std::ofstream(cloudFolder / "SaveGame.save", std::ios::binary) << contents;
        std::ofstream(cloudFolder / "SaveGame.description") << description;
    }
    // Gives an empty string when no save file exists, the same as for an empty one.
    [[nodiscard]] std::string Cloud() const {
        std::ifstream file(cloudFolder / "SaveGame.save", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }
    /// Quit hooks run, the preference store is written, the application ends.
    void Quit() {
        // The flush comes after the quit hooks, so that values they store are written as well. If
        // it fails, ASSERT_TRUE leaves the method here and `app` stays set, so the destructor
        // still reports its errors.
        app->Quit();
        ASSERT_TRUE(store->Flush().Ok());
        CheckErrors();
        // The cloud refers to the application, so the fixture lets go of it first.
        cloud.reset();
        app.reset();
        store.reset();
    }
    void Relaunch() {
        Quit();
        Launch();
    }
    void Frame() { app->RunFrame(1.0 / 60); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Frame();
    }

    /// Starts an initialiser with the save store and whatever `acquire` adds; returns once active.
    HostInitialiser& Start(bool firstSession, std::function<void(HostInitialiser&)> acquire = {}) {
        auto& initialiser = Engine::SceneObject::Create("Initialiser").AddComponent<HostInitialiser>();
        initialiser.firstSession = firstSession;
        // Calls the save manager's acquisition before the test's own, so managers added by
        // `acquire` come after it. Both fields are set before the first frame is stepped, because
        // OnInitialise reads `acquire`.
        initialiser.acquire = [more = std::move(acquire)](HostInitialiser& self) {
            self.AcquireManager<Template::TemplateSaveGameManager>();
            if (more)
                more(self);
        };
        // At most ten frames; if the initialiser is still not active, the test is marked as failed
        // but goes on with it.
        for (int frame = 0; frame < 10 && !initialiser.Activated(); ++frame)
            Frame();
        EXPECT_TRUE(initialiser.Activated());
        return initialiser;
    }
    Template::TemplateSaveGameManager& StartSave(bool firstSession) {
        return *Start(firstSession).GetManager<Template::TemplateSaveGameManager>();
    }

    [[nodiscard]] std::filesystem::path ContentRoot() const { return folder.Path() / "content"; }
    void WriteContent(const std::string& relative, const std::string& text) {
        const std::filesystem::path path = ContentRoot() / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
        app->UseContent(ContentRoot());
    }
    // Asks the current launch's store, so it can be called only between Launch and Quit.
    [[nodiscard]] std::string Stored(const std::string& key) const { return store->Get(key); }

    void CheckErrors() {
        for (const Engine::RecordedError& error : app->Errors())
            ADD_FAILURE() << "recorded error in " << error.where << ": " << error.message;
        // Cleared once reported, so a check in the middle of a test does not make the next one
        // repeat the same errors.
        app->ClearErrors();
    }

    // Members are destroyed in reverse order: the cloud and the application go before the store,
    // then the file system the store was given, and the folder is removed last.
    TestSupport::TempFolder folder;
    Platform::PosixFileSystem files;
    std::shared_ptr<Platform::PreferenceStore> store;
    std::unique_ptr<Engine::Application> app;
    std::filesystem::path cloudFolder;
    std::shared_ptr<Platform::FolderCloudSavedGames> cloud;
};

} // namespace TemplateTest
