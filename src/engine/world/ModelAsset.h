#pragma once

#include "engine/object/Object.h"
#include "engine/render/Model.h"

#include <cstddef>
#include <memory>

namespace Engine {

/// A model of the content folder ("models/people/recruit", or "people/recruit" for short), built from
/// its parts once and shared by every renderer that shows it.
class ModelAsset final : public Object {
    VANTREL_TYPE(ModelAsset, Object)
public:
    [[nodiscard]] const Model& Get() const { return model; }
    void Set(Model value) { model = std::move(value); }
    /// Gives one node another mesh, keeping the nodes and the clips that renderers are playing: a
    /// repaint shows on every renderer of the model from the next frame.
    void SetMesh(std::size_t node, std::shared_ptr<const Mesh> mesh) {
        if (node < model.nodes.size())
            model.nodes[node].mesh = std::move(mesh);
    }

private:
    Model model;
};

} // namespace Engine
