#pragma once

#include "engine/ui/graphics/UiImage.h"

namespace Torvane::Ui {

/// An image drawn without colour: its sprite is shown from a grey copy on the atlas, made once per
/// sprite. It renders with the shared greyscale material unless one is assigned.
class GreyscaleImage : public Engine::UiImage {
    VANTREL_TYPE(GreyscaleImage, Engine::UiImage)
public:
    static constexpr const char* BaseMaterialName = "material_ui_defaultgreyscale";

    [[nodiscard]] const Engine::Material* GetMaterial() const override;
    [[nodiscard]] Engine::UiTextureSlot MainTexture() const override;
    /// The grey copy of the sprite, or null without a sprite.
    [[nodiscard]] const Engine::Sprite* GreySprite() const;

protected:
    void OnPopulateMesh(Engine::UiMesh& target) override;
};

} // namespace Torvane::Ui
