#pragma once

#include "engine/app/Application.h"
#include "engine/app/ManualClock.h"
#include "engine/content/ContentFolder.h"
#include "engine/content/Resources.h"
#include "platform/store/FileSystem.h"
#include "platform/store/PreferenceStore.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

/// An application on a scratch content folder and a scratch preference store, stepped by hand,
/// that fails the test on any error it recorded.
class DataTest : public ::testing::Test {
protected:
    DataTest() {
        app.UseContent(folder.root);
        std::filesystem::create_directories(folder.root / ".store");
        preferences = std::make_shared<Platform::PreferenceStore>(files, folder.root / ".store");
        app.GetServices().Set(preferences);
    }

    void TearDown() override {
        for (const Engine::RecordedError& error : app.Errors())
            ADD_FAILURE() << "recorded error in " << error.where << ": " << error.message;
    }

    void Frame() { app.RunFrame(1.0 / 60); }
    /// The recorded errors' messages, cleared.
    std::vector<std::string> TakeErrors() {
        std::vector<std::string> messages;
        for (const Engine::RecordedError& error : app.Errors())
            messages.push_back(error.message);
        app.ClearErrors();
        return messages;
    }
    Engine::Resources& Content() { return app.GetResources(); }
    /// The content folder is scanned once: files written since are seen after this.
    void Rescan() { app.UseContent(folder.root); }

    ContentFolder folder{"vantrel-data-" +
                         std::string(::testing::UnitTest::GetInstance()->current_test_info()->name())};
    Engine::Application app{std::make_unique<Engine::ManualClock>()};
    Platform::PosixFileSystem files;
    std::shared_ptr<Platform::PreferenceStore> preferences;
};
