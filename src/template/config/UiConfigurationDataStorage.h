#pragma once

#include "ui/binding/core/UiDataStorageAsset.h"

namespace Template {

/// The node set of a UI configuration screen: a UI storage asset of its own kind, so that content
/// can name it apart from the panels' assets. It adds nothing to the UI storage it is.
class UiConfigurationDataStorageAsset : public Torvane::Ui::UiDataStorageAsset {
    VANTREL_TYPE(UiConfigurationDataStorageAsset, Torvane::Ui::UiDataStorageAsset)
};

/// The component that carries a UI configuration asset.
class UiConfigurationDataStorage : public Torvane::Ui::UiDataStorage {
    VANTREL_TYPE(UiConfigurationDataStorage, Torvane::Ui::UiDataStorage)
public:
    [[nodiscard]] const Engine::TypeInfo& AssetType() const override {
        return UiConfigurationDataStorageAsset::StaticType();
    }
};

} // namespace Template
