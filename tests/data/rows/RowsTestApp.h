#pragma once

#include "data/DataTestInitialiser.h"
#include "engine/content/Resources.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace DataTest {

/// A manager test whose content folder the test writes.
class ContentTest : public ManagerTest {
protected:
    /// Writes `text` to `relative` under the content folder, making its folders.
    void Write(const std::string& relative, const std::string& text) const {
        const std::filesystem::path path = folder.Path() / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
    /// The content folder is scanned once: files written since are seen after this.
    void Rescan() { app.UseContent(folder.Path()); }
    Engine::Resources& Content() { return app.GetResources(); }
    /// The recorded errors' messages, cleared.
    std::vector<std::string> TakeErrors() {
        std::vector<std::string> messages;
        for (const Engine::RecordedError& error : app.Errors())
            messages.push_back(error.message);
        app.ClearErrors();
        return messages;
    }
};

} // namespace DataTest
