#pragma once

#include "ui/binding/nodes/UiDataStorageNodeSelector.h"
#include "ui/binding/populators/UiPopulator.h"

#include <cstdint>

namespace Torvane::Ui {

/// Shows the looks of a selector's state. Each child of its object is the look of the states that
/// its name lists ("Settings", or "Welcome|BasicWelcome"): it is active exactly while the current
/// state, or for a flag selector one of its flags, is among them (names ignore case). Children named
/// "*" are always shown. Once a state shows, the selector hears that it is complete.
class UiSelectorPopulator : public UiPopulator {
    VANTREL_TYPE(UiSelectorPopulator, UiPopulator)
public:
    [[nodiscard]] UiDataStorageNode* Node() const override { return selectorData.Get(); }
    void Register(UiDataStorageNode& node) override;
    void Refresh() override;

    /// Whether a look named `lookName` belongs to `state` (flags joined by "|").
    [[nodiscard]] static bool Shows(const std::string& lookName, const std::string& state);

protected:
    bool Setup() override;

private:
    static void Describe(Engine::TypeBuilder<UiSelectorPopulator>& type);

    Engine::Ref<UiDataStorageNodeSelector> selectorData;
    std::uint64_t shownVersion = 0;
    std::string shownState;
};

} // namespace Torvane::Ui
