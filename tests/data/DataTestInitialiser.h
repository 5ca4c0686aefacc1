#pragma once

#include "DataTestApp.h"
#include "core/managers/Initialiser.h"
#include "engine/object/SceneObject.h"

#include <chrono>
#include <functional>
#include <thread>

namespace DataTest {

/// An initialiser that acquires what the test asks for after the base managers.
class TestInitialiser final : public Torvane::Initialiser {
    VANTREL_TYPE(TestInitialiser, Torvane::Initialiser)
public:
    std::function<void(TestInitialiser&)> acquire;

protected:
    void OnInitialise() override {
        Initialiser::OnInitialise();
        if (acquire)
            acquire(*this);
    }
};

/// An application whose scene has an initialiser with the managers a test needs.
class ManagerTest : public AppTest {
protected:
    ManagerTest() { app.UseContent(folder.Path()); }

    /// Starts the initialiser and returns once its managers are active.
    TestInitialiser& Start(std::function<void(TestInitialiser&)> acquire) {
        auto& initialiser = Engine::SceneObject::Create("Initialiser").AddComponent<TestInitialiser>();
        initialiser.acquire = std::move(acquire);
        for (int frame = 0; frame < 10 && !initialiser.Activated(); ++frame)
            Frame();
        EXPECT_TRUE(initialiser.Activated());
        return initialiser;
    }
    /// Runs frames until `done` holds; false after thirty seconds, which only a failing test waits
    /// out (a loaded machine under the sanitizers can take seconds over a local download).
    bool RunUntil(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end)
                return false;
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
};

} // namespace DataTest
