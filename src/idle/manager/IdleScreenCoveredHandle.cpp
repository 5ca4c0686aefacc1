/*
 * Counts overlapping covers in the manager and raises the event only when the count leaves zero or
 * returns to it.
 */
#include "idle/manager/IdleScreenCoveredHandle.h"

namespace Template {

IdleTemplateGameManager::ScreenCoveredHandle::ScreenCoveredHandle(IdleTemplateGameManager& manager)
    : parent(manager) {
    if (manager.screenCoveredCount++ == 0)
        manager.UiHasCoveredScreen.Invoke(true);
}

void IdleTemplateGameManager::ScreenCoveredHandle::Dispose() {
    if (disposed)
        return;
    // Set before the event, so a listener that disposes this handle again cannot lower the count
    // twice.
    disposed = true;
    IdleTemplateGameManager* manager = parent.Get();
    if (manager && manager->screenCoveredCount-- == 1)
        manager->UiHasCoveredScreen.Invoke(false);
}

} // namespace Template
