/*
 * Gathers requests for the identifier and answers them together from a step in the Input stage,
 * asking the source once for the whole batch.
 */
#include "platform/adverts/AdvertisingIdentifierService.h"

#include "engine/app/Application.h"

#include <utility>

namespace Platform {

LocalAdvertisingIdentifierService::LocalAdvertisingIdentifierService(Engine::Application& app,
                                                                     std::function<std::string()> source)
    : identifier(std::move(source)) {
    app.AddFrameWork(Engine::FrameStage::Input, lifetime.Token(), [this] { Step(); });
}

void LocalAdvertisingIdentifierService::Request(Answer answer) {
    if (answer)
        pending.push_back(std::move(answer));
}

void LocalAdvertisingIdentifierService::Step() {
    if (pending.empty())
        return;
    const std::string id = identifier ? identifier() : std::string();
    // The list is emptied before the first answer runs, so a request made inside an answer waits
    // for the next step.
    for (Answer& answer : std::exchange(pending, {}))
        answer(id, !id.empty(), {});
}

} // namespace Platform
