#pragma once

#include "data/rows/DataStorage.h"
#include "engine/object/DataAsset.h"
#include "engine/types/Codecs.h"

#include <optional>
#include <string>
#include <vector>

namespace Template {

/// The kinds of experiment this game runs.
enum class ExperimentMode { BuildingConstruction = 0 };

/// The platforms an experiment runs on.
enum class OperationMode { AndroidOnly = 0, IosOnly = 1, Both = 2 };

class IdleTemplateInitialiserData;
struct IdleExperiment;

/// What experiment entries and the idle experiment manager need of the idle initialiser.
class IIdleExperimentHost {
public:
    virtual ~IIdleExperimentHost() = default;
    /// The phase's name, a blank and `experimentName`: "Alpha Control".
    [[nodiscard]] virtual std::string GetPhaseExperimentName(const std::string& experimentName) const = 0;
    [[nodiscard]] virtual const IdleTemplateInitialiserData& EmbeddedData() const = 0;
    /// The player's experiment, chosen once and kept in the saved game.
    [[nodiscard]] virtual const IdleExperiment& CurrentExperiment() = 0;
};

/// One variant of the game's data that a share of new players is sent to, or one of the two
/// built-in control groups.
struct IdleExperiment {
    std::string modeString;
    ExperimentMode legacyMode = ExperimentMode::BuildingConstruction;
    bool repaired = false;
    bool operationModeRepaired = false;
    std::string hash; // six upper-case hexadecimal digits naming the mode's remote variables
    OperationMode operationMode = OperationMode::Both;
    int customPercentage = 0;
    bool deprecated = false;
    Engine::Ref<Torvane::MetaDataStorage> metaDataStorage;
    std::string overrideGameSceneName;

    // Not stored: a control group's name, and the mode parsed from `modeString`.
    bool control = false;
    std::string name;
    ExperimentMode mode = ExperimentMode::BuildingConstruction;
    bool enumValid = false;
    const IIdleExperimentHost* initialiser = nullptr;

    [[nodiscard]] static IdleExperiment MakeControl(std::string name);

    /// None for a control group or a mode that did not parse.
    [[nodiscard]] std::optional<ExperimentMode> Mode() const;
    /// A control group's name, else the phase's name and the mode; none when the mode did not parse.
    [[nodiscard]] std::optional<std::string> ModeName() const;
    [[nodiscard]] const std::string& Hash() const { return hash; }
    [[nodiscard]] bool Deprecated() const { return deprecated; }
    [[nodiscard]] int CustomPercentage() const { return customPercentage; }
    [[nodiscard]] bool EnumValid() const { return enumValid; }

    /// Brings an entry of an older asset up to date and parses its mode; run after loading.
    void Repair();
    /// The first six upper-case hexadecimal digits of the MD5 digest of the mode's name.
    [[nodiscard]] static std::string HashOf(ExperimentMode mode);

    static void Describe(Engine::RecordBuilder<IdleExperiment>& record);
};

/// The idle initialiser's authored data: the experiments and how players are spread over them.
class IdleTemplateInitialiserData : public Engine::DataAsset {
    VANTREL_TYPE(IdleTemplateInitialiserData, Engine::DataAsset)
public:
    OperationMode operationMode = OperationMode::AndroidOnly;
    Engine::Ref<Torvane::MetaDataStorage> defaultMetaData;
    bool forceExperimentOnNewPlayers = false;
    ExperimentMode modeToForce = ExperimentMode::BuildingConstruction;
    int individualPercentage = 5; // the phase control's share, and each experiment's by default
    bool customPercentages = false;
    std::vector<IdleExperiment> experimentList;
    bool useDebugExperiment = false;
    ExperimentMode debugExperimentMode = ExperimentMode::BuildingConstruction;

    static void Describe(Engine::TypeBuilder<IdleTemplateInitialiserData>& type);

    /// Repairs every entry and gives it its hash.
    void OnLoaded() override;
    /// Hands the initialiser to every entry, which needs it for its mode name.
    void SetInitialiser(const IIdleExperimentHost* initialiser);
};

} // namespace Template
