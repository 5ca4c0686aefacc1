#pragma once

#include "services/adverts/AdvertManager.h"
#include "template/initialiser/StartTest.h"
#include "template/restart/StandaloneTemplateInitialiser.h"

#include <string>

namespace TemplateSupport {

/// A template game started through its whole chain, with the local advert stand-in and ad units, in a
/// locale the test picks; it can be restarted and relaunched as a player would.
class RunningGame : public TemplateStart::StartTest {
protected:
    RunningGame();

    /// The device's locale from the next launch on ("de_DE" puts the player in a GDPR region).
    void UseLocale(const std::string& value);
    /// Loads the first scene and runs until the game has started; false when it never did.
    bool StartGame();
    /// Restarts through the initialiser and runs until the new session has started.
    bool Restart();
    /// Quits and launches again, with this fixture's services.
    void Relaunch();

    [[nodiscard]] Template::StandaloneTemplateGameManager& Game() const;
    [[nodiscard]] Torvane::Utilities::Adverts::AdvertManager& Adverts() const;

private:
    void InstallAdverts();
    std::string locale = "en_US";
};

} // namespace TemplateSupport
