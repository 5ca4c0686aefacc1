#include "app/WindowedRunner.h"

#include <SDL2/SDL_keycode.h>
#include <gtest/gtest.h>
#include <set>

// A text field reads Return, Backspace and the cursor keys: each must come from a key of the window,
// or a player at a desktop can type a name but neither correct nor confirm it.
TEST(WindowKeys, EveryKeyTheGameReadsComesFromAKeyOfTheWindow) {
    const SDL_Keycode windowKeys[] = {SDLK_ESCAPE,    SDLK_AC_BACK, SDLK_RETURN, SDLK_KP_ENTER,
                                      SDLK_BACKSPACE, SDLK_DELETE,  SDLK_LEFT,   SDLK_RIGHT,
                                      SDLK_HOME,      SDLK_END,     SDLK_TAB};
    std::set<Engine::Key> reached;
    for (const SDL_Keycode code : windowKeys)
        if (const std::optional<Engine::Key> key = App::GameKeyOf(code))
            reached.insert(*key);
    for (int key = 0; key < static_cast<int>(Engine::Key::Count); ++key)
        EXPECT_TRUE(reached.count(static_cast<Engine::Key>(key))) << "no window key gives game key " << key;
}

TEST(WindowKeys, EscapeIsTheBackKeyAndLettersAreOnlyText) {
    EXPECT_EQ(App::GameKeyOf(SDLK_ESCAPE), Engine::Key::Back);
    EXPECT_EQ(App::GameKeyOf(SDLK_KP_ENTER), Engine::Key::Return);
    EXPECT_EQ(App::GameKeyOf(SDLK_a), std::nullopt);
    EXPECT_EQ(App::GameKeyOf(SDLK_SPACE), std::nullopt);
}
