#pragma once

#include "core/managers/BaseManager.h"

namespace Torvane {

/// The manager most services derive from: it listens and triggers on its initialiser's notification
/// bus, found at each call, so these operations are not available once it has been shut down.
class Manager : public BaseManager, public NotificationForwarder {
    VANTREL_TYPE(Manager, BaseManager)
public:
    /// Stops this manager listening to everything, then the base shutdown.
    void OnShutdown() override;

protected:
    IListenAndNotify& NotificationBus() override;
};

} // namespace Torvane
