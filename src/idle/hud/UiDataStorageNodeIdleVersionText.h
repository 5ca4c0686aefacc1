#pragma once

#include "idle/initialiser/IdleExperiment.h"
#include "ui/binding/text/UiDataStorageNodeRawText.h"

#include <optional>
#include <string>

namespace Template {

/// The version text of the idle game: the application's version and build number, and a short tag
/// of the experiment the player is in, which names the experiment to support without telling the
/// player what it is.
class UiDataStorageNodeIdleVersionText : public Torvane::Ui::UiDataStorageNodeVersionText {
    VANTREL_TYPE(UiDataStorageNodeIdleVersionText, Torvane::Ui::UiDataStorageNodeVersionText)
public:
    /// Six upper-case hexadecimal digits for a player in an experiment, nothing otherwise.
    [[nodiscard]] std::string Suffix() const override { return Tag(Mode()); }
    /// The tag of a mode: the first six digits of the MD5 digest of its name.
    [[nodiscard]] static std::string Tag(std::optional<ExperimentMode> mode) {
        return mode ? IdleExperiment::HashOf(*mode) : std::string();
    }

private:
    /// The mode of the experiment that the idle initialiser chose; none outside one, or before
    /// there is an initialiser.
    [[nodiscard]] std::optional<ExperimentMode> Mode() const;
};

} // namespace Template
