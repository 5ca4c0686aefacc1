/*
 * Registers the selector kinds and their enumerations, and defines the state names that are not
 * produced in the templates. Those templates find names through EnumOf and NameOf, so an
 * enumeration must be registered before its states can be named.
 */
#include "ui/binding/selectors/UiDataStorageNodeSelector.h"

#include "data/device/DeviceHelper.h"
#include "engine/types/Register.h"

VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeSelector)
VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeSelectorToggle)
VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeSelectorIndex)
VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeSelectorDevice)
VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeSelectorGeneric)
VANTREL_ENUM(Torvane::Ui::UiDataStorageNodeSelectorToggleState, On, Off)
VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeSelectorNotch)
VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeSelectorQuadrant)
VANTREL_ENUM(Torvane::Ui::UiDataStorageNodeSelectorNotchState, None, IPhoneX)
VANTREL_ENUM(Torvane::Ui::UiDataStorageNodeSelectorQuadrantState, BottomLeft, TopLeft, TopRight, BottomRight)

namespace Torvane::Ui {

const Engine::EnumInfo& SelectorDetail::EnumOf(const std::type_info& type) {
    // A missing entry comes back as null and is turned into an exception, so callers use the
    // returned reference without a check.
    if (const Engine::EnumInfo* found = Engine::TypeRegistry::Instance().FindEnum(std::type_index(type)))
        return *found;
    throw Engine::InvalidOperationError(std::string("A selector's enumeration is not registered: ") +
                                        type.name());
}

std::string SelectorDetail::NameOf(const std::type_info& type, std::int64_t value) {
    return EnumOf(type).NameOf(value);
}

void UiDataStorageNodeSelectorIndex::Describe(Engine::TypeBuilder<UiDataStorageNodeSelectorIndex>& type) {
    type.Field("index", &UiDataStorageNodeSelectorIndex::index);
}

std::vector<std::string> UiDataStorageNodeSelectorIndex::StateStringList() const {
    std::vector<std::string> names;
    // Offers 0 to 31 as choices only; the index itself is not limited to them, and 40 still gives
    // the state "40".
    for (int each = 0; each < 32; ++each)
        names.push_back(std::to_string(each));
    return names;
}

const std::string& UiDataStorageNodeSelectorIndex::CurrentStateString() const {
    const int value = index.Assigned() ? index.Value() : 0;
    // Read every frame: write the digits into the kept string, which allocates nothing once grown.
    cachedStateString.clear();
    cachedStateString += std::to_string(value);
    // The next call rewrites this same string, so a caller comparing states between frames must
    // keep a copy, not the reference.
    return cachedStateString;
}

const std::string& UiDataStorageNodeSelectorDevice::CurrentStateString() const {
    // Static, so that the returned reference stays valid after the call.
    static const std::string android = "Android";
    return android;
}

const std::string& UiDataStorageNodeSelectorNotch::CurrentStateString() const {
    static const std::string notch = "IPhoneX";
    static const std::string none = "None";
    // Asks the device on each call; the inherited state field plays no part in the name.
    return DeviceHelper::IsIPhoneX() ? notch : none;
}

} // namespace Torvane::Ui
