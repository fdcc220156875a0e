/*
 * Keeps one slot per message tag and routes each message to the handlers in its slot.
 */
#include "engine/link/CallbackManager.h"

namespace Quor::Tumbo {

CallbackManager::CallbackManager() : _entries(EnumEntries(Union::Tag{}).size()) {}

void CallbackManager::RemoveCallbacks(const QObject* owner) {
    // A slot stays null until its class gets a first handler.
    for (const auto& entry : _entries) {
        if (entry)
            entry->RemoveAll(owner);
    }
}

void CallbackManager::MessageReceived(const Union& message) {
    if (!message.HasMember())
        return;
    if (const auto& entry = Entry(message.GetTag()))
        entry->ExecuteCallback(message.GetState());
}

} // namespace Quor::Tumbo
