/*
 * Finds out once whether the event analytics service can be used and passes the answer on.
 * OnRegister starts the check, the answer travels through the execution queue to SetAvailable, and
 * callbacks registered before that wait in a list.
 */
#include "services/analytics/EventAnalyticsServiceManager.h"

#include "core/execution/ExecutionManager.h"
#include "core/managers/Initialiser.h"
#include "engine/app/Application.h"
#include "engine/types/Register.h"
#include "platform/analytics/EventAnalyticsService.h"

VANTREL_REGISTER(Torvane::Analytics::EventAnalyticsServiceManager)

namespace Torvane::Analytics {

Platform::IEventAnalyticsService* EventAnalyticsServiceManager::Service() {
    return Engine::Application::Current().GetServices().Find<Platform::IEventAnalyticsService>();
}

void EventAnalyticsServiceManager::OnRegister() {
    Manager::OnRegister();
    if (available)
        return; // taken over from the previous scene: the service has been checked
    // The answer may arrive after this manager is gone, so the callbacks hold a reference and test
    // it twice: on the answer and when the queue runs.
    Engine::Ref<EventAnalyticsServiceManager> self(*this);
    ExecutionManager& execution = GetInitialiser()->AcquireManager<ExecutionManager>();
    const auto answer = [self](bool usable) {
        if (EventAnalyticsServiceManager* manager = self.Get())
            if (ExecutionManager* queue = manager->GetInitialiser()->GetExecutionManager())
                queue->EnqueueExecution<bool>(usable, [self](bool value) {
                    if (self)
                        self->SetAvailable(value);
                });
    };
    // Without a service the answer false is queued too, not set directly, so callers see the same
    // delayed order in both cases.
    if (Platform::IEventAnalyticsService* service = Service())
        service->CheckDependencies(answer);
    else
        execution.EnqueueExecution<bool>(false, [self](bool value) {
            if (self)
                self->SetAvailable(value);
        });
}

// Empty callbacks are refused here because SetAvailable calls the stored ones unchecked.
void EventAnalyticsServiceManager::RegisterActivation(std::function<void(bool)> callback) {
    if (!callback)
        return;
    if (available)
        callback(*available);
    else
        waiting.push_back(std::move(callback));
}

// The value is set and the list emptied before the calls, so a callback that registers another
// gets its answer at once and does not alter the list being walked.
void EventAnalyticsServiceManager::SetAvailable(bool value) {
    available = value;
    for (auto& callback : std::exchange(waiting, {}))
        callback(value);
}

} // namespace Torvane::Analytics
