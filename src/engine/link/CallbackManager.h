#pragma once

#include "messages/streams/MessageEngineToGame.h"
#include "platform/core/Event.h"

namespace Quor::Tumbo {

template <class T>
concept EngineToGameMessage = Plix::MemberOf<T, ExternalInterface::MessageEngineToGame>;

/// The handlers of engine messages, by the message's class. Those of one class run in the order of their adding, over
/// a snapshot; a message that nobody listens to is dropped.
class CallbackManager {
public:
    using Union = ExternalInterface::MessageEngineToGame;

    CallbackManager();

    template <EngineToGameMessage T>
    void AddCallback(Callback<void(const T&)> handler) {
        std::unique_ptr<CallbackBase>& entry = Entry(Plix::TagOf<Union, T>);
        if (!entry)
            entry = std::make_unique<CallbackImpl<T>>();
        static_cast<CallbackImpl<T>&>(*entry).handlers += std::move(handler);
    }

    /// Removes the last handler that equals this one.
    template <EngineToGameMessage T>
    void RemoveCallback(const Callback<void(const T&)>& handler) {
        if (const std::unique_ptr<CallbackBase>& entry = Entry(Plix::TagOf<Union, T>))
            static_cast<CallbackImpl<T>&>(*entry).handlers -= handler;
    }

    /// Removes the owner's handlers of every class.
    void RemoveCallbacks(const QObject* owner);

    void MessageReceived(const Union& message);

private:
    struct CallbackBase {
        virtual ~CallbackBase() = default;
        virtual void ExecuteCallback(const void* member) const = 0;
        virtual void RemoveAll(const QObject* owner) = 0;
    };

    template <class T>
    struct CallbackImpl final : CallbackBase {
        void ExecuteCallback(const void* member) const override { handlers(*static_cast<const T*>(member)); }
        void RemoveAll(const QObject* owner) override { handlers.RemoveAll(owner); }

        Event<const T&> handlers;
    };

    std::unique_ptr<CallbackBase>& Entry(Union::Tag tag) { return _entries[static_cast<size_t>(tag)]; }

    std::vector<std::unique_ptr<CallbackBase>> _entries; ///< By tag.
};

} // namespace Quor::Tumbo
