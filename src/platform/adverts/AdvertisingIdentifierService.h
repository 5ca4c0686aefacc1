#pragma once

#include "engine/base/Event.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {
class Application;
}

namespace Platform {

/// The device's advertising identifier and whether the user allows tracking with it.
class IAdvertisingIdentifierService {
public:
    /// (identifier, tracking allowed, error text); the identifier is empty when there is none.
    using Answer = std::function<void(const std::string&, bool, const std::string&)>;

    virtual ~IAdvertisingIdentifierService() = default;
    /// Asks once; `answer` is called once, later, perhaps on another thread.
    virtual void Request(Answer answer) = 0;
};

/// Answers at the start of the next frame with the installation's own identifier, tracking allowed.
class LocalAdvertisingIdentifierService final : public IAdvertisingIdentifierService {
public:
    /// `identifier` gives the id at the moment of the answer.
    LocalAdvertisingIdentifierService(Engine::Application& app, std::function<std::string()> identifier);

    void Request(Answer answer) override;

private:
    void Step();

    std::function<std::string()> identifier;
    std::vector<Answer> pending;
    Engine::Lifetime lifetime;
};

} // namespace Platform
