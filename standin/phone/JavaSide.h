#pragma once

#include "platform/phone/JavaObject.h"

#include <QObject>

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Quor::Tumbo::Standin {

/// The arguments of a Java call. Asking for a missing one, or for another type, is a JavaException.
class JavaArguments {
public:
    explicit JavaArguments(std::span<const JavaValue> values) : _values(values) {}

    template <class T>
    const T& At(size_t index) const {
        const T* value = index < _values.size() ? std::get_if<T>(&_values[index]) : nullptr;
        if (!value)
            throw JavaException("argument " + std::to_string(index) + " is missing or of the wrong type");
        return *value;
    }
    const QString& Text(size_t index) const { return At<QString>(index); }
    size_t Count() const { return _values.size(); }

private:
    std::span<const JavaValue> _values;
};

/// A method or field of a pretend Java object: a function with or without JavaArguments, and with or without a result.
class JavaMember {
public:
    template <class Function>
    JavaMember(Function function)
        : _function([function](const JavaArguments& arguments) -> JavaValue {
              const auto call = [&] {
                  if constexpr (std::is_invocable_v<Function>)
                      return function();
                  else
                      return function(arguments);
              };
              if constexpr (std::is_void_v<decltype(call())>) {
                  call();
                  return {};
              } else {
                  return call();
              }
          }) {}

    JavaValue operator()(std::span<const JavaValue> arguments) const { return _function(JavaArguments(arguments)); }

private:
    std::function<JavaValue(const JavaArguments&)> _function;
};

using JavaMembers = std::map<std::string, JavaMember, std::less<>>;

/// What the stand-in's Java classes share: the table of classes, the queue of messages to the app, and a way to answer
/// later. Objects made here throw a JavaException once it is gone.
class JavaSide : public QObject {
public:
    /// How long the pretend user or system takes over anything that is not answered at once.
    static constexpr float kAnswerSeconds = 0.5f;

    JavaSide();

    JavaObject MakeObject(JavaMembers members);
    void DefineClass(const std::string& name, JavaMembers members);
    JavaObject FindClass(std::string_view name) const;

    /// Queues a message, tag first, for every receiver that the app holds.
    void Post(const QStringList& message);
    void Later(std::function<void()> answer);

    /// How often a member of that name was used, on any object.
    int CallCount(std::string_view member) const;

private:
    class Peer;
    using MessageQueue = std::deque<QStringList>;

    JavaObject MakeReceiver();

    std::map<std::string, JavaObject, std::less<>> _classes;
    std::map<std::string, int, std::less<>> _callCounts;
    std::vector<std::shared_ptr<MessageQueue>> _queues;
};

} // namespace Quor::Tumbo::Standin
