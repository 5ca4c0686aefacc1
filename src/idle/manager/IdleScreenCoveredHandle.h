#pragma once

#include "engine/object/Ref.h"
#include "idle/manager/IdleTemplateGameManager.h"

namespace Template {

/// Holds the screen covered by the HUD while it lives. Overlapping handles raise `UiHasCoveredScreen`
/// (true) when the first begins and (false) when the last ends; the manager keeps the count, one
/// per run.
class IdleTemplateGameManager::ScreenCoveredHandle {
public:
    explicit ScreenCoveredHandle(IdleTemplateGameManager& parent);
    ~ScreenCoveredHandle() { Dispose(); }
    ScreenCoveredHandle(const ScreenCoveredHandle&) = delete;
    ScreenCoveredHandle& operator=(const ScreenCoveredHandle&) = delete;
    /// Ends the cover; a second call does nothing.
    void Dispose();
    [[nodiscard]] IdleTemplateGameManager* Parent() const { return parent.Get(); }

private:
    Engine::Ref<IdleTemplateGameManager> parent;
    bool disposed = false;
};

} // namespace Template
