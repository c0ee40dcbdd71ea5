#pragma once

#include <QtGlobal>

/// Gives a class the one `instance` that its static entry points forward to.
/// The object belongs to whoever made it (the app or a scene); `instance` is null while there is none.
template <class T>
class Singleton {
public:
    static inline T* instance = nullptr;

    /// For services, which last as long as the app.
    static T& Get() {
        Q_ASSERT(instance);
        return *instance;
    }

protected:
    // The cast only works out an address: nothing is read through it before T is complete.
    __attribute__((no_sanitize("vptr"))) Singleton() {
        Q_ASSERT(!instance);
        instance = static_cast<T*>(this);
    }
    ~Singleton() { instance = nullptr; }
    Q_DISABLE_COPY_MOVE(Singleton)
};
