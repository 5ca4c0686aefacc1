/*
 * Finds a behaviour's rectangle and canvas afresh on each call, keeping neither, so that a move in
 * the hierarchy needs no update here.
 */
#include "engine/ui/core/UiBehaviour.h"

#include "engine/types/Register.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"

VANTREL_REGISTER(Engine::UiBehaviour)

namespace Engine {

RectTransform* UiBehaviour::GetRectTransform() const { return dynamic_cast<RectTransform*>(&GetTransform()); }

Canvas* UiBehaviour::FindCanvas() const { return GetSceneObject().GetComponentInParent<Canvas>(true); }

} // namespace Engine
