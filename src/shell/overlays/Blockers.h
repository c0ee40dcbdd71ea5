#pragma once

#include "core/util/DelayedTasks.h"

/// An overlay that is simply on or off. It keeps no count: one `Hide` ends any number of `Show`s.
template <class T>
class Blocker : public Singleton<T> {
public:
    /// Hides again by itself after `autoHideTime` seconds, unless that is -1.
    static void Show(float autoHideTime = -1) {
        T::Get().SetActive(true);
        if (autoHideTime > -1) Utils::DelayedTask(autoHideTime, {T::instance, &Hide});
    }
    static void Hide() { T::Get().SetActive(false); }
    static bool IsVisible() { return T::Get().IsActive(); }
};

/// The spinner over the whole screen.
class InfiniteLoading : public Component, public Blocker<InfiniteLoading> {
    VIEW_MODEL

public:
    InfiniteLoading() { SetActive(false); }
};

/// Swallows every tap, unseen.
class UIBlocker : public Component, public Blocker<UIBlocker> {
    VIEW_MODEL

public:
    UIBlocker() { SetActive(false); }
};
