#pragma once

namespace Torvane::Ui {

/// The named UI sounds.
enum class ButtonSound { None = 0, Click = 1, Tap = 2, Open = 3, Close = 4 };

/// What plays the UI manager's button sounds: the game's UI sound manager.
class IUiSoundPlayer {
public:
    virtual ~IUiSoundPlayer() = default;
    virtual void PlayButtonSound(ButtonSound sound, float volume) = 0;
};

/// What objects that belong to no panel need of the UI manager.
class IUiManager {
public:
    virtual ~IUiManager() = default;
    /// The player of UI sounds, or none.
    [[nodiscard]] virtual IUiSoundPlayer* SoundManager() const = 0;
};

} // namespace Torvane::Ui
