/*
 * Finds the meshes and the texture of a skin, and turns the model in each frame. Unlocked, it
 * spins by itself and rights itself; a drag locks it and makes it follow the pointer, until
 * SetLock(false) lets it spin again.
 */
#include "store/items/Item3D.h"

#include <QDir>

#include "core/backend/RemoteConfig.h"
#include "core/web/Web.h"
#include "platform/Settings.h"

namespace {

constexpr int kTextureCacheSeconds = 86400;

/// The share of what is left that one frame covers.
float Share(float speed) {
    // The limit of 1 keeps a long frame from overshooting. At 60 frames a second, a speed of 10
    // covers a sixth.
    return std::clamp(Time::Delta() * speed, 0.f, 1.f);
}

QString TextureUrl(const QString& textureID) {
    const QString fallback = Settings::Get().webHost + "/skinMapsCompressed/{ID}.jpg";
    return RemoteConfig::GetString("ModelTexturesURL", fallback).replace("{ID}", textureID);
}

}  // namespace

QStringList Item3D::FindModels(const QStringList& templates, const QString& modelID) {
    const auto plain = [](const QString& name) { return name.toLower().remove('-'); };
    QStringList found;
    for (const QString& name : templates) {
        // The name of an M9 bayonet contains "bayonet" too, so that id has to leave it out.
        const bool otherBayonet = modelID == "bayonet" && plain(name).startsWith("m9");
        if (plain(name).contains(plain(modelID)) && !otherBayonet) found << name;
    }
    return found;
}

void Item3D::Setup(const QString& modelID, const QString& textureID, Callback<bool> callback) {
    if (!instance) return callback(false);
    instance->m_Lock = false;
    instance->m_Rotation = QQuaternion();
    // An empty model id would match every mesh. The lock and rotation are already reset by then,
    // even if the set-up fails.
    if (modelID.isEmpty() || textureID.isEmpty()) return callback(false);

    instance->m_Models = FindModels(QDir(":/models/weapons").entryList().replaceInStrings(".mesh", ""), modelID);
    if (instance->m_Models->empty()) return callback(false);

    const QString url = instance->m_WantedTexture = TextureUrl(textureID);
    const auto loaded = [url, callback](bool ok, auto&&...) {
        // A texture that arrives after a newer request is not shown, but its own caller still gets
        // the answer.
        if (ok && url == instance->m_WantedTexture) instance->m_MainTex = url;
        callback(ok);
    };
    Web::LoadTexture(url, kTextureCacheSeconds, {instance, loaded});
}

void Item3D::SetLights(float key, float fill) {
    if (!instance) return;
    instance->m_KeyLight = key > 0 ? key : kUsualLight;
    instance->m_FillLight = fill > 0 ? fill : kUsualLight;
}

void Item3D::SetLock(bool state) {
    if (instance) instance->m_Lock = state;
}

void Item3D::SetDelta(float x, float y) {
    if (!instance) return;
    instance->m_Lock = true;
    instance->m_Delta = {x, y};
    // Each movement restores the speed, and FollowDrag() lets it fade, so the model glides to a
    // halt when the pointer rests.
    instance->m_DragRotationSpeed = 0.5f;
}

void Item3D::Spin() {
    const QVector3D angles = m_Rotation->toEulerAngles();
    const float kept = 1 - Share(10);
    // Tilt and roll shrink towards zero, while Share(20) serves as an angle: about 20 degrees a
    // second, and at most 1 a frame.
    m_Rotation = QQuaternion::fromEulerAngles(angles.x() * kept, angles.y() + Share(20), angles.z() * kept);
}

// The scene is right-handed, so both turns are negated for the model to follow the finger.
void Item3D::FollowDrag() {
    if (std::abs(m_Delta.x()) > std::abs(m_Delta.y())) {
        // Multiplied on the right, the turn goes about the model's own upright axis; the vertical
        // one, on the left, goes about the scene's horizontal axis.
        m_Rotation = *m_Rotation * QQuaternion::fromAxisAndAngle(0, -1, 0, -m_Delta.x() * m_DragRotationSpeed);
    } else {
        m_Rotation = QQuaternion::fromAxisAndAngle(1, 0, 0, -m_Delta.y() * m_DragRotationSpeed) * *m_Rotation;
    }
    m_DragRotationSpeed *= 1 - Share(10);
}

void Item3DRender::PointerClick(bool dragging) {
    if (dragging) return;
    m_IsZoomed = !m_IsZoomed;
    Item3D::SetLock(false);
}
