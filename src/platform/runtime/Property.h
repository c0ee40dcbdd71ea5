#pragma once

#include <functional>
#include <utility>

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// A field that views can bind to: assigning to it signals, but only on a real change.
template <class T>
class Property {
public:
    Property(std::function<void()> signal, T start) : m_Signal(std::move(signal)), m_Value(std::move(start)) {}
    Property(const Property&) = delete;

    Property& operator=(T value) {
        if (m_Value == value) return *this;
        m_Value = std::move(value);
        m_Signal();
        return *this;
    }

    operator const T&() const { return m_Value; }
    const T& operator*() const { return m_Value; }
    const T* operator->() const { return &m_Value; }

private:
    std::function<void()> m_Signal;
    T m_Value;
};

// clang-format off

/// Opens a class that a view names as the type of its `logic`.
#define VIEW_MODEL \
    Q_OBJECT \
    QML_ELEMENT \
    QML_UNCREATABLE("Made in C++")

/// `PROPERTY(QString, title, m_Title)` declares the private field `m_Title` and, for views and tests, the read-only
/// `title`. A fourth argument is its start value.
#define PROPERTY(Type, name, field, ...) \
    Q_PROPERTY(Type name READ name NOTIFY name##Changed FINAL) \
public: \
    Type name() const { return field; } \
    Q_SIGNAL void name##Changed(); \
private: \
    Property<Type> field{[this] { Q_EMIT name##Changed(); }, std::type_identity_t<Type>{__VA_ARGS__}};

/// `CHILD(ButtonLoader, buyButton, m_BuyButton)` adds a child component and shows it to views as `buyButton`.
/// Further arguments go to its constructor.
#define CHILD(Type, name, field, ...) \
    Q_PROPERTY(Type* name READ name CONSTANT FINAL) \
public: \
    Type* name() const { return &field; } \
private: \
    Type& field = Add<Type>(__VA_ARGS__);

/// `LIST(RowList<Offer>, offers, m_Offers)` declares a list model and shows it to views as `offers`.
#define LIST(Type, name, field) \
    Q_PROPERTY(ListModel* name READ name CONSTANT FINAL) \
public: \
    Type* name() { return &field; } \
private: \
    Type field{this};

// clang-format on
