#pragma once

#include "idle/rows/AreaId.h"
#include "idle/rows/MetaDataStorageIdle.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Game {

/// How far the player has come through restarts: no prestige yet, or at least one.
enum class PrestigeState { on_1st = 0, after_1st = 1 };

[[nodiscard]] std::string Name(PrestigeState state);
/// The state named by `text` in any letter case; none for a name that is not a state.
[[nodiscard]] std::optional<PrestigeState> ParsePrestigeState(std::string_view text);

/// One prestige state's row: the war and area that mark the chance of the next restart.
class MetaDataStorageIdlePrestigeModifier : public Template::MetaDataStorageNodeIdle {
    VANTREL_TYPE(MetaDataStorageIdlePrestigeModifier, Template::MetaDataStorageNodeIdle)
public:
    /// The row's `runId`.
    [[nodiscard]] std::string
    GetDisplayName(int index, const std::vector<Torvane::DataStorageNode*>& nodeList) const override;

    std::string runId; // the name of the prestige state the row belongs to
    Template::AreaId areaId = Template::AreaId::Area_Null;
    std::string warId;
    double opportunityDelay = 0;

private:
    static void Describe(Engine::TypeBuilder<MetaDataStorageIdlePrestigeModifier>& type);
};

} // namespace Game
