#pragma once

#include "engine/base/Colour.h"

#include <string_view>

namespace Torvane::Ui {
class TorvaneImage;
}

namespace Game::MenuImages {

/// Shows the sprite of that name (none for an empty name); nothing without an image.
void SetSprite(Torvane::Ui::TorvaneImage* image, std::string_view sprite);
/// Each channel from `a` at 0 to `b` at 1, `t` clamped.
[[nodiscard]] Engine::Colour Lerp(Engine::Colour a, Engine::Colour b, float t);

} // namespace Game::MenuImages
