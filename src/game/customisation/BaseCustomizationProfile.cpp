/*
 * Turns each getter and setter into one keyed call on the save manager, which is reached through
 * GameManager; that pointer must therefore stay valid for as long as the profile is used.
 */
#include "game/customisation/BaseCustomizationProfile.h"

#include "data/save/SaveGameManager.h"
#include "engine/types/Register.h"
#include "game/world/manager/IdleGameManager.h"

VANTREL_REGISTER(Game::LocalisationCustomization)

namespace Game {

Torvane::SaveGameManager& BaseCustomizationProfile::SaveGameManager() const {
    return GameManager->SaveGameManager();
}

std::string BaseCustomizationProfile::CustomName() const {
    // The fallback is the same NoName that HasCustomName compares with, so the two must stay
    // equal.
    return SaveGameManager().GetString(CustomNameKey, NoName);
}

void BaseCustomizationProfile::SetCustomName(const std::string& value) const {
    SaveGameManager().SetString(CustomNameKey, value);
}

// With nothing stored the flag is 0, the menu's first page.
int BaseCustomizationProfile::CustomFlag() const { return SaveGameManager().GetInt(CustomFlagKey, 0); }

void BaseCustomizationProfile::SetCustomFlag(int value) const {
    SaveGameManager().SetInt(CustomFlagKey, value);
}

int BaseCustomizationProfile::CustomUniform() const { return SaveGameManager().GetInt(CustomUniformKey, 0); }

void BaseCustomizationProfile::SetCustomUniform(int value) const {
    SaveGameManager().SetInt(CustomUniformKey, value);
}

} // namespace Game
