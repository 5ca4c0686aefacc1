#pragma once

#include "engine/sprite/Bitmap.h"

#include <glm/vec3.hpp>
#include <string>

namespace Torvane {

/// Debug messages drawn with the immediate-mode GUI. Call them between the GUI's frame start and
/// its rendering, as the debug GUI pass does.
class GuiHelper {
public:
    /// A box over the whole screen with the message centred in white at `fontSize` pixels.
    static void RenderGuiFullscreenMessage(const std::string& message, float fontSize);
    /// A box just fitting the text, centred above where the world point shows through the main
    /// camera, with the text in white from its upper left. Nothing without a camera.
    static void RenderGuiMessageAboveObject(const std::string& text, glm::vec3 worldPosition);

    /// (0, 0, width, height) in pixels, of the screen as it was on first use.
    [[nodiscard]] static const Engine::FloatRect& ScreenRect();
};

} // namespace Torvane
