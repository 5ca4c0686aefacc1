#include "game/world/levels/Sign.h"

#include "engine/object/SceneObject.h"
#include "engine/types/Register.h"
#include "engine/ui/graphics/TextLabel.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingsController.h"
#include "idle/manager/IdleTemplateGameManager.h"
#include "template/data/TemplateDataManager.h"

#include <vector>

VANTREL_REGISTER(Game::Sign)
VANTREL_REGISTER(Game::NameSign)

namespace Game {

namespace {

// Hidden boards too: the board is written at set-up, while the built area that holds it may be off.
std::vector<Engine::TextLabel*> TextsBelow(const Engine::SceneObject& object) {
    std::vector<Engine::TextLabel*> texts;
    object.GetComponentsInChildren(texts, true);
    return texts;
}

} // namespace

Template::IdleTemplateGameManager* Sign::Economy() const {
    const Building* building = GetSceneObject().GetComponentInParent<Building>(true);
    const BuildingsController* controller = building ? building->GetBuildingsController() : nullptr;
    return controller ? controller->GameManager() : nullptr;
}

void Sign::WriteAll(const std::string& text) {
    for (Engine::TextLabel* label : TextsBelow(GetSceneObject())) {
        label->SetRichText(false); // a name is shown as written, tags and all
        label->SetText(text);
    }
}

void Sign::OnStarted() {
    if (set)
        return;
    Template::IdleTemplateGameManager* economy = Economy();
    if (!economy)
        return;
    for (Engine::TextLabel* label : TextsBelow(GetSceneObject())) {
        label->SetRichText(false);
        key = label->Text();
        label->SetText(economy->DataManager().ConvertLocalisationText(key));
    }
    economy->LanguageHasChanged.Subscribe(Token(), [this] { OnLanguageChanged(); });
    set = true;
}

void Sign::OnLanguageChanged() {
    if (!set || refreshed)
        return;
    if (Template::IdleTemplateGameManager* economy = Economy())
        WriteAll(economy->DataManager().ConvertLocalisationText(key));
}

void Sign::Refresh(const Building& building) {
    const std::string name = building.GetLocalisedName();
    if (name.empty())
        return;
    WriteAll(name);
    set = refreshed = true;
}

// The name may be the player's own: it is shown as typed, never read for tags.
void NameSign::SetName(const std::string& text) {
    for (Engine::TextLabel* label : TextsBelow(GetSceneObject())) {
        label->SetRichText(false);
        label->SetText(text);
    }
}

} // namespace Game
