/*
 * Builds the pool of experiments a player can belong to and settles on one of them. The current
 * experiment comes from a forced, a stored or a newly drawn choice; it is saved as a mode name,
 * and later reads look that name up in the pool. The pool is built once, and the shares, the draw
 * and the look-ups all rely on its order and hand out references to its entries.
 */
#include "idle/initialiser/IdleExperimentChoice.h"

#include "data/localisation/Locale.h"
#include "data/save/SaveGameManager.h"
#include "engine/app/Application.h"
#include "idle/experiments/IdleTemplateExperimentManager.h"

#include <algorithm>

namespace Template {

IdleExperimentChoice::IdleExperimentChoice(const IIdleExperimentHost& host, Context context)
    : host(host), context(context) {}

const std::vector<const IdleExperiment*>& IdleExperimentChoice::ExperimentList() {
    if (experimentList)
        return *experimentList;
    controls.push_back(IdleExperiment::MakeControl(DefaultPoolName));
    controls.push_back(IdleExperiment::MakeControl(host.GetPhaseExperimentName("Control")));
    // The pool keeps addresses, so controls is a deque, whose elements stay put on push_back, and
    // the host's experimentList must not be resized afterwards. The Default Pool has to stay
    // first, because DefaultExperiment takes the front.
    std::vector<const IdleExperiment*> list = {&controls[0], &controls[1]};
    for (const IdleExperiment& entry : host.EmbeddedData().experimentList)
        if (entry.enumValid && Applicable(entry) && !GetExperimentDisabled(entry))
            list.push_back(&entry);
    experimentList = std::move(list);
    return *experimentList;
}

bool IdleExperimentChoice::Applicable(const IdleExperiment& entry) const {
    const OperationMode dataMode = host.EmbeddedData().operationMode;
    // A single platform set in the data decides for the whole list; only Both leaves the decision
    // to each entry's own mode.
    return dataMode == OperationMode::Both ? OperationModeApplicable(entry.operationMode)
                                           : OperationModeApplicable(dataMode);
}

bool IdleExperimentChoice::GetExperimentDisabled(const IdleExperiment& experiment) const {
    return !experiment.control && context.experiments && context.experiments->ExperimentDisabled(experiment);
}

int IdleExperimentChoice::GetExperimentPercentage(const IdleExperiment& experiment) {
    const std::vector<const IdleExperiment*>& list = ExperimentList();
    // A deprecated experiment is never drawn but stays in the pool, so a player who already has it
    // stored keeps it.
    if (!experiment.control)
        return experiment.deprecated || !context.experiments
                   ? 0
                   : context.experiments->ExperimentPercentage(experiment);
    const int phaseShare = host.EmbeddedData().individualPercentage;
    // The comparison is by address, so the argument must be the pool's own entry and not a copy.
    if (&experiment != list.front())
        return phaseShare;
    int others = 0;
    for (const IdleExperiment* entry : list)
        if (!entry->control)
            others += GetExperimentPercentage(*entry);
    // The Default Pool takes what is left: with a phase share of 5 and experiments of 5 and 10 it
    // gets 100 - 5 - 15 = 80. If the other shares pass 100 it gets 0 and the total exceeds 100,
    // which is why the draw ranges over TotalPercentage.
    return std::max(0, 100 - phaseShare - others);
}

int IdleExperimentChoice::TotalPercentage() {
    int total = 0;
    for (const IdleExperiment* entry : ExperimentList())
        total += GetExperimentPercentage(*entry);
    return total;
}

const IdleExperiment& IdleExperimentChoice::SelectExperiment() {
    if (Torvane::Locale::Language() != "en")
        return DefaultExperiment();
    return ExperimentAtDraw(Engine::Application::Current().GetRandom().Range(0, TotalPercentage()));
}

// Treats the shares as adjoining spans. With 80, 5, 5 and 10, a draw of 87 becomes 7, then 2, and
// falls on the third entry; a share of 0 is never hit.
const IdleExperiment& IdleExperimentChoice::ExperimentAtDraw(int draw) {
    for (const IdleExperiment* entry : ExperimentList()) {
        const int share = GetExperimentPercentage(*entry);
        if (draw < share)
            return *entry;
        draw -= share;
    }
    return DefaultExperiment();
}

const IdleExperiment& IdleExperimentChoice::CurrentExperiment() {
    Torvane::SaveGameManager& save = *context.saveGame;
    // A forced choice has its own key, so it outlasts the first session and wins over a drawn
    // choice without overwriting it.
    if (const IdleExperiment* forced = context.firstSession ? ForcedExperiment() : nullptr)
        save.SetString(ForcedExperimentKey, forced->ModeName().value_or(""));
    if (save.HasKey(ForcedExperimentKey))
        return Named(save.GetString(ForcedExperimentKey, ""));
    if (host.EmbeddedData().operationMode == OperationMode::IosOnly)
        return save.HasKey(ExperimentKey) ? DefaultExperiment()
                                          : StoreChoice(ExperimentKey, DefaultExperiment());
    if (!save.HasKey(ExperimentKey))
        return StoreChoice(ExperimentKey, SelectExperiment());
    // A name that is not in the pool gives the Default Pool but stays stored, so the player
    // returns to the experiment when a later run lists it again.
    return Named(save.GetString(ExperimentKey, ""));
}

const IdleExperiment& IdleExperimentChoice::Named(const std::string& modeName) {
    for (const IdleExperiment* entry : ExperimentList())
        if (entry->ModeName() == modeName)
            return *entry;
    return DefaultExperiment();
}

const IdleExperiment& IdleExperimentChoice::StoreChoice(const char* key, const IdleExperiment& entry) {
    context.saveGame->SetString(key, entry.ModeName().value_or(""));
    return entry;
}

std::optional<ExperimentMode> IdleExperimentChoice::ForcedExperimentMode() const {
    const IdleTemplateInitialiserData& data = host.EmbeddedData();
    return data.forceExperimentOnNewPlayers ? std::optional(data.modeToForce) : std::nullopt;
}

const IdleExperiment* IdleExperimentChoice::ForcedExperiment() {
    const std::optional<ExperimentMode> forced = ForcedExperimentMode();
    // Without this return an empty forced mode would equal the empty mode of a control group, and
    // the loop would pick the Default Pool.
    if (!forced)
        return nullptr;
    for (const IdleExperiment* entry : ExperimentList())
        if (entry->Mode() == forced)
            return entry;
    return nullptr;
}

std::optional<ExperimentMode> IdleExperimentChoice::DebugExperimentMode() const {
    const IdleTemplateInitialiserData& data = host.EmbeddedData();
    return data.useDebugExperiment ? std::optional(data.debugExperimentMode) : std::nullopt;
}

std::string IdleExperimentChoice::DebugExperimentName() {
    if (context.saveGame->HasKey(DebugExperimentKey))
        return context.saveGame->GetString(DebugExperimentKey, "");
    if (const std::optional<ExperimentMode> mode = DebugExperimentMode())
        return host.GetPhaseExperimentName(Torvane::PreferencesHelper::EnumerationText(
            typeid(ExperimentMode), static_cast<std::int64_t>(*mode)));
    return DefaultExperiment().ModeName().value_or("");
}

int IdleExperimentChoice::DebugExperiment() {
    if (!context.saveGame->HasKey(DebugExperimentKey))
        return -1;
    std::string text = context.saveGame->GetString(DebugExperimentKey, "");
    const std::string phase = host.GetPhaseExperimentName("");
    // The phase text ends in a blank, so "Alpha BuildingConstruction" is cut to
    // "BuildingConstruction" and gives 0, while "Default Pool" names no mode and gives -1. An
    // empty phase must skip the loop, because find would match it again and again without erasing
    // anything.
    for (std::size_t at = phase.empty() ? std::string::npos : text.find(phase); at != std::string::npos;
         at = text.find(phase))
        text.erase(at, phase.size());
    std::int64_t value = 0;
    return Torvane::PreferencesHelper::ParseEnumeration(typeid(ExperimentMode), text, value)
               ? static_cast<int>(value)
               : -1;
}

void IdleExperimentChoice::DebugResetExperiment() { StoreDebugChoice(std::nullopt); }

void IdleExperimentChoice::DebugControl1Experiment() { StoreDebugChoice(std::string(DefaultPoolName)); }

void IdleExperimentChoice::DebugControl2Experiment() {
    StoreDebugChoice(host.GetPhaseExperimentName("Control"));
}

void IdleExperimentChoice::SetDebugExperiment(ExperimentMode mode) {
    StoreDebugChoice(host.GetPhaseExperimentName(Torvane::PreferencesHelper::EnumerationText(
        typeid(ExperimentMode), static_cast<std::int64_t>(mode))));
}

void IdleExperimentChoice::StoreDebugChoice(const std::optional<std::string>& text) {
    Torvane::SaveGameManager& save = *context.saveGame;
    if (text) {
        save.SetString(DebugExperimentKey, *text);
        // Saving has to happen before it is switched off, or the choice would not outlive the run.
        save.Save();
    }
    save.DisableSaving();
}

bool IdleExperimentChoice::OperationModeApplicable(OperationMode mode) {
    return mode == OperationMode::AndroidOnly || mode == OperationMode::Both;
}

} // namespace Template
