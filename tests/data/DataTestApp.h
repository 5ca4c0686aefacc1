#pragma once

#include "engine/app/Application.h"
#include "engine/app/ManualClock.h"
#include "platform/store/FileSystem.h"
#include "platform/store/PreferenceStore.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <memory>

namespace DataTest {

/// An application stepped by hand, with a preference store in a fresh folder; the test fails on
/// any error the application recorded.
class AppTest : public ::testing::Test {
protected:
    AppTest() { app.GetServices().Set(preferences); }

    void TearDown() override {
        for (const Engine::RecordedError& error : app.Errors())
            ADD_FAILURE() << "recorded error in " << error.where << ": " << error.message;
    }

    void Frame() { app.RunFrame(1.0 / 60); }
    /// A store over the same folder, as the next run of the program would open it.
    [[nodiscard]] std::shared_ptr<Platform::PreferenceStore> ReopenedStore() {
        return std::make_shared<Platform::PreferenceStore>(files, folder.Path());
    }

    TestSupport::TempFolder folder;
    Platform::PosixFileSystem files;
    std::shared_ptr<Platform::PreferenceStore> preferences =
        std::make_shared<Platform::PreferenceStore>(files, folder.Path());
    Engine::Application app{std::make_unique<Engine::ManualClock>()};
};

} // namespace DataTest
