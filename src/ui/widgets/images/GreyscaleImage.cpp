/*
 * Shows a sprite in grey by sampling a second, grey bitmap placed on the same atlas set.
 * GreySprite finds or makes that copy on demand, so the first texture query or mesh build pays for
 * it. MainTexture names the copy's page, and OnPopulateMesh moves the texture coordinates to the
 * copy's place. The two must agree, since the copy may lie on another page than the sprite.
 */
#include "ui/widgets/images/GreyscaleImage.h"

#include "engine/app/Application.h"
#include "engine/render/Material.h"
#include "engine/sprite/SpriteAtlas.h"
#include "engine/types/Register.h"
#include "engine/ui/core/UiSystem.h"
#include "ui/widgets/images/WidgetMaterials.h"

#include <cmath>

VANTREL_REGISTER(Torvane::Ui::GreyscaleImage)

namespace Torvane::Ui {

namespace {

/// The sprite's pixels with each colour replaced by its luminance; alpha kept.
Engine::Bitmap GreyPixels(const Engine::Sprite& sprite, const Engine::Bitmap& page) {
    Engine::Bitmap grey(sprite.rect.width, sprite.rect.height, 4);
    for (int y = 0; y < sprite.rect.height; ++y)
        for (int x = 0; x < sprite.rect.width; ++x) {
            const std::uint8_t* from = page.At(sprite.rect.x + x, sprite.rect.y + y);
            std::uint8_t* to = grey.At(x, y);
            // The weights add up to 1, so the result stays within 0 to 255: red 200, green 100,
            // blue 50 gives 124.2, stored as 124.
            const float luminance = 0.299f * from[0] + 0.587f * from[1] + 0.114f * from[2];
            to[0] = to[1] = to[2] = static_cast<std::uint8_t>(std::lround(luminance));
            to[3] = from[3];
        }
    return grey;
}

} // namespace

const Engine::Material* GreyscaleImage::GetMaterial() const {
    const Engine::Material* assigned = UiImage::GetMaterial();
    return assigned ? assigned : WidgetMaterials::Of(App()).Get(BaseMaterialName).get();
}

const Engine::Sprite* GreyscaleImage::GreySprite() const {
    const Engine::Sprite* sprite = GetSprite();
    if (!sprite)
        return nullptr;
    Engine::SpriteAtlas& atlas = Engine::UiSystem::Of(App()).Sprites();
    // The derived name is the key that lets images with the same sprite share one copy.
    const std::string name = sprite->name + "#greyscale";
    if (const Engine::Sprite* made = atlas.TryFind(name))
        return made;
    // The border is passed on so that the copy is described with the same slices as its source.
    return &atlas.AddBitmap(name, GreyPixels(*sprite, atlas.Pages().Page(sprite->page)), sprite->border);
}

Engine::UiTextureSlot GreyscaleImage::MainTexture() const {
    const Engine::Sprite* grey = GreySprite();
    return grey ? Engine::UiTextureSlot{grey->page, nullptr, -1} : UiImage::MainTexture();
}

// Drawn as the image would be, then moved from the sprite's place on the atlas to its grey copy's.
void GreyscaleImage::OnPopulateMesh(Engine::UiMesh& target) {
    UiImage::OnPopulateMesh(target);
    const Engine::Sprite* sprite = GetSprite();
    const Engine::Sprite* grey = GreySprite();
    if (!sprite || !grey)
        return;
    const Engine::FloatRect& from = sprite->uv;
    const Engine::FloatRect& to = grey->uv;
    // Each coordinate keeps its relative place: with a source starting at 0.25 and 0.5 wide, and a
    // copy starting at 0.5 and 0.25 wide, 0.5 becomes 0.625.
    for (Engine::UiVertex& vertex : target.MutableVertices())
        vertex.uv = {to.x + (vertex.uv.x - from.x) / from.width * to.width,
                     to.y + (vertex.uv.y - from.y) / from.height * to.height};
}

} // namespace Torvane::Ui
