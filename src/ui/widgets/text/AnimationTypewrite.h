#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Torvane {

/// Reveals a text one character (code point) at a time, at most one per update, with a fixed pause
/// between characters. Its owner feeds it the frame time and shows `Text` until `Complete`.
class AnimationTypewrite {
public:
    enum class State { Stop = 0, Play = 1 };

    /// A negative `letterPause` (seconds) shows the whole text at once.
    AnimationTypewrite(std::string_view text, float letterPause);

    [[nodiscard]] const std::string& Text() const { return currentText; }
    [[nodiscard]] const std::string& FullText() const { return fullText; }
    [[nodiscard]] bool Complete() const { return currentText.size() == fullText.size(); }
    /// Seconds played so far.
    [[nodiscard]] float TotalDuration() const { return totalAnimationTime; }
    [[nodiscard]] State GetState() const { return state; }

    void Play() { state = State::Play; }
    void Stop() { state = State::Stop; }
    /// Back to nothing shown, stopped, with one pause already counted.
    void Rewind();
    /// Rewinds and plays; a given text replaces the present one, none keeps it.
    void Restart(std::optional<std::string_view> text = std::nullopt);
    /// Advances by `dT` seconds.
    void Update(float dT);

private:
    void RevealAllWhenUnanimated();

    std::string currentText;
    std::string fullText;
    State state = State::Stop;
    std::size_t characterIndex = 0; // byte offset of the next code point to reveal
    float animationTime = 0;
    float totalAnimationTime = 0;
    float characterPause;
};

} // namespace Torvane
