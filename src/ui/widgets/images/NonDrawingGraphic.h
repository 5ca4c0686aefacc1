#pragma once

#include "engine/object/Ref.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Graphic.h"

#include <vector>

namespace Torvane::Ui {

/// Draws nothing and takes every press on its rectangle, except those inside its holes, which reach
/// whatever lies behind: for tutorials that let one button through.
class NonDrawingGraphic : public Engine::Graphic {
    VANTREL_TYPE(NonDrawingGraphic, Engine::Graphic)
public:
    /// The same rectangle may be added more than once.
    void AddHole(Engine::RectTransform& hole) { holeList.emplace_back(hole); }
    /// Removes every entry of this rectangle.
    void RemoveHole(const Engine::RectTransform& hole);
    [[nodiscard]] std::size_t HoleCount() const { return holeList.size(); }

    void SetVerticesDirty() override {}
    void SetMaterialDirty() override {}
    [[nodiscard]] bool Raycast(glm::vec2 screenPoint, const Engine::Camera* camera) const override;

protected:
    void OnPopulateMesh(Engine::UiMesh&) override {}

private:
    static void Describe(Engine::TypeBuilder<NonDrawingGraphic>& type);

    std::vector<Engine::Ref<Engine::RectTransform>> holeList;
};

} // namespace Torvane::Ui
