#pragma once

#include <functional>

#include "platform/runtime/Component.h"

/// Holds the one active scene. Everything outside it lasts across scene loads.
class SceneManager : public Component, public Singleton<SceneManager> {
    VIEW_MODEL
    PROPERTY(Component*, scene, m_Scene)

public:
    /// Adds the scene of that name to the manager, inactive, and returns it.
    using Factory = std::function<Component&(SceneManager& manager, const QString& name)>;

    /// `folder` is the part of every scene's path before its name.
    SceneManager(QString folder, Factory factory);

    /// Replaces the active scene at once. Not from within that scene: use `LoadAsync`.
    void Load(const QString& name);
    /// Replaces the active scene in the next frame, and calls back once the new one has started.
    void LoadAsync(QString name, Action loaded);
    void Unload();

    const QString& ActiveName() const { return m_Name; }
    QString ActivePath() const { return m_Folder + '/' + m_Name; }
    double SecondsSinceLoad() const { return Time::Now() - m_LoadTime; }

private:
    Routine LoadSoon(QString name, Action loaded);

    QString m_Folder;
    Factory m_Factory;
    QString m_Name;
    double m_LoadTime = 0;
};
