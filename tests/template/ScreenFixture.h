/*
 * Lets a test bring up the UI on content it writes itself. The test writes its files, starts the
 * manager through an initialiser in a new active scene, and then loads panels through that
 * manager. Loading and activation finish over frames, so the helpers step the application by hand,
 * up to a fixed number of frames, until the result is there. Errors the application records on the
 * way are turned into test failures at the end.
 */
#pragma once

#include "core/scenes/SceneInitialiser.h"
#include "engine/app/Application.h"
#include "engine/app/ManualClock.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/core/UiSystem.h"
#include "support/TempFolder.h"
#include "ui/binding/manager/UiManager.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace TemplateTest {

/// A UI manager with no sounds.
class ScreenUiManager final : public Torvane::Ui::UiManager {
    VANTREL_TYPE(ScreenUiManager, Torvane::Ui::UiManager)
public:
    [[nodiscard]] Torvane::Ui::IUiSoundPlayer* SoundManager() const override { return nullptr; }
};

/// A scene initialiser with the UI manager.
class ScreenInitialiser final : public Torvane::Hierarchy::SceneInitialiser {
    VANTREL_TYPE(ScreenInitialiser, Torvane::Hierarchy::SceneInitialiser)
public:
    [[nodiscard]] Torvane::BaseManager* GetSaveGameManager() const override { return nullptr; }

protected:
    void OnInitialise() override {
        SceneInitialiser::OnInitialise();
        // The base class goes first; StartManager later fetches this manager from the initialiser
        // by its type.
        AcquireManager<ScreenUiManager>();
    }
};

/// An application with a content folder of the test's own files and a portrait screen, stepped by
/// hand; recorded errors fail the test.
class ScreenFixture : public ::testing::Test {
protected:
    ScreenFixture() {
        std::filesystem::create_directories(Root());
        app.UseContent(Root());
        Engine::UiSystem::Of(app).SetScreenSize({1080, 1920});
    }
    void TearDown() override {
        // ADD_FAILURE does not stop the test, so every recorded error is listed, not just the
        // first.
        for (const Engine::RecordedError& error : app.Errors())
            ADD_FAILURE() << "recorded error in " << error.where << ": " << error.message;
    }
    [[nodiscard]] std::filesystem::path Root() const { return folder.Path() / "content"; }
    void Write(const std::string& relative, const std::string& text) {
        const std::filesystem::path path = Root() / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
        // Content is set again after each file, as in the constructor, so write files before
        // starting what loads them.
        app.UseContent(Root());
    }
    void Frame(double seconds = 1.0 / 60) { app.RunFrame(seconds); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Frame();
    }
    Torvane::Ui::UiManager& StartManager() {
        Engine::Scene& scene = app.CreateScene("Main");
        app.SetActiveScene(scene);
        auto& made = Engine::SceneObject::Create("Initialiser").AddComponent<ScreenInitialiser>();
        // Stops as soon as the initialiser is active, and gives up after ten frames so that a
        // failed start cannot hang the test.
        for (int frame = 0; frame < 10 && !made.Activated(); ++frame)
            Frame();
        EXPECT_TRUE(made.Activated());
        return *made.GetManager<ScreenUiManager>();
    }
    /// Loads the panel scene and runs until it is handed over.
    std::shared_ptr<Torvane::Ui::UiManager::Panel> LoadPanel(Torvane::Ui::UiManager& manager,
                                                             const std::string& name) {
        std::shared_ptr<Torvane::Ui::UiManager::Panel> loaded;
        manager.Load<Torvane::Ui::UiManager::Panel>(
            name, Torvane::DefaultAsynchronousOperationOf<std::shared_ptr<Torvane::Ui::UiManager::Panel>>(
                      [&](std::shared_ptr<Torvane::Ui::UiManager::Panel> panel) { loaded = panel; }));
        // Runs no frame if the panel came during the Load call. After ten frames without it the
        // test is marked as failed and null is returned, so a caller that goes on must check.
        for (int frame = 0; frame < 10 && !loaded; ++frame)
            Frame();
        EXPECT_TRUE(loaded) << name;
        return loaded;
    }

    // Declared before `app` and so destroyed after it: the content stays on disk for as long as
    // the application exists.
    TestSupport::TempFolder folder;
    Engine::Application app{std::make_unique<Engine::ManualClock>()};
};

} // namespace TemplateTest
