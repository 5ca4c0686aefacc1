#pragma once

#include "data/localisation/LocalisationDataStorage.h"

#include <string>

namespace Torvane {
class SaveGameManager;
}

namespace Game {

class IdleGameManager;

/// The player's own touches to the base: its name, its flag and its soldiers' uniform. Every read
/// and write goes straight to the saved game; nothing is kept here.
class BaseCustomizationProfile {
public:
    static constexpr const char* CustomNameKey = "customFortName";
    static constexpr const char* CustomFlagKey = "customFlag";
    static constexpr const char* CustomUniformKey = "customUniform";
    /// What the name reads when the player has chosen none.
    static constexpr const char* NoName = "null";

    explicit BaseCustomizationProfile(IdleGameManager& gameManager) : GameManager(&gameManager) {}

    [[nodiscard]] std::string CustomName() const;
    void SetCustomName(const std::string& value) const;
    /// Whether a name of the player's own is stored.
    [[nodiscard]] bool HasCustomName() const { return CustomName() != NoName; }
    [[nodiscard]] int CustomFlag() const;
    void SetCustomFlag(int value) const;
    [[nodiscard]] int CustomUniform() const;
    void SetCustomUniform(int value) const;

    [[nodiscard]] Torvane::SaveGameManager& SaveGameManager() const;

    IdleGameManager* GameManager;
};

/// The customisation menu's texts.
class LocalisationCustomization : public Torvane::LocalisationDataStorageNode {
    VANTREL_TYPE(LocalisationCustomization, Torvane::LocalisationDataStorageNode)
};

} // namespace Game
