#pragma once

#include <string>

namespace Engine {
class ObjectBuilder;
class Scene;
namespace Content {
class Node;
}
} // namespace Engine

namespace Torvane::Ui {

/// The content format of panel scenes: the scene "uiscene_" + name is the file "panels/" + name.
/// The file declares the screen's data nodes and its objects; the loader adds the root (with its
/// canvas, scaler, raycaster, `UiPanel` and data storage), fills the `UiPanel` in, and derives
/// what can be derived. docs/authoring.md ("Panels") describes the format.
class PanelFormat {
public:
    static constexpr const char* Folder = "panels";

    /// Builds the panel file `file` into `scene`, whose objects come alive at the end.
    static void Build(Engine::ObjectBuilder& builder, const Engine::Content::Node& file,
                      Engine::Scene& scene);
};

} // namespace Torvane::Ui
