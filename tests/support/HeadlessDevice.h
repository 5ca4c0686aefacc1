#pragma once

#include "engine/base/Errors.h"
#include "engine/render/GraphicsDevice.h"

#include <memory>

namespace TestSupport {

/// A graphics device that draws off screen at `width` x `height`, for tests that look at pixels; null
/// where this machine cannot draw (the test then skips).
inline std::unique_ptr<Engine::GraphicsDevice> HeadlessDevice(int width, int height) {
    Engine::GraphicsOptions options;
    options.width = width;
    options.height = height;
    options.headless = true;
    options.vsync = false;
    try {
        return std::make_unique<Engine::GraphicsDevice>(options);
    } catch (const Engine::IoError&) {
        return nullptr;
    }
}

} // namespace TestSupport
