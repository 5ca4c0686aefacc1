#pragma once

#include "core/logging/Logger.h"
#include "engine/sprite/SpriteAtlas.h"
#include "engine/ui/UiFixture.h"

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace Torvane::Ui::Testing {

/// Keeps the errors logged against objects.
class LoggedErrors final : public ILogHandler {
public:
    void LogFormat(LogType type, const Engine::Object* context, std::string_view,
                   const std::vector<std::string>& arguments) override {
        if (type == LogType::Error)
            errors.push_back({context, arguments.empty() ? std::string() : arguments.front()});
    }
    void LogException(const std::exception&, const Engine::Object*) override {}

    struct Entry {
        const Engine::Object* context;
        std::string message;
    };
    std::vector<Entry> errors;
};

/// A screen with helpers to add sprites drawn pixel by pixel.
class ImageFixture : public Engine::Testing::UiFixture {
protected:
    ImageFixture() { logger.SetLogHandler(&logged); }

    /// A sprite whose pixel (x, y from the lower left) has the alpha `alphaAt` gives, from 0 to 255.
    const Engine::Sprite& AddSprite(
        const std::string& name, int width, int height, Engine::SliceBorder border = {},
        const std::function<std::uint8_t(int, int)>& alphaAt = [](int, int) { return 255; }) {
        Engine::Bitmap bitmap(width, height, 4);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                std::uint8_t* pixel = bitmap.At(x, height - 1 - y); // rows run from the top
                pixel[0] = pixel[1] = pixel[2] = 255;
                pixel[3] = alphaAt(x, y);
            }
        return ui.Sprites().AddBitmap(name, bitmap, border);
    }

    /// Builds what was marked.
    void Settle() { ui.Update(); }

    std::ostringstream console;
    Logger logger{console};
    LoggedErrors logged;
};

} // namespace Torvane::Ui::Testing
