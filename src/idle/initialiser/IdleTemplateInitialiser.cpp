/*
 * Brings up the idle game around the player's experiment and keeps the analytics segment current.
 * Start-up settles the experiment, copies its data and reports it to analytics before it acquires
 * the game manager. The experiment choice is created on first use and then kept, with the managers
 * it found at that moment. After start-up, a resume or a completed reward video checks the segment
 * again.
 */
#include "idle/initialiser/IdleTemplateInitialiser.h"

#include "engine/base/Errors.h"
#include "engine/content/Instantiate.h"
#include "engine/types/Register.h"
#include "idle/experiments/IdleTemplateExperimentManager.h"
#include "idle/manager/IdleTemplateGameManager.h"
#include "services/adverts/AdvertManager.h"
#include "template/analytics/TemplateAnalyticsManager.h"
#include "template/config/RuntimeConfiguration.h"
#include "template/wallet/TemplatePiggyBankManager.h"

VANTREL_REGISTER(Template::IdleTemplateInitialiser)

namespace Template {

void IdleTemplateInitialiser::Describe(Engine::TypeBuilder<IdleTemplateInitialiser>& type) {
    type.Field("embeddedData", &IdleTemplateInitialiser::embeddedData);
}

const IdleTemplateInitialiserData& IdleTemplateInitialiser::EmbeddedData() const {
    if (!embeddedData)
        throw Engine::InvalidOperationError("The idle initialiser has no experiment data");
    return *embeddedData;
}

// The blank is added even to an empty name, which gives the bare prefix "Alpha " that other
// methods strip. The result ends up in saved games, so after a change of phase the names stored
// under the old one no longer match, and their players fall to the Default Pool.
std::string IdleTemplateInitialiser::GetPhaseExperimentName(const std::string& experimentName) const {
    const Template::RuntimeConfiguration* configuration = RuntimeConfiguration();
    const auto phase =
        configuration ? configuration->experimentPhase : RuntimeConfiguration::ExperimentPhase::Alpha;
    return Torvane::PreferencesHelper::EnumerationText(typeid(phase), static_cast<std::int64_t>(phase)) +
           " " + experimentName;
}

std::string IdleTemplateInitialiser::GetOriginalExperimentName(const std::string& experimentName) const {
    const std::string phase = GetPhaseExperimentName("");
    std::string name = experimentName;
    // The phase text holds at least its blank, so each match removes something and the loop ends:
    // "Alpha Control" becomes "Control".
    for (std::size_t at = name.find(phase); at != std::string::npos; at = name.find(phase))
        name.erase(at, phase.size());
    return name;
}

IdleExperimentChoice& IdleTemplateInitialiser::Choice() const {
    // The experiment manager is read once here; a choice created before it is acquired would give
    // authored experiments a share of 0 for the run.
    if (!choice)
        choice = std::make_unique<IdleExperimentChoice>(
            *this, IdleExperimentChoice::Context{SaveGameManager(), experimentManager.Get(), FirstSession()});
    return *choice;
}

IdleTemplateGameManager* IdleTemplateInitialiser::GameManager() const { return gameManager.Get(); }

IdleTemplateExperimentManager* IdleTemplateInitialiser::ExperimentManager() const {
    return experimentManager.Get();
}

BaseTemplateGameManager& IdleTemplateInitialiser::BaseGameManager() {
    if (!gameManager)
        throw Engine::InvalidOperationError("The idle initialiser has no game manager yet");
    return *gameManager;
}

BaseTemplateExperimentManager& IdleTemplateInitialiser::BaseExperimentManager() {
    if (!experimentManager)
        throw Engine::InvalidOperationError("The idle initialiser has no experiment manager yet");
    return *experimentManager;
}

void IdleTemplateInitialiser::Configure() {
    BaseTemplateInitialiser::Configure();
    // Entries cannot form their mode names without the initialiser, and a stored choice is matched
    // by that name.
    if (embeddedData)
        embeddedData->SetInitialiser(this);
}

void IdleTemplateInitialiser::OnInitialise() {
    experimentManager = AcquireManager<IdleTemplateExperimentManager>();
    BaseTemplateInitialiser::OnInitialise();
    const IdleExperiment& experiment = CurrentExperiment();
    // The copy has to exist before the piggy bank test below, which acquires that manager only if
    // the chosen data calls for it.
    CloneMetaDataStorage(experiment);
    AnalyticsManager()->SetExperiment(experiment.ModeName().value_or(""));
    AnalyticsManager()->SetSegment(Segment());
    gameManager = AcquireGameManager();
    if (Torvane::Utilities::Adverts::AdvertManager* adverts = AdvertManager())
        advertCompleteSubscription = adverts->AdvertHasCompleted.Subscribe(
            Token(), [this](AdType advertType) { OnAdvertComplete(advertType); });
    if (metaDataStorage && metaDataStorage->HasDataStorage<MetaDataStorageIdlePiggyBank>())
        AcquireManager<TemplatePiggyBankManager>();
}

void IdleTemplateInitialiser::CloneMetaDataStorage(const IdleExperiment& experiment) {
    // An experiment without data of its own runs on the default. With neither, metaDataStorage is
    // left as it was, so its users must test it for null.
    const Torvane::MetaDataStorage* source =
        experiment.metaDataStorage ? experiment.metaDataStorage.Get() : EmbeddedData().defaultMetaData.Get();
    if (!source)
        return;
    // The copy lives with the initialiser, so it goes when the initialiser's scene goes.
    metaDataStorage = Engine::Ref(&Engine::Instantiate(*source, &GetTransform()));
}

void IdleTemplateInitialiser::OnShutdown() {
    // The exchange leaves 0 behind, so a second shutdown does not present the old subscription
    // again.
    if (Torvane::Utilities::Adverts::AdvertManager* adverts = AdvertManager())
        adverts->AdvertHasCompleted.Unsubscribe(std::exchange(advertCompleteSubscription, 0));
    BaseTemplateInitialiser::OnShutdown();
}

void IdleTemplateInitialiser::OnPause(bool paused) {
    BaseTemplateInitialiser::OnPause(paused);
    if (!paused)
        CheckSegment();
}

void IdleTemplateInitialiser::OnAdvertComplete(AdType advertType) {
    if (advertType == AdType::VideoReward)
        CheckSegment();
}

void IdleTemplateInitialiser::CheckSegment() {
    const std::string segment = Segment();
    // Repeated resumes and adverts send nothing while the segment is unchanged.
    if (segment != previousSegment && AnalyticsManager())
        AnalyticsManager()->SetSegment(segment);
    previousSegment = segment;
}

std::string IdleTemplateInitialiser::VersionText() const {
    std::string text = BaseTemplateInitialiser::VersionText();
    // The choice needs both: EmbeddedData throws without data, and the saved game is reached
    // through a plain pointer. Asking for the version text can itself store the player's choice
    // when none is stored yet.
    if (!embeddedData || !SaveGameManager())
        return text;
    const IdleExperiment& experiment = Choice().CurrentExperiment();
    if (experiment.Mode())
        text += "." + experiment.Hash();
    return text;
}

} // namespace Template
