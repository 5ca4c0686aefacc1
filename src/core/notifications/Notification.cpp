#include "core/notifications/Notification.h"

#include "core/collections/KeyText.h"

namespace Torvane {

std::string BaseNotification::ToString() const { return "[" + ShortTypeName(typeid(*this)) + "]"; }

std::string INotificationListener::ToString() const { return "[" + ShortTypeName(typeid(*this)) + "]"; }

} // namespace Torvane
