#include "core/managers/Manager.h"

#include "core/managers/Initialiser.h"
#include "core/notifications/NotificationManager.h"
#include "engine/types/Register.h"

VANTREL_REGISTER(Torvane::Manager)

namespace Torvane {

IListenAndNotify& Manager::NotificationBus() {
    ValidateManager();
    return GetInitialiser()->GetNotificationBus();
}

void Manager::OnShutdown() {
    if (Initialiser* owner = GetInitialiser(); owner && owner->HasNotificationBus())
        StopListener(this);
    BaseManager::OnShutdown();
}

} // namespace Torvane
