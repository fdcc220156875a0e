/*
 * Turns tables of C++ functions into objects that the app can call like Java ones, and keeps the
 * classes, call counts and message queues behind them. A call or field read goes through a Peer,
 * which looks the name up in its table, counts it and runs the function. Messages travel the other
 * way: Post copies each one into every registered queue, and the app pulls them out one at a time.
 */
#include "standin/phone/JavaSide.h"

#include "platform/scene/Timers.h"

#include <QPointer>

namespace Quor::Tumbo::Standin {

class JavaSide::Peer : public JavaPeer {
public:
    Peer(JavaSide* side, JavaMembers members) : _side(side), _members(std::move(members)) {}

    JavaValue Invoke(std::string_view method, std::span<const JavaValue> arguments) override {
        const auto member = _members.find(method);
        if (!_side || member == _members.end())
            throw JavaException("There is no Java member " + std::string(method));
        // Counted before the function runs, so a call that throws counts too, while an unknown
        // name does not.
        ++_side->_callCounts[member->first];
        return member->second(arguments);
    }

    JavaValue Field(std::string_view name) override { return Invoke(name, {}); }

private:
    QPointer<JavaSide> _side;
    JavaMembers _members;
};

JavaSide::JavaSide() {
    DefineClass("com.quor.util.MessageSender", {{"getReceiver", [this] { return MakeReceiver(); }}});
}

JavaObject JavaSide::MakeObject(JavaMembers members) {
    return JavaObject(std::make_shared<Peer>(this, std::move(members)));
}

void JavaSide::DefineClass(const std::string& name, JavaMembers members) {
    _classes[name] = MakeObject(std::move(members));
}

JavaObject JavaSide::FindClass(std::string_view name) const {
    const auto found = _classes.find(name);
    if (found == _classes.end())
        throw JavaException("There is no Java class " + std::string(name));
    return found->second;
}

void JavaSide::Post(const QStringList& message) {
    for (const auto& queue : _queues)
        queue->push_back(message);
}

void JavaSide::Later(std::function<void()> answer) {
    Timers::After(kAnswerSeconds, {this, std::move(answer)});
}

int JavaSide::CallCount(std::string_view member) const {
    const auto found = _callCounts.find(member);
    return found == _callCounts.end() ? 0 : found->second;
}

JavaObject JavaSide::MakeReceiver() {
    // The receiver shares this queue with _queues and sees only messages posted after it was made.
    // Once unregistered it gets no new ones, but pullMessage still hands out what was left.
    const auto queue = _queues.emplace_back(std::make_shared<MessageQueue>());
    const auto pull = [queue]() -> JavaValue {
        if (queue->empty())
            return {};
        QStringList message = std::move(queue->front());
        queue->pop_front();
        return message;
    };
    return MakeObject({{"pullMessage", pull}, {"unregister", [this, queue] { std::erase(_queues, queue); }}});
}

} // namespace Quor::Tumbo::Standin
