#pragma once

#include <QObject>
#include <QPointer>

#include <concepts>
#include <memory>
#include <type_traits>

namespace Quor::Tumbo {

namespace Detail {

struct CallbackTarget {
    virtual ~CallbackTarget();
    virtual bool IsSameMethod(const CallbackTarget&) const { return false; }
};

template <class Result, class... Args>
struct TypedCallbackTarget : CallbackTarget {
    virtual Result Call(Args... args) = 0;
};

} // namespace Detail

/// What a callback holds and does whatever its signature: the template adds only the call. Callbacks of many
/// signatures are made in nearly every file, and this keeps their common code out of each.
class UntypedCallback {
public:
    UntypedCallback();
    UntypedCallback(const UntypedCallback&);
    UntypedCallback(UntypedCallback&&) noexcept;
    UntypedCallback& operator=(const UntypedCallback&);
    UntypedCallback& operator=(UntypedCallback&&) noexcept;
    ~UntypedCallback();

    /// Whether a call would reach anything. Asked at every call that an event makes, so inline.
    explicit operator bool() const { return _target && _owner; }
    /// Whether it was given a function, even if the owner has gone since.
    bool IsSet() const { return _target != nullptr; }
    const QObject* Owner() const;

protected:
    /// Takes the new target. It is shared through a pointer to the base, so that the shared pointer's code is the same
    /// for every kind of target.
    UntypedCallback(const QObject* owner, Detail::CallbackTarget* target);

    const std::shared_ptr<Detail::CallbackTarget>& Target() const { return _target; }
    bool IsSameAs(const UntypedCallback& other) const;

private:
    friend class UntypedEvent;

    std::shared_ptr<Detail::CallbackTarget> _target; // first, to own the target before anything can throw
    QPointer<const QObject> _owner;
};

template <class Signature>
class Callback;

/// A function with an owner: `{this, &Foo::Handle}` or `{this, [this](bool) {…}}`. It does nothing once the owner has
/// been destroyed. Callbacks are equal when they name the same owner and method; a lambda equals only its own copies.
/// The function may leave out all of the parameters.
template <class Result, class... Args>
class Callback<Result(Args...)> : public UntypedCallback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <std::derived_from<QObject> Object, class Method>
    requires std::is_member_function_pointer_v<Method> &&
        (std::invocable<Method, Object*, Args...> || std::invocable<Method, Object*>)Callback(Object* owner,
                                                                                              Method method)
        : UntypedCallback(owner, MakeMethodTarget(owner, method)) {}

    template <class Function>
    requires(!std::is_member_function_pointer_v<Function> &&
             (std::invocable<Function&, Args...> || std::invocable<Function&>))
        Callback(const QObject* owner, Function function)
        : UntypedCallback(owner, new FunctionTarget<Function>(std::move(function))) {}

    /// Gives a default result when there is nothing to call.
    Result operator()(Args... args) const {
        if (!*this)
            return Result();
        const auto target = Target(); // the call may replace or destroy this callback
        return static_cast<Typed&>(*target).Call(std::forward<Args>(args)...);
    }

    bool operator==(const Callback& other) const { return IsSameAs(other); }

private:
    using Typed = Detail::TypedCallbackTarget<Result, Args...>;

    template <class Function>
    struct FunctionTarget final : Typed {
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
    struct MethodTarget final : Typed {
        MethodTarget(Class* object, Method Class::*method) : object(object), method(method) {}

        Result Call([[maybe_unused]] Args... args) override {
            if constexpr (std::invocable<Method Class::*, Class*, Args...>)
                return static_cast<Result>((object->*method)(std::forward<Args>(args)...));
            else
                return static_cast<Result>((object->*method)());
        }

        bool IsSameMethod(const Detail::CallbackTarget& other) const override {
            const auto* same = dynamic_cast<const MethodTarget*>(&other);
            return same && same->method == method;
        }

        Class* object;
        Method Class::*method;
    };

    // Keyed by the class that declares the method, so that a base and a subclass name it alike.
    template <class Object, class Class, class Method>
    static Detail::CallbackTarget* MakeMethodTarget(Object* owner, Method Class::*method) {
        return new MethodTarget<Class, Method>(const_cast<std::remove_const_t<Object>*>(owner), method);
    }
};

} // namespace Quor::Tumbo
