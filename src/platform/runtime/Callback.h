#pragma once

#include <functional>
#include <utility>

#include <QObject>
#include <QPointer>

/// A function tied to the life of an owner: calling it does nothing when it is empty or its owner has gone.
///
///     RemoteConfig::Fetch({this, [this](bool success) { ... }});
///     Utils::DelayedTask(1, {this, &Shop::Refresh});
template <class... Args>
class Callback {
public:
    Callback() = default;

    template <class Function>
    requires(!std::is_member_function_pointer_v<Function>) Callback(const QObject* owner, Function function)
        : m_Owner(owner), m_Function(std::move(function)) {}

    template <class Object, class Method>
    requires std::is_member_function_pointer_v<Method> Callback(Object* owner, Method method)
        : m_Owner(owner), m_Function(std::bind_front(method, owner)) {}

    explicit operator bool() const { return m_Owner && m_Function; }
    const QObject* Owner() const { return m_Owner; }

    void operator()(Args... args) const {
        // On a copy, so that the function may replace the callback that it is stored in.
        const auto function = m_Function;
        if (*this) function(std::forward<Args>(args)...);
    }

private:
    QPointer<const QObject> m_Owner;
    std::function<void(Args...)> m_Function;
};

using Action = Callback<>;
