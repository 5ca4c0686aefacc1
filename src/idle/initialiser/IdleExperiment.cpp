/*
 * Turns authored experiment entries into usable ones and gives them their names and tags. After an
 * asset loads, OnLoaded repairs the entries, parses their modes and derives their hashes, while
 * SetInitialiser supplies the host that ModeName needs for the phase. Control groups skip this
 * path: MakeControl builds them in memory, with a ready name and no mode.
 */
#include "idle/initialiser/IdleExperiment.h"

#include "data/crypto/Md5.h"
#include "data/save/PreferencesHelper.h"
#include "engine/types/Register.h"

VANTREL_REGISTER(Template::IdleTemplateInitialiserData)
VANTREL_ENUM(Template::ExperimentMode, BuildingConstruction)
VANTREL_ENUM(Template::OperationMode, AndroidOnly, IosOnly, Both)

namespace Template {

IdleExperiment IdleExperiment::MakeControl(std::string name) {
    IdleExperiment entry;
    entry.control = true;
    entry.name = std::move(name);
    entry.operationMode = OperationMode::Both;
    return entry;
}

std::optional<ExperimentMode> IdleExperiment::Mode() const {
    if (control || !enumValid)
        return std::nullopt;
    return mode;
}

// This text is kept in the saved game and matched later, so a changed spelling loses stored
// choices. A control group's name is already complete; an authored entry gets its phase here, as
// in "Alpha BuildingConstruction", and has no name until the initialiser is set.
std::optional<std::string> IdleExperiment::ModeName() const {
    if (control)
        return name;
    if (!enumValid || !initialiser)
        return std::nullopt;
    return initialiser->GetPhaseExperimentName(modeString);
}

void IdleExperiment::Repair() {
    // The old number is used only for an unmarked entry without text, where 0 becomes
    // "BuildingConstruction"; a modeString already present wins.
    if (!repaired && modeString.empty())
        modeString = Torvane::PreferencesHelper::EnumerationText(typeid(ExperimentMode),
                                                                 static_cast<std::int64_t>(legacyMode));
    if (!operationModeRepaired)
        operationMode = OperationMode::Both;
    repaired = true;
    operationModeRepaired = true;
    std::int64_t parsed = 0;
    enumValid = Torvane::PreferencesHelper::ParseEnumeration(typeid(ExperimentMode), modeString, parsed);
    // Meaningful only while enumValid holds: 0, the starting value of parsed, is also
    // BuildingConstruction, so the number alone cannot show a failed parse.
    mode = static_cast<ExperimentMode>(parsed);
}

// Hashes the mode's text and not its number, so renaming an enumerator changes the tag while
// renumbering it does not.
std::string IdleExperiment::HashOf(ExperimentMode value) {
    const std::string modeName =
        Torvane::PreferencesHelper::EnumerationText(typeid(ExperimentMode), static_cast<std::int64_t>(value));
    return Torvane::Md5::UpperHex(modeName).substr(0, 6);
}

void IdleExperiment::Describe(Engine::RecordBuilder<IdleExperiment>& record) {
    record.Field("modeString", &IdleExperiment::modeString)
        .Field("legacyMode", &IdleExperiment::legacyMode)
        .Field("repaired", &IdleExperiment::repaired)
        .Field("operationModeRepaired", &IdleExperiment::operationModeRepaired)
        .Field("hash", &IdleExperiment::hash)
        .Field("operationMode", &IdleExperiment::operationMode)
        .Field("customPercentage", &IdleExperiment::customPercentage)
        .Field("deprecated", &IdleExperiment::deprecated)
        .Field("metaDataStorage", &IdleExperiment::metaDataStorage)
        .Field("overrideGameSceneName", &IdleExperiment::overrideGameSceneName);
}

void IdleTemplateInitialiserData::Describe(Engine::TypeBuilder<IdleTemplateInitialiserData>& type) {
    type.Field("operationMode", &IdleTemplateInitialiserData::operationMode)
        .Field("defaultMetaData", &IdleTemplateInitialiserData::defaultMetaData)
        .Field("forceExperimentOnNewPlayers", &IdleTemplateInitialiserData::forceExperimentOnNewPlayers)
        .Field("modeToForce", &IdleTemplateInitialiserData::modeToForce)
        .Field("individualPercentage", &IdleTemplateInitialiserData::individualPercentage)
        .Field("customPercentages", &IdleTemplateInitialiserData::customPercentages)
        .Field("experimentList", &IdleTemplateInitialiserData::experimentList)
        .Field("useDebugExperiment", &IdleTemplateInitialiserData::useDebugExperiment)
        .Field("debugExperimentMode", &IdleTemplateInitialiserData::debugExperimentMode);
}

void IdleTemplateInitialiserData::OnLoaded() {
    // Authored by hand, so the hash is always derived from the mode rather than trusted.
    for (IdleExperiment& entry : experimentList) {
        // Mode reads what Repair parses, so the hash has to come second; a mode that did not parse
        // clears the stored hash.
        entry.Repair();
        entry.hash = entry.Mode() ? IdleExperiment::HashOf(*entry.Mode()) : std::string();
    }
}

void IdleTemplateInitialiserData::SetInitialiser(const IIdleExperimentHost* initialiser) {
    for (IdleExperiment& entry : experimentList)
        entry.initialiser = initialiser;
}

} // namespace Template
