#pragma once

#include "core/execution/EngineDataObject.h"
#include "core/paths/SystemPath.h"

#include <functional>
#include <optional>
#include <string>

namespace Torvane {

/// Where and how the data storages are written out as JSON by the export tool, which installs the
/// action that does it.
class DataStorageExportAsset final : public EngineDataObject {
    VANTREL_TYPE(DataStorageExportAsset, EngineDataObject)
public:
    /// None while no path is set; a path that is not absolute throws as `SystemPath` does.
    [[nodiscard]] std::optional<SystemPath> ExportPath() const;
    void SetExportAction(std::function<void(bool indented)> action) { exportAction = std::move(action); }
    /// Runs the installed action with `indented`; nothing without one.
    void Export() const;

    std::string tempExportPath;
    bool indented = false;

private:
    static void Describe(Engine::TypeBuilder<DataStorageExportAsset>& type);
    std::function<void(bool)> exportAction;
};

} // namespace Torvane
