#pragma once

#include "engine/object/Component.h"

namespace Game {

/// Marks a place where recruits turned away at a full gate walk to before they leave.
class WalkOffPoint : public Engine::Component {
    VANTREL_TYPE(WalkOffPoint, Engine::Component)
};

} // namespace Game
