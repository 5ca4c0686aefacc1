/*
 * Turns elapsed time into a frame index and that index into one cell of the sprite's inner
 * rectangle. `Update` advances the timer and marks the vertices dirty only when the frame changes;
 * the rebuilt quad takes its texture rectangle from `GetUv`.
 */
#include "ui/widgets/images/TorvaneImageSheet.h"

#include "engine/app/Application.h"
#include "engine/math/Mathf.h"
#include "engine/types/Register.h"

#include <cmath>
#include <limits>

VANTREL_REGISTER(Torvane::Ui::TorvaneImageSheet)

namespace Torvane::Ui {

void TorvaneImageSheet::Describe(Engine::TypeBuilder<TorvaneImageSheet>& type) {
    type.Field("gridWidth", &TorvaneImageSheet::gridWidth)
        .Field("gridHeight", &TorvaneImageSheet::gridHeight)
        .Field("frameRate", &TorvaneImageSheet::frameRate)
        .Field("unscaledTime", &TorvaneImageSheet::unscaledTime);
}

void TorvaneImageSheet::SetGrid(int width, int height) {
    gridWidth = width;
    gridHeight = height;
    SetVerticesDirty();
}

bool TorvaneImageSheet::Animates() const { return frameRate > std::numeric_limits<float>::denorm_min(); }

void TorvaneImageSheet::OnEnabled() {
    TorvaneImage::OnEnabled();
    // Replaces an authored type, since `GetUv` serves only the simple quad.
    SetType(ImageType::Simple);
}

void TorvaneImageSheet::Update() {
    if (!Animates()) {
        currentFrame = 0;
        return;
    }
    const Engine::Time& time = App().GetTime();
    timer += static_cast<float>(unscaledTime ? time.unscaledDeltaTime : time.deltaTime);
    const float cycle = static_cast<float>(gridWidth * gridHeight) / frameRate;
    // Keeps the remainder of the cycle: 4 by 2 frames at 10 a second last 0.8 s, so 0.85 wraps to
    // 0.05, frame 0. An empty grid gives a cycle of 0 and must not divide.
    timer = cycle > 0 ? timer - std::floor(timer / cycle) * cycle : 0;
    const int frame = static_cast<int>(timer * frameRate);
    if (frame != currentFrame) {
        currentFrame = frame;
        SetVerticesDirty();
    }
}

TorvaneImage::Uv TorvaneImageSheet::GetUv() const {
    if (gridWidth <= 0 || gridHeight <= 0 || !Animates())
        return TorvaneImage::GetUv();
    const Uv inner = GetInnerUv();
    const int column = currentFrame % gridWidth, row = currentFrame / gridWidth;
    const auto u = [&](int c) {
        return inner.x + inner.width * static_cast<float>(c) / static_cast<float>(gridWidth);
    };
    const auto v = [&](int r) {
        return inner.y + inner.height * static_cast<float>(r) / static_cast<float>(gridHeight);
    };
    // Rows count from the top but v rises from the bottom, hence the flip: frame 5 of 4 by 2 is
    // column 1, row 1, the lower half in v.
    return Engine::Rect::MinMax({u(column), v(gridHeight - row - 1)}, {u(column + 1), v(gridHeight - row)});
}

} // namespace Torvane::Ui
