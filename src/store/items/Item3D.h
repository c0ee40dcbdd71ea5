#pragma once

#include <QQuaternion>
#include <QVector2D>

#include "store/items/Render3D.h"

/// The 3D scene of a weapon skin, which turns by itself until the user takes hold of it.
class Item3D : public Component, public Singleton<Item3D> {
    VIEW_MODEL
    /// Names of meshes in assets/models/weapons.
    PROPERTY(QStringList, models, m_Models)
    /// An address that the web loader has in memory.
    PROPERTY(QString, mainTex, m_MainTex)
    PROPERTY(QQuaternion, rotation, m_Rotation)
    PROPERTY(float, keyLight, m_KeyLight, kUsualLight)
    PROPERTY(float, fillLight, m_FillLight, kUsualLight)

public:
    static void Setup(const QString& modelID, const QString& textureID, Callback<bool> callback);
    /// An intensity of 0 or less stands for the usual one.
    static void SetLights(float key, float fill);
    static void SetLock(bool state);
    /// The pointer's last movement, upward positive.
    static void SetDelta(float x, float y);

    /// Those of `templates` that the id names, whatever its case and hyphens.
    static QStringList FindModels(const QStringList& templates, const QString& modelID);

protected:
    void Update() override { m_Lock ? FollowDrag() : Spin(); }

private:
    static constexpr float kUsualLight = 1.65f;

    void Spin();
    void FollowDrag();

    QString m_WantedTexture;
    bool m_Lock = false;
    QVector2D m_Delta;
    float m_DragRotationSpeed = 10;
};

/// Shows the skin on a screen, which switches `World3D::GetItemParent()` on while it is shown.
class Item3DRender : public Render3D {
    VIEW_MODEL
    Q_PROPERTY(Item3D* scene READ Scene CONSTANT FINAL)
    PROPERTY(bool, isZoomed, m_IsZoomed)

public:
    static Item3D* Scene() { return Item3D::instance; }

    void Setup(const QString& modelID, const QString& textureID, Callback<bool> callback) {
        Item3D::Setup(modelID, textureID, BeginSetup(std::move(callback)));
    }
    Q_INVOKABLE static void PointerDrag(float x, float y) { Item3D::SetDelta(x, y); }
    Q_INVOKABLE void PointerClick(bool dragging);

protected:
    void OnShow() override { Item3D::SetLock(false); }
};
