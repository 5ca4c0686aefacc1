/*
 * Two small feedback pieces are tested here: a coin pop-up that returns to its pool after playing,
 * and a progress meter that hides while its station's model is out of view. The first needs frames
 * to pass; the second reacts inside the calls, with no frame run.
 */
#include "engine/app/Application.h"
#include "engine/app/ManualClock.h"
#include "engine/world/ModelRenderer.h"
#include "game/world/levels/CashUIFeedback.h"
#include "game/world/levels/ProgressMeter.h"
#include "template/pool/Pool.h"

#include <gtest/gtest.h>

namespace {

TEST(CoinsPopUpTest, APopGoesBackToThePoolWhenItHasPlayed) {
    Engine::Application app{std::make_unique<Engine::ManualClock>()};
    Engine::SceneObject& prefab = Engine::SceneObject::Create("Coins");
    prefab.AddComponent<Game::CoinsPopUp>();
    prefab.SetActive(false);
    Template::Pool::Precache<Game::CoinsPopUp>(prefab, 2);
    // Counts the copies waiting in the pool: two after the precache, one while a pop is out, two
    // again at the end.
    const auto waiting = [&prefab] { return Template::Pool::Find(prefab)->list.size(); };
    ASSERT_EQ(waiting(), 2u);

    Game::CoinsPopUp& popUp = Template::Pool::GetObject<Game::CoinsPopUp>(prefab, nullptr, {0, 5, 0});
    popUp.ShowMoneyEarned("$12", glm::quat(1, 0, 0, 0));
    EXPECT_EQ(waiting(), 1u);
    // The loop leaves early if the pop switches itself off, so the check below fails for a pop
    // shorter than a second.
    for (int frame = 0; frame < 60 && popUp.GetSceneObject().ActiveSelf(); ++frame)
        app.RunFrame(1.0 / 60);
    EXPECT_TRUE(popUp.GetSceneObject().ActiveSelf()) << "still popping after a second";
    // One more second must be enough, which puts the playing time between one and two seconds.
    for (int frame = 0; frame < 60; ++frame)
        app.RunFrame(1.0 / 60);
    EXPECT_FALSE(popUp.GetSceneObject().ActiveSelf());
    EXPECT_EQ(waiting(), 2u) << "every pop is handed out again, so they do not pile up";
    EXPECT_TRUE(app.Errors().empty());
}

TEST(ProgressMeterVisibilityTest, AMeterHidesWhileItsModelIsOffScreen) {
    Engine::Application app{std::make_unique<Engine::ManualClock>()};
    Engine::SceneObject& station = Engine::SceneObject::Create("Station");
    Engine::SceneObject& meterObject = Engine::SceneObject::Create("Meter");
    Engine::SceneObject& background = Engine::SceneObject::Create("Background");
    background.GetTransform().SetParent(&meterObject.GetTransform(), false);
    meterObject.GetTransform().SetParent(&station.GetTransform(), false);
    Game::ProgressMeter& meter = meterObject.AddComponent<Game::ProgressMeter>();
    Engine::ModelRenderer& model = station.AddComponent<Engine::ModelRenderer>();
    station.AddComponent<Game::ProgressMeterVisibility>().SetProgressMeter(meter);

    // Progress comes first, because a meter at zero shows no bar and hiding it would prove
    // nothing.
    meter.SetProgress(0.5f);
    ASSERT_TRUE(background.ActiveSelf());
    model.SetSeen(false);
    EXPECT_FALSE(meter.Visible());
    EXPECT_FALSE(background.ActiveSelf());
    model.SetSeen(true);
    // The bar is checked after a new progress value, not straight after the model is seen again.
    meter.SetProgress(0.6f);
    EXPECT_TRUE(background.ActiveSelf());
}

} // namespace
