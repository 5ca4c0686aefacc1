#pragma once

#include "core/config/ApplicationContext.h"
#include "idle/manager/IdleTemplateGameManager.h"
#include "template/TemplateTest.h"
#include "template/analytics/TemplateAnalyticsManager.h"
#include "template/initialiser/BaseTemplateInitialiser.h"

#include <map>
#include <string>
#include <vector>

namespace Torvane {
class MetaDataStorage;
}

namespace IdleTest {

/// The idle manager with the game's hooks at their template answers, and a cost hook a test may set.
class EconomyManager final : public Template::IdleTemplateGameManager {
    VANTREL_TYPE(EconomyManager, Template::IdleTemplateGameManager)
public:
    [[nodiscard]] bool TutorialEnabled() const override { return false; }
    [[nodiscard]] double GetGameCostMuliplier(Template::IdleUpgrade upgrade, int world, int zone) override {
        return gameCost != 0 ? gameCost : IdleTemplateGameManager::GetGameCostMuliplier(upgrade, world, zone);
    }
    void OnInitialise() override;

    double gameCost = 0; // 0: the template's answer
};

/// The template's start with the idle manager over the rows the test wrote.
class EconomyInitialiser final : public Template::BaseTemplateInitialiser {
    VANTREL_TYPE(EconomyInitialiser, Template::BaseTemplateInitialiser)
public:
    [[nodiscard]] Template::BaseTemplateGameManager& BaseGameManager() override;
    [[nodiscard]] Template::BaseTemplateExperimentManager& BaseExperimentManager() override;

    Torvane::MetaDataStorage* storage = nullptr;

protected:
    void OnInitialise() override;
    void AcquireGameExperimentManager() override;
};

/// The analytics events of `analytics` as "name key=value ...", oldest first, as the tests' back end
/// wrote them down.
[[nodiscard]] std::vector<std::string> RecordedEvents(Template::TemplateAnalyticsManager& analytics);

/// A small economy in sheets of its own: two areas, a bus, gates, a gem item; tests override sheets.
class Economy : public TemplateTest::Installation {
protected:
    /// Writes the default sheets with `sheets` (a sheet's name to its CSV text) over them and starts.
    void Start(const std::map<std::string, std::string>& sheets = {});
    /// Quits and starts again over the same sheets and save.
    void Restart();

    [[nodiscard]] Torvane::SaveGameManager& Save() const;
    /// The analytics events as "name key=value ...", oldest first; taken from the events held for
    /// the back ends.
    [[nodiscard]] std::vector<std::string> Events() const;
    void ClearEvents() const;

    /// The services a template start asks for that the installation does not set up.
    void InstallServices();

    std::unique_ptr<Torvane::ApplicationContext> context;
    EconomyManager* economy = nullptr;
    std::map<std::string, std::string> written;
};

} // namespace IdleTest
