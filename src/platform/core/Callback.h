#pragma once

#include <QObject>
#include <QPointer>

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>

namespace Quor::Tumbo {

template <class Signature>
class Callback;

/// A function with an owner: `{this, &Foo::Handle}` or `{this, [this](bool) {…}}`. It does nothing once the owner has
/// been destroyed. Callbacks are equal when they name the same owner and method; a lambda equals only its own copies.
/// The function may leave out all of the parameters.
template <class Result, class... Args>
class Callback<Result(Args...)> {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <std::derived_from<QObject> Object, class Method>
    requires std::is_member_function_pointer_v<Method> &&
        (std::invocable<Method, Object*, Args...> || std::invocable<Method, Object*>)Callback(Object* owner,
                                                                                              Method method)
        : _owner(owner), _target(MakeMethodTarget(owner, method)) {}

    template <class Function>
    requires(!std::is_member_function_pointer_v<Function> &&
             (std::invocable<Function&, Args...> || std::invocable<Function&>))
        Callback(const QObject* owner, Function function)
        : _owner(owner), _target(std::make_shared<FunctionTarget<Function>>(std::move(function))) {}

    /// Gives a default result when there is nothing to call.
    Result operator()(Args... args) const {
        if (!*this)
            return Result();
        const auto target = _target; // the call may replace or destroy this callback
        return target->Call(std::forward<Args>(args)...);
    }

    /// Whether a call would reach anything.
    explicit operator bool() const { return _target && _owner; }
    /// Whether it was given a function, even if the owner has gone since.
    bool IsSet() const { return _target != nullptr; }
    const QObject* Owner() const { return _owner; }

    bool operator==(const Callback& other) const {
        return _owner == other._owner &&
               (_target == other._target || (_target && other._target && _target->IsSameMethod(*other._target)));
    }

private:
    struct Target {
        virtual ~Target() = default;
        virtual Result Call(Args... args) = 0;
        virtual bool IsSameMethod(const Target&) const { return false; }
    };

    template <class Function>
    struct FunctionTarget final : Target {
        explicit FunctionTarget(Function function) : function(std::move(function)) {}

        Result Call([[maybe_unused]] Args... args) override {
            if constexpr (std::invocable<Function&, Args...>)
                return static_cast<Result>(function(std::forward<Args>(args)...));
            else
                return static_cast<Result>(function());
        }

        Function function;
    };

    template <class Class, class Method>
    struct MethodTarget final : Target {
        MethodTarget(Class* object, Method Class::*method) : object(object), method(method) {}

        Result Call([[maybe_unused]] Args... args) override {
            if constexpr (std::invocable<Method Class::*, Class*, Args...>)
                return static_cast<Result>((object->*method)(std::forward<Args>(args)...));
            else
                return static_cast<Result>((object->*method)());
        }

        bool IsSameMethod(const Target& other) const override {
            const auto* same = dynamic_cast<const MethodTarget*>(&other);
            return same && same->method == method;
        }

        Class* object;
        Method Class::*method;
    };

    // Keyed by the class that declares the method, so that a base and a subclass name it alike.
    template <class Object, class Class, class Method>
    static std::shared_ptr<Target> MakeMethodTarget(Object* owner, Method Class::*method) {
        return std::make_shared<MethodTarget<Class, Method>>(const_cast<std::remove_const_t<Object>*>(owner), method);
    }

    QPointer<const QObject> _owner;
    std::shared_ptr<Target> _target;
};

} // namespace Quor::Tumbo
