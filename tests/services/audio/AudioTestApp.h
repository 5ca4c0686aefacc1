#pragma once

#include "core/managers/Initialiser.h"
#include "engine/app/Application.h"
#include "engine/app/ManualClock.h"
#include "engine/audio/AudioSystem.h"
#include "platform/store/FileSystem.h"
#include "platform/store/PreferenceStore.h"
#include "services/audio/AudioManager.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace AudioTest {

/// An initialiser that acquires the audio manager.
class AudioTestInitialiser final : public Torvane::Initialiser {
    VANTREL_TYPE(AudioTestInitialiser, Torvane::Initialiser)
protected:
    void OnInitialise() override;
};

/// Stands in for the asset phase's group handle.
class PhaseHandle final : public Torvane::IAssetHandle {
public:
    bool Cancel() override { return false; }
    [[nodiscard]] bool Finalised() const override { return true; }
};

/// A run with a content folder holding two sounds and the master mixer, a preference store in a
/// fresh folder, and a silent audio device; the test fails on any recorded error.
class AudioAppTest : public ::testing::Test {
protected:
    static constexpr const char* MasterMixer = R"(class: AudioMixerAsset
rootParameter: MasterVolume
groups:
  - {name: MasterSfx, parameter: MasterSfxVolume}
  - {name: MasterMusic, parameter: MasterMusicVolume}
  - {name: Theme, parent: MasterMusic, parameter: ThemeVolume}
)";
    /// A tone of `seconds` seconds.
    static std::string Tone(double seconds) {
        return "voices:\n  - wave: sine\n    envelope: {attack: 0.01, decay: 0.01, sustain: 1, hold: " +
               std::to_string(seconds) + ", release: 0.01}\n";
    }

    AudioAppTest() {
        Write("mixers/MasterMixer.yaml", MasterMixer);
        Write("sounds/Beep.yaml", Tone(0.1));
        Write("sounds/Theme.yaml", Tone(1.0));
        app.UseContent(content.Path());
        app.GetServices().Set(preferences);
    }

    void TearDown() override {
        for (const Engine::RecordedError& error : app.Errors())
            ADD_FAILURE() << "recorded error in " << error.where << ": " << error.message;
    }

    void Write(const std::string& relative, const std::string& text) const {
        const std::filesystem::path path = content.Path() / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }

    void Frame() { app.RunFrame(1.0 / 60); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Frame();
    }

    /// A started scene whose initialiser has acquired and activated the audio manager.
    Torvane::AudioManagement::AudioManager& StartManager() {
        Engine::SceneObject::Create("Initialiser").AddComponent<AudioTestInitialiser>();
        Frame();
        auto* manager = Torvane::AudioManagement::AudioManager::instance();
        if (!manager)
            throw std::runtime_error("the audio manager was not acquired");
        return *manager;
    }
    /// The asset phase of the manager's scene.
    static void LoadAssets(Torvane::AudioManagement::AudioManager& manager) {
        PhaseHandle phase;
        manager.OnLoadSceneAssets(phase);
    }

    TestSupport::TempFolder content;
    TestSupport::TempFolder data;
    Platform::PosixFileSystem files;
    std::shared_ptr<Platform::PreferenceStore> preferences =
        std::make_shared<Platform::PreferenceStore>(files, data.Path());
    Engine::Application app{std::make_unique<Engine::ManualClock>()};
};

} // namespace AudioTest
