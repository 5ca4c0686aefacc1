/*
 * Starts just enough of a scene to choose an experiment: the managers come up in `OnInitialise`,
 * and the choice itself is made on demand from them and the test's `data`.
 */
#include "idle/support/ExperimentTestHost.h"

#include "data/save/SaveGameManager.h"
#include "engine/types/Register.h"
#include "idle/experiments/IdleTemplateExperimentManager.h"
#include "template/analytics/TemplateAnalyticsManager.h"
#include "ui/binding/manager/UiManager.h"

VANTREL_REGISTER(IdleTest::ExperimentTestHost)
VANTREL_REGISTER(IdleTest::SilentUiManager)

namespace IdleTest {

Torvane::BaseManager* ExperimentTestHost::GetSaveGameManager() const {
    return GetManager<Torvane::SaveGameManager>();
}

void ExperimentTestHost::OnInitialise() {
    SceneInitialiser::OnInitialise();
    AcquireManager<Torvane::SaveGameManager>();
    AcquireManager<Template::TemplateAnalyticsManager>();
    AcquireManager<SilentUiManager>();
    // `data` is dereferenced here, so a test has to set it before the host initialises.
    data->SetInitialiser(this);
    AcquireManager<Template::IdleTemplateExperimentManager>().Initialise({}, {});
}

// Built on the first call and kept, so the managers must exist and `firstSession` be set by then.
Template::IdleExperimentChoice& ExperimentTestHost::Choice() {
    if (!choice)
        choice = std::make_unique<Template::IdleExperimentChoice>(
            *this, Template::IdleExperimentChoice::Context{
                       GetManager<Torvane::SaveGameManager>(),
                       GetManager<Template::IdleTemplateExperimentManager>(), firstSession});
    return *choice;
}

} // namespace IdleTest
