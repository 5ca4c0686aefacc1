/*
 * Runs the door controller from the real content folder on a two-object door and checks a full
 * cycle of opening and shutting. Triggers drive the animator, frames are stepped at a thirtieth of
 * a second, and the state name, the leaf's rotation and the announced events are compared.
 * Changing the door's states, triggers, angle or event texts in the content therefore affects this
 * test.
 */
#include "engine/animation/Animator.h"
#include "engine/app/Application.h"
#include "engine/app/ManualClock.h"
#include "engine/content/Resources.h"
#include "engine/math/Mathf.h"
#include "engine/types/Register.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

// The environment variable takes precedence; otherwise the content folder of the source tree fixed
// at build time is used.
std::filesystem::path ContentRoot() {
    const char* dir = std::getenv("VANTREL_CONTENT_DIR");
    return dir ? std::filesystem::path(dir) : std::filesystem::path(VANTREL_SOURCE_DIR) / "content";
}

/// Remembers what the door's clips announce.
class DoorLog : public Engine::Component, public Engine::AnimationEventReceiver {
    VANTREL_TYPE(DoorLog, Engine::Component)
public:
    std::vector<std::string> heard;
    void OnAnimationEvent(const Engine::AnimationEvent& event) override {
        heard.push_back(event.name + ":" + event.text);
    }
};

} // namespace

VANTREL_REGISTER(DoorLog)

TEST(DoorContent, TheDoorSwingsOpenOnItsTriggerAndShutsAgain) {
    Engine::Application app{std::make_unique<Engine::ManualClock>()};
    app.UseContent(ContentRoot());
    auto* controller = app.GetResources().Load<Engine::AnimatorController>("animations/Door");
    ASSERT_NE(controller, nullptr);
    auto& frame = Engine::SceneObject::Create("DoorFrame");
    // The leaf is never handed to the animator, so it has to be found by its name below the frame.
    auto& leaf = Engine::SceneObject::Create("Leaf");
    leaf.GetTransform().SetParent(&frame.GetTransform());
    auto& log = frame.AddComponent<DoorLog>();
    auto& animator = frame.AddComponent<Engine::Animator>();
    animator.SetController(controller);
    // Measures how far the leaf is from fully open, which is -90 degrees about y. It reads the
    // rotation anew at each call.
    const auto open = [&] {
        return Engine::Mathf::Angle(leaf.GetTransform().LocalRotation(), Engine::Mathf::Euler({0, -90, 0}));
    };
    // One second without a trigger: the door must stay shut by itself.
    for (int i = 0; i < 30; ++i)
        app.RunFrame(1.0 / 30);
    EXPECT_EQ(animator.GetCurrentStateInfo(0).name, "Closed");
    animator.SetTrigger("Open");
    // Two seconds leave time for the swing and for the move on into the resting state.
    for (int i = 0; i < 60; ++i)
        app.RunFrame(1.0 / 30);
    EXPECT_EQ(animator.GetCurrentStateInfo(0).name, "Opened");
    EXPECT_LT(open(), 0.5f);
    animator.SetTrigger("Close");
    for (int i = 0; i < 60; ++i)
        app.RunFrame(1.0 / 30);
    EXPECT_EQ(animator.GetCurrentStateInfo(0).name, "Closed");
    EXPECT_LT(Engine::Mathf::Angle(leaf.GetTransform().LocalRotation(), glm::quat(1, 0, 0, 0)), 0.5f);
    // Exactly one event for each movement, so neither the idle second nor the resting states may
    // announce anything.
    EXPECT_EQ(log.heard, (std::vector<std::string>{"DoorMoved:opened", "DoorMoved:closed"}));
    EXPECT_TRUE(app.Errors().empty());
}
