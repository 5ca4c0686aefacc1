/*
 * Keeps the text form of prestige states and binds a prestige row's columns to its fields. Name
 * writes a state as text and ParsePrestigeState reads it back, both from one table.
 */
#include "game/prestige/MetaDataStorageIdlePrestigeModifier.h"

#include "engine/types/Register.h"

#include <algorithm>
#include <array>
#include <cctype>

VANTREL_ENUM(Game::PrestigeState, on_1st, after_1st)
VANTREL_REGISTER(Game::MetaDataStorageIdlePrestigeModifier)

namespace Game {

namespace {

// Indexed by the enum's value, so the order must match PrestigeState.
constexpr std::array<std::string_view, 2> names{"on_1st", "after_1st"};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        // The casts matter: std::tolower is undefined for a negative char.
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

} // namespace

std::string Name(PrestigeState state) {
    const auto index = static_cast<std::size_t>(state);
    // A value past the table becomes its number, so 2 gives "2", which ParsePrestigeState answers
    // with nullopt.
    return index < names.size() ? std::string(names[index]) : std::to_string(index);
}

std::optional<PrestigeState> ParsePrestigeState(std::string_view text) {
    for (std::size_t i = 0; i < names.size(); ++i)
        if (SameIgnoringCase(names[i], text))
            return static_cast<PrestigeState>(i);
    return std::nullopt;
}

std::string
MetaDataStorageIdlePrestigeModifier::GetDisplayName(int,
                                                    const std::vector<Torvane::DataStorageNode*>&) const {
    return runId;
}

void MetaDataStorageIdlePrestigeModifier::Describe(
    Engine::TypeBuilder<MetaDataStorageIdlePrestigeModifier>& type) {
    using Row = MetaDataStorageIdlePrestigeModifier;
    type.Field("runId", &Row::runId)
        .Field("areaId", &Row::areaId)
        .Field("warId", &Row::warId)
        .Field("opportunityDelay", &Row::opportunityDelay);
}

} // namespace Game
