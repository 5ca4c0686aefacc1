#pragma once

#include "core/managers/Initialiser.h"
#include "engine/app/Application.h"
#include "engine/app/ManualClock.h"
#include "engine/object/SceneObject.h"
#include "platform/store/FileSystem.h"
#include "platform/store/PreferenceStore.h"
#include "support/TempFolder.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace ServicesTest {

/// An initialiser that acquires what the test asks for after the base managers.
class TestInitialiser final : public Torvane::Initialiser {
    VANTREL_TYPE(TestInitialiser, Torvane::Initialiser)
public:
    std::function<void(TestInitialiser&)> acquire;

protected:
    void OnInitialise() override;
};

/// An application stepped by hand at 60 frames a second, with a preference store in a fresh folder,
/// that fails the test on any error it recorded.
class AppTest : public ::testing::Test {
protected:
    AppTest();
    void TearDown() override;

    void Frame(double seconds = 1.0 / 60) { app.RunFrame(seconds); }
    /// Runs frames for `seconds` of unscaled time.
    void RunFor(double seconds);
    /// Runs frames until `done` holds, for at most `seconds`; false when it never did.
    bool RunUntil(const std::function<bool()>& done, double seconds = 5);
    /// Starts an initialiser and returns once its managers are active.
    TestInitialiser& Start(std::function<void(TestInitialiser&)> acquire);
    std::vector<std::string> TakeErrors();

    TestSupport::TempFolder folder;
    Platform::PosixFileSystem files;
    std::shared_ptr<Platform::PreferenceStore> preferences =
        std::make_shared<Platform::PreferenceStore>(files, folder.Path());
    Engine::ManualClock* clock = nullptr;
    Engine::Application app;
};

} // namespace ServicesTest
