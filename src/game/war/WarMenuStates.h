#pragma once

#include "game/war/WarTypes.h"

#include <cstdint>

namespace Game {

/// The war screen's page and dialog, with the rules that hang on their changes.
class WarMenuStates {
public:
    [[nodiscard]] WarMenuState Menu() const { return menu; }
    [[nodiscard]] WarMenuDialogState Dialog() const { return dialog; }
    [[nodiscard]] bool DispatchMissionOpen() const { return menu == WarMenuState::DispatchMission; }
    /// Something of the screen is in front of the base: a page, or a dialog left over one (a war
    /// won by its battle ends its map while the results are still shown).
    [[nodiscard]] bool InView() const {
        return menu != WarMenuState::None || dialog != WarMenuDialogState::None;
    }

    /// The dispatch mission page counts as open exactly while it is shown, however it is left.
    void SetMenu(WarMenuState value) { menu = value; }
    void SetDialog(WarMenuDialogState value) { dialog = value; }

    /// Remembers the camera's layers before the screen first covers the world. A screen opened
    /// over a full-screen menu finds no layers drawn: it keeps nothing then.
    void RememberMask(std::int64_t current) {
        if (cullingMask == 0)
            cullingMask = current;
    }
    /// The layers to draw again when the screen closes: the remembered ones, or the menus' own
    /// when none were remembered.
    [[nodiscard]] std::int64_t MaskToRestore(std::int64_t menuControllerMask) const {
        return cullingMask != 0 ? cullingMask : menuControllerMask;
    }

private:
    WarMenuState menu = WarMenuState::None;
    WarMenuDialogState dialog = WarMenuDialogState::None;
    std::int64_t cullingMask = 0;
};

} // namespace Game
