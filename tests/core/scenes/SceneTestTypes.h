#pragma once

#include "core/scenes/SceneInitialiser.h"
#include "engine/object/DataAsset.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace SceneTest {

/// Where the test managers, initialisers and notifications write what happened, in order.
std::vector<std::string>& Journal();

class Tuning final : public Engine::DataAsset {
    VANTREL_TYPE(Tuning, Engine::DataAsset)
public:
    double speed = 1;

private:
    static void Describe(Engine::TypeBuilder<Tuning>& type);
};

class Crate final : public Engine::Component {
    VANTREL_TYPE(Crate, Engine::Component)
public:
    int size = 0;

private:
    static void Describe(Engine::TypeBuilder<Crate>& type);
};

/// A manager that writes its lifecycle and asset hooks into the journal as "Class:hook".
class Recorder : public Torvane::Manager {
    VANTREL_TYPE(Recorder, Torvane::Manager)
public:
    void OnActivate(bool firstActivation) override;
    void OnDeactivate() override;
    void OnShutdown() override;
    void OnLoadSceneAssets(Torvane::IAssetHandle& parentHandle) override;
    void OnAssetSceneLoaded(Torvane::IScene& scene, Torvane::IAssetHandle& parentHandle) override;
    void OnAssetLoadingComplete(Torvane::IScene* scene) override;

    /// Run inside OnLoadSceneAssets, after the journal line.
    std::function<void(Torvane::IAssetHandle&)> onLoadSceneAssets;

protected:
    void Note(const std::string& line) const;
};

class Plain final : public Recorder {
    VANTREL_TYPE(Plain, Recorder)
};

/// Loads, under the asset phase's handle, the asset and the scene its stored fields name, and writes
/// every scene notification it hears as "note:...".
class Loading final : public Recorder {
    VANTREL_TYPE(Loading, Recorder)
public:
    std::string assetName;
    std::string panelScene;
    Engine::Ref<Tuning> loaded;
    std::shared_ptr<Torvane::IScene> panel;

    void OnRegister() override;
    void OnLoadSceneAssets(Torvane::IAssetHandle& parentHandle) override;

private:
    static void Describe(Engine::TypeBuilder<Loading>& type);
};

/// A scene initialiser that acquires what the test asks for and writes its own steps.
class TestSceneInitialiser : public Torvane::Hierarchy::SceneInitialiser {
    VANTREL_TYPE(TestSceneInitialiser, Torvane::Hierarchy::SceneInitialiser)
public:
    std::function<void(TestSceneInitialiser&)> acquire;
    /// Replaces the prepare step when set.
    std::function<void(std::function<void(bool)>)> prepare;
    std::function<void()> onLoadingComplete;
    std::vector<std::string> handled; // errors told to the exception handler

    [[nodiscard]] Torvane::BaseManager* GetSaveGameManager() const override { return nullptr; }

protected:
    void OnInitialise() override;
    void OnActivate() override;
    void PrepareLoadAssets(std::function<void(bool)> callback) override;
    void OnLoadingComplete() override;
    void OnInitialisationException(std::exception_ptr error, const std::string& marker) override;
};

/// The initialisers of the content scenes: the first acquires Loading and Plain, the second Loading only.
class FirstInitialiser final : public TestSceneInitialiser {
    VANTREL_TYPE(FirstInitialiser, TestSceneInitialiser)
protected:
    void OnInitialise() override;
};

class SecondInitialiser final : public TestSceneInitialiser {
    VANTREL_TYPE(SecondInitialiser, TestSceneInitialiser)
protected:
    void OnInitialise() override;
};

/// The error's message.
std::string MessageOf(std::exception_ptr error);

} // namespace SceneTest
