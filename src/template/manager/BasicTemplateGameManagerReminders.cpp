// The reminder notifications of the template game manager.
#include "template/manager/BasicTemplateGameManager.h"

namespace Template {

void BasicTemplateGameManager::SetupNotifications() {}

void BasicTemplateGameManager::ScheduleReminderNotifications() {}

} // namespace Template
