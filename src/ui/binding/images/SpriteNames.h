#pragma once

#include "engine/sprite/SpriteAtlas.h"
#include "engine/ui/core/UiSystem.h"

#include <string>

namespace Torvane::Ui {

/// The name of a sprite; empty for none.
inline std::string SpriteName(const Engine::Sprite* sprite) { return sprite ? sprite->name : std::string(); }

/// Shows the sprite `name` on an engine or framework image unless it shows already; an empty name
/// shows none.
template <typename TImage>
void ShowSprite(TImage& image, const std::string& name) {
    const Engine::Sprite* current = image.GetSprite();
    if (current && current->name == name)
        return;
    image.SetSprite(name.empty() ? nullptr : Engine::UiSystem::Of(image.App()).FindSprite(name));
}

} // namespace Torvane::Ui
