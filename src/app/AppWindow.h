#pragma once

#include <QQmlApplicationEngine>

class App;
class QQuickWindow;

/// The window that shows an app. It must go before the app does.
class AppWindow {
public:
    /// Call it before the application object is made.
    static void PrepareProcess();

    explicit AppWindow(App& app);

    /// Null when the views failed to load.
    QQuickWindow* Window() const;

private:
    QQmlApplicationEngine m_Engine;
};
