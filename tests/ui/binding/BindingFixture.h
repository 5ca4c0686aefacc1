#pragma once

#include "engine/app/Application.h"
#include "engine/app/ManualClock.h"
#include "engine/content/ContentFolder.h"
#include "engine/content/Resources.h"
#include "engine/object/DataAsset.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/core/UiSystem.h"
#include "engine/ui/input/Input.h"
#include "ui/binding/BindingTestTypes.h"
#include "ui/binding/core/UiDataStorageAsset.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace BindingTest {

/// An application with a content folder and a portrait screen, stepped by hand; recorded errors
/// fail the test.
class BindingFixture : public ::testing::Test {
protected:
    using Strings = std::vector<std::string>;

    BindingFixture() {
        app.UseContent(folder.root);
        Engine::UiSystem::Of(app).SetScreenSize({1080, 1920});
        JournalNode::Journal().clear();
    }
    void TearDown() override {
        for (const Engine::RecordedError& error : app.Errors())
            ADD_FAILURE() << "recorded error in " << error.where << ": " << error.message;
    }

    /// Writes a content file and opens the content folder again, so that it is indexed.
    void Write(const std::string& relative, const std::string& text) {
        folder.Write(relative, text);
        app.UseContent(folder.root);
    }
    void Frame() { app.RunFrame(1.0 / 60); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Frame();
    }

    /// A node of class T filed in `asset`, with that identifier.
    template <typename T>
    T& MakeNode(Torvane::Ui::UiDataStorageAsset& asset, const std::string& identifier) {
        T& node = Engine::DataAsset::Create<T>();
        node.SetIdentifier(identifier);
        node.SetName(identifier);
        asset.AddAuthoredNode(node);
        return node;
    }
    Torvane::Ui::UiDataStorageAsset& MakeAsset() {
        return Engine::DataAsset::Create<Torvane::Ui::UiDataStorageAsset>();
    }

    /// Starts a scene with the UI manager and runs until its initialiser is active.
    TestUiManager& StartManager() {
        Engine::Scene& scene = app.CreateScene("Main");
        app.SetActiveScene(scene);
        auto& made = Engine::SceneObject::Create("Initialiser").AddComponent<BindingInitialiser>();
        initialiser = made;
        for (int frame = 0; frame < 10 && !made.Activated(); ++frame)
            Frame();
        EXPECT_TRUE(made.Activated());
        return *made.Ui();
    }

    /// Loads the panel scene and runs until it is handed over.
    template <typename TPanel = Torvane::Ui::UiManager::Panel>
    std::shared_ptr<TPanel> LoadPanel(Torvane::Ui::UiManager& manager, const std::string& name) {
        std::shared_ptr<TPanel> loaded;
        std::string failure;
        Torvane::DefaultAsynchronousOperationOf<std::shared_ptr<TPanel>> operation(
            [&](std::shared_ptr<TPanel> panel) { loaded = panel; });
        operation.failedAction.Add([&](const Torvane::IError& error) {
            const auto* described = dynamic_cast<const Torvane::LogError*>(&error);
            failure = described ? described->message : "failed";
        });
        manager.Load<TPanel>(name, std::move(operation));
        for (int frame = 0; frame < 10 && !loaded && failure.empty(); ++frame)
            Frame();
        EXPECT_TRUE(loaded) << name << " " << failure;
        return loaded;
    }

    /// The centre of an object's rectangle, in screen pixels.
    static glm::vec2 CentreOf(const Engine::SceneObject& object) {
        const auto* rect = dynamic_cast<const Engine::RectTransform*>(&object.GetTransform());
        const auto corners = rect->GetWorldCorners();
        return (glm::vec2(corners[0]) + glm::vec2(corners[2])) / 2.0f;
    }
    /// A press and release at `at`, then the frames that deliver them.
    void Tap(glm::vec2 at) {
        Engine::InputState& input = Engine::Input::Of(app).State();
        input.FingerDown(0, at);
        input.FingerUp(0, at);
        Frames(2);
    }

    ContentFolder folder{"vantrel-binding-" +
                         std::string(::testing::UnitTest::GetInstance()->current_test_info()->name())};
    Engine::Application app{std::make_unique<Engine::ManualClock>()};
    Engine::Ref<BindingInitialiser> initialiser;
};

} // namespace BindingTest
