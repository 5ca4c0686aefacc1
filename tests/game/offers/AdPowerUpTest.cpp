/*
 * Checks an offer button's clock and label by driving a whole application frame by frame on a
 * manual clock. The fixture builds the scene. Each test then sets up and activates the button, and
 * reads the label's text back as the player would see it.
 */
#include "game/offers/AdPowerUp.h"

#include "engine/app/Application.h"
#include "engine/app/ManualClock.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/TextLabel.h"
#include "game/offers/AdsController.h"

#include <gtest/gtest.h>

namespace {

class AdPowerUpTest : public ::testing::Test {
protected:
    AdPowerUpTest() {
        Engine::SceneObject& object = Engine::SceneObject::Create("Offer");
        object.SetActive(false);
        Engine::SceneObject& label = Engine::SceneObject::Create("Label");
        label.GetTransform().SetParent(&object.GetTransform(), false);
        text = &label.AddComponent<Engine::TextLabel>();
        button = &object.AddComponent<Game::AdPowerUp>();
        Engine::SceneObject& owner = Engine::SceneObject::Create("Ads");
        controller = &owner.AddComponent<Game::AdsController>();
    }

    void Run(double seconds) {
        // Quarter seconds are exact in binary, so Run(1) is 4 frames and Run(74.5) is 298, with no
        // drift in the count.
        for (double t = 0; t < seconds; t += 0.25)
            app.RunFrame(0.25);
    }

    Engine::Application app{std::make_unique<Engine::ManualClock>()};
    Engine::TextLabel* text = nullptr;
    Game::AdPowerUp* button = nullptr;
    Game::AdsController* controller = nullptr;
};

TEST_F(AdPowerUpTest, AnOfferCountsDownInGameTimeAndStopsWhilePaused) {
    button->Setup(*controller, nullptr);
    button->Activate(75, false, false, 0, false);
    button->SetVisible(true);
    EXPECT_EQ(button->RemainingTime(), "01:15");
    EXPECT_TRUE(button->IsLive());
    Run(1);
    EXPECT_NEAR(button->ActivationTime(), 1, 0.01);
    EXPECT_EQ(text->Text(), "01:14");
    button->Pause();
    Run(5);
    EXPECT_EQ(text->Text(), "01:14") << "its popup is open";
    button->Resume();
    app.SetTimeScale(0);
    Run(5);
    EXPECT_EQ(text->Text(), "01:14") << "an advert plays";
    app.SetTimeScale(1);
    // Only 1 second has counted so far, the two waits of 5 adding nothing, so 74.5 more make 75.5
    // and pass the 75.
    Run(74.5);
    EXPECT_FALSE(button->Active());
    EXPECT_EQ(button->RemainingTime(), "00:00");
}

TEST_F(AdPowerUpTest, AValueShowsForTwoSecondsAndAnEmptyOneForItsWholeTime) {
    button->Setup(*controller, nullptr);
    button->Activate(30, false, true, 250, false);
    // A value above zero replaces the asked 30 seconds with 2; the second call, with 0, keeps 30
    // and clears the 250.
    EXPECT_EQ(button->Duration(), 2);
    EXPECT_EQ(text->Text(), "250");
    button->Activate(30, false, true, 0, false);
    EXPECT_EQ(button->Duration(), 30);
    EXPECT_EQ(text->Text(), "");
}

} // namespace
