/*
 * Fills one statistic line through three independent references, so a missing text or backing is
 * skipped and the remaining widgets are still updated.
 */
#include "game/menus/StatCell.h"

#include "engine/types/Register.h"
#include "engine/ui/graphics/TextLabel.h"
#include "game/menus/MenuImages.h"
#include "ui/widgets/images/TorvaneImage.h"

VANTREL_REGISTER(Game::StatCell)

namespace Game {

void StatCell::Describe(Engine::TypeBuilder<StatCell>& type) {
    type.Field("icon", &StatCell::icon)
        .Field("backgroundImage", &StatCell::backgroundImage)
        .Field("infoText", &StatCell::infoText);
}

void StatCell::UpdateStatCell(const std::string& iconSprite, const std::string& text,
                              Engine::Colour background) {
    MenuImages::SetSprite(icon.Get(), iconSprite);
    // Get() is tested at each use because the reference may be empty; in that case the value is
    // not shown.
    if (Engine::TextLabel* label = infoText.Get())
        label->SetText(text);
    if (Engine::Graphic* backing = backgroundImage.Get())
        backing->SetColour(background);
}

} // namespace Game
