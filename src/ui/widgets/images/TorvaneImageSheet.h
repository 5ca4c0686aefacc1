#pragma once

#include "ui/widgets/images/TorvaneImage.h"

namespace Torvane::Ui {

/// Plays a sprite sheet: a grid of frames inside one sprite, left to right along the top row first,
/// at a frame rate. It animates the simple quad only.
class TorvaneImageSheet : public TorvaneImage {
    VANTREL_TYPE(TorvaneImageSheet, TorvaneImage)
public:
    [[nodiscard]] int CurrentFrame() const { return currentFrame; }
    void SetGrid(int width, int height);
    /// Frames a second; 0 shows the first frame only.
    void SetFrameRate(float value) { frameRate = value; }
    /// Frames follow real time, whatever the game's time scale.
    void SetUnscaledTime(bool value) { unscaledTime = value; }

    /// The present frame's cell of the inner rectangle.
    [[nodiscard]] Uv GetUv() const override;

    void OnEnabled() override;
    void Update() override;

private:
    static void Describe(Engine::TypeBuilder<TorvaneImageSheet>& type);
    [[nodiscard]] bool Animates() const;

    int gridWidth = 1;
    int gridHeight = 1;
    float frameRate = 10;
    bool unscaledTime = true;
    float timer = 0; // seconds into the cycle
    int currentFrame = 0;
};

} // namespace Torvane::Ui
