/*
 * Keeps one scene at a time: `Load` deletes the old scene before the factory makes the next.
 */
#include "platform/runtime/SceneManager.h"

SceneManager::SceneManager(QString folder, Factory factory)
    : m_Folder(std::move(folder)), m_Factory(std::move(factory)) {}

void SceneManager::Unload() {
    Component* old = m_Scene;
    if (!old) return;
    m_Scene = nullptr;  // its views go first
    old->SetActive(false);
    delete old;
}

void SceneManager::Load(const QString& name) {
    Unload();
    m_Name = name;
    m_LoadTime = Time::Now();
    Component& scene = m_Factory(*this, name);
    scene.SetActive(true);
    m_Scene = &scene;
}

void SceneManager::LoadAsync(QString name, Action loaded) {
    Start(LoadSoon(std::move(name), std::move(loaded)));
}

Routine SceneManager::LoadSoon(QString name, Action loaded) {
    // Lets the calling scene's code return before `Load` deletes that scene.
    co_await NextFrame();
    Load(name);
    // In the next frame, components start before routines advance, so `loaded` finds the scene
    // started.
    co_await NextFrame();
    loaded();
}
