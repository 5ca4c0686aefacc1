#pragma once

#include "core/notifications/Notification.h"
#include "services/adverts/AdvertTypes.h"

namespace Template {

/// An advert of one kind has loaded and can be shown. The template declares it for game code that
/// wants to follow loading on the notification bus; the template's own advert rules follow the
/// advert layer's availability events instead and do not post it.
class NotificationAdvertLoaded final : public Torvane::BaseNotification {
public:
    explicit NotificationAdvertLoaded(Torvane::Utilities::Adverts::AdType type) : AdvertType(type) {}

    Torvane::Utilities::Adverts::AdType AdvertType;
};

} // namespace Template
