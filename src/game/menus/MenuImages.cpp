/*
 * Helpers that put a named sprite on an image and blend two colours.
 */
#include "game/menus/MenuImages.h"

#include "engine/object/Component.h"
#include "engine/ui/core/UiSystem.h"
#include "ui/widgets/images/TorvaneImage.h"

#include <glm/common.hpp>

namespace Game::MenuImages {

void SetSprite(Torvane::Ui::TorvaneImage* image, std::string_view sprite) {
    if (!image)
        return;
    image->SetSprite(sprite.empty() ? nullptr : Engine::UiSystem::Of(image->App()).FindSprite(sprite));
}

Engine::Colour Lerp(Engine::Colour a, Engine::Colour b, float t) {
    // Halfway from a red of 0.2 to 0.6 gives 0.4; a `t` of 1.5 is cut to 1 and gives 0.6.
    t = glm::clamp(t, 0.0f, 1.0f);
    return {glm::mix(a.r, b.r, t), glm::mix(a.g, b.g, t), glm::mix(a.b, b.b, t), glm::mix(a.a, b.a, t)};
}

} // namespace Game::MenuImages
