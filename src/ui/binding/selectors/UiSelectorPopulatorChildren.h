#pragma once

#include "ui/binding/selectors/UiSelectorPopulator.h"

#include <string>
#include <vector>

namespace Torvane::Ui {

/// Shows a selector's state through the children of its object, each the look of the states its
/// name lists ("Settings", or "Welcome|BasicWelcome"; names ignore case): a child is active exactly
/// while the current state, or one of the flags of a flag selector, is among them. A child named "*"
/// always shows. Once the looks of a state are in place the selector hears that it is complete, so a
/// screen can wait for a state before it goes.
class UiSelectorPopulatorChildren : public UiSelectorPopulator {
    VANTREL_TYPE(UiSelectorPopulatorChildren, UiSelectorPopulator)
public:
    void Refresh() override;

    /// Whether a look named `lookName` belongs to `state` (flags joined by "|" or ",").
    [[nodiscard]] static bool Shows(const std::string& lookName, const std::string& state);

private:
    /// The names of its children, one state each; the child "*" names none.
    [[nodiscard]] std::vector<std::string> EntryStates() const override;
    [[nodiscard]] bool NamesState(const std::string& entry, const std::string& state) const override;

    std::string shownState;
    bool shown = false;
};

} // namespace Torvane::Ui
