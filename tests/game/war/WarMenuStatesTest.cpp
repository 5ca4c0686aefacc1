/*
 * Checks two things the war menu keeps between opening and closing: the layer mask to put back,
 * and which page is showing. The mask tests use separate objects, since a remembered mask stays
 * for the object's life.
 */
#include "game/war/WarMenuStates.h"

#include <gtest/gtest.h>

namespace {

using namespace Game;

// Opened over a full-screen menu, the screen finds no layers drawn; closing it must not leave the
// world undrawn.
TEST(WarMenuStates, AScreenFirstOpenedOverAFullScreenMenuDrawsTheWorldAgainOnClosing) {
    WarMenuStates overMenu;
    // A mask of 0 is not kept, so the caller's fallback 0xFF comes back until a mask with layers
    // arrives.
    overMenu.RememberMask(0);
    EXPECT_EQ(overMenu.MaskToRestore(0xFF), 0xFF);
    overMenu.RememberMask(0x0F);
    EXPECT_EQ(overMenu.MaskToRestore(0xFF), 0x0F) << "the first layers truly seen are kept";

    WarMenuStates plain;
    plain.RememberMask(0x3F);
    plain.RememberMask(0);
    EXPECT_EQ(plain.MaskToRestore(0xFF), 0x3F) << "remembered once, restored on every close";
}

TEST(WarMenuStates, TheDispatchPageCountsAsOpenOnlyWhileItIsShown) {
    WarMenuStates states;
    states.SetMenu(WarMenuState::DispatchMission);
    EXPECT_TRUE(states.DispatchMissionOpen());
    for (const WarMenuState left : {WarMenuState::Dispatch, WarMenuState::Map, WarMenuState::None}) {
        // Each pass opens the page again, so every state is tested as a way out of it.
        states.SetMenu(WarMenuState::DispatchMission);
        states.SetMenu(left);
        EXPECT_FALSE(states.DispatchMissionOpen()) << static_cast<int>(left);
    }
}

} // namespace
