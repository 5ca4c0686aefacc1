/*
 * Registers the audio test initialiser, which acquires the audio manager after the base has
 * initialised.
 */
#include "AudioTestApp.h"

#include "engine/types/Register.h"

VANTREL_REGISTER(AudioTest::AudioTestInitialiser)

namespace AudioTest {

void AudioTestInitialiser::OnInitialise() {
    Initialiser::OnInitialise();
    AcquireManager<Torvane::AudioManagement::AudioManager>();
}

} // namespace AudioTest
