#pragma once

#include "engine/app/Application.h"
#include "engine/app/ManualClock.h"
#include "engine/content/ContentFolder.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

/// An application with an empty content folder, stepped by hand, that fails the test on any error
/// it recorded.
class CoreTest : public ::testing::Test {
protected:
    CoreTest() { app.UseContent(folder.root); }
    ~CoreTest() override = default;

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

    ContentFolder folder{"vantrel-core-" +
                         std::string(::testing::UnitTest::GetInstance()->current_test_info()->name())};
    Engine::Application app{std::make_unique<Engine::ManualClock>()};
};
