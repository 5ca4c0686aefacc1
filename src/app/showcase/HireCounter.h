#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace Engine {
class TextLabel;
}

namespace App {

/// Counts presses of the button on its object and shows the count in a label of the start scene's
/// screen, so that a press through the whole input road can be seen.
class HireCounter : public Engine::Component {
    VANTREL_TYPE(HireCounter, Engine::Component)
public:
    void OnStarted() override;

private:
    static void Describe(Engine::TypeBuilder<HireCounter>& type);
    void Count();

    Engine::Ref<Engine::TextLabel> total;
};

} // namespace App
