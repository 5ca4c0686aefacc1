#include "app/showcase/HireCounter.h"

#include "engine/text/NumberFormat.h"
#include "engine/types/Register.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/graphics/TextLabel.h"

VANTREL_REGISTER(App::HireCounter)

namespace App {

void HireCounter::Describe(Engine::TypeBuilder<HireCounter>& type) {
    type.Field("total", &HireCounter::total);
}

void HireCounter::OnStarted() {
    if (auto* button = GetComponent<Engine::Button>())
        button->onClick.Subscribe(Token(), [this] { Count(); });
}

void HireCounter::Count() {
    Engine::TextLabel* label = total.Get();
    if (!label)
        return;
    // The total lives in the label itself: every counter of the screen adds to the one shown.
    const std::string& shown = label->Text();
    int hired = 0;
    if (!Engine::TryParseInt(std::string_view(shown).substr(shown.find_last_of(' ') + 1), hired))
        hired = 0;
    label->SetText("Recruits hired: " + std::to_string(hired + 1));
}

} // namespace App
