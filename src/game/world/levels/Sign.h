#pragma once

#include "engine/object/Component.h"

#include <string>

namespace Template {
class IdleTemplateGameManager;
}

namespace Game {

class Building;

/// An area's name board: its texts show the building's localised name, or else their own authored
/// text read as a localisation key.
class Sign : public Engine::Component {
    VANTREL_TYPE(Sign, Engine::Component)
public:
    /// Writes the building's name on every text of the board; nothing when the name is empty.
    void Refresh(const Building& building);
    void OnLanguageChanged();

    [[nodiscard]] bool IsSet() const { return set; }
    [[nodiscard]] bool Refreshed() const { return refreshed; }
    [[nodiscard]] const std::string& Key() const { return key; }

    void OnStarted() override;

private:
    [[nodiscard]] Template::IdleTemplateGameManager* Economy() const;
    void WriteAll(const std::string& text);

    bool set = false;
    bool refreshed = false;
    std::string key;
};

/// A board with the base's name.
class NameSign : public Engine::Component {
    VANTREL_TYPE(NameSign, Engine::Component)
public:
    void SetName(const std::string& text);
};

} // namespace Game
