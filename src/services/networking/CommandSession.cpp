/*
 * Sends a session's messages in two steps, first processing commands on the spot and then passing
 * each message to the sender. The manager's map, keyed by class, decides which session can be
 * unregistered.
 */
#include "services/networking/CommandSession.h"

#include "engine/types/Register.h"

VANTREL_REGISTER(Torvane::Networking::CommandSessionManager)

namespace Torvane::Networking {

void CommandSession::ProcessLocally(ISessionMessage& message) {
    if (auto* command = dynamic_cast<Command*>(&message))
        command->Process();
}

ISessionSender& CommandSession::RequireSender() const {
    if (!Sender)
        throw Engine::NullReferenceError("The session has no sender");
    return *Sender;
}

// The sender is checked only after the local step: without one the command has already been
// processed when this throws.
void CommandSession::SendMessage(ISessionMessage& message) {
    ProcessLocally(message);
    RequireSender().SendMessage(message);
}

void CommandSession::SendMessage(ISessionMessage& message, SessionResponseOperation& operation) {
    // Begun before the local step, so the timing covers that work too.
    operation.Begin(message);
    ProcessLocally(message);
    RequireSender().SendMessage(message, operation);
}

void CommandSession::SendMessageReceiveResponse(ISessionMessage& message,
                                                SessionResponseOperation& operation) {
    operation.Begin(message);
    ProcessLocally(message);
    RequireSender().SendMessageReceiveResponse(message, operation);
}

void CommandSessionManager::OnInitialise() {
    Manager::OnInitialise();
    sessionMap.clear();
}

void CommandSessionManager::UnregisterSession(IApplicationCommandSession& session) {
    // `typeid` on a polymorphic reference gives the object's actual class, not the interface, and
    // so matches the key that `AcquireSession` stored.
    Unregister(typeid(session));
}

void CommandSessionManager::UnregisterSession(ISessionAccessor& session) { Unregister(typeid(session)); }

void CommandSessionManager::Unregister(std::type_index type) {
    if (sessionMap.erase(type) == 0)
        throw Engine::InvalidOperationError("Cannot unregister session - not registered");
}

} // namespace Torvane::Networking
