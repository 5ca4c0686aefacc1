/*
 * Moves a text into the shown string one code point at a time as frame time builds up. Update
 * works only while playing and incomplete, and a negative pause bypasses it by filling the shown
 * string at once.
 */
#include "ui/widgets/text/AnimationTypewrite.h"

#include "engine/text/Utf8.h"

namespace Torvane {

AnimationTypewrite::AnimationTypewrite(std::string_view text, float letterPause)
    : fullText(text), characterPause(letterPause) {
    currentText.reserve(fullText.size());
    RevealAllWhenUnanimated();
}

void AnimationTypewrite::RevealAllWhenUnanimated() {
    if (characterPause < 0) {
        currentText = fullText;
        characterIndex = fullText.size();
    }
}

void AnimationTypewrite::Rewind() {
    state = State::Stop;
    animationTime = characterPause;
    currentText = std::string();
    currentText.reserve(fullText.size());
    characterIndex = 0;
    RevealAllWhenUnanimated();
}

void AnimationTypewrite::Restart(std::optional<std::string_view> text) {
    // Replaced before Rewind, which reserves and reveals by the full text.
    if (text)
        fullText = std::string(*text);
    Rewind();
    state = State::Play;
}

void AnimationTypewrite::Update(float dT) {
    if (Complete() || state != State::Play)
        return;
    // Tested before `dT` is added, and the excess carries over. With a pause of 0.25 and updates
    // of 0.125 after Rewind, every second update reveals a character.
    if (animationTime > characterPause) {
        animationTime -= characterPause;
        if (characterIndex < fullText.size()) {
            const std::size_t length = Engine::Utf8::Decode(fullText, characterIndex).length;
            currentText.append(fullText, characterIndex, length);
            characterIndex += length;
        } else {
            state = State::Stop;
        }
    }
    animationTime += dT;
    totalAnimationTime += dT;
}

} // namespace Torvane
