#pragma once

#include <QColor>

#include "core/records/CaseConfig.h"
#include "store/items/Render3D.h"

/// The 3D scene of a case. Its textures are named by their addresses, and are in the web loader's memory by then.
class Case3D : public Component, public Singleton<Case3D> {
    VIEW_MODEL
    /// Names the meshes in assets/models; empty until a case is set up.
    PROPERTY(QString, model, m_Model)
    PROPERTY(QString, mainTex, m_MainTex)
    PROPERTY(QString, bumpMap, m_BumpMap)
    PROPERTY(QString, metallicGlossMap, m_MetallicGlossMap)
    PROPERTY(float, glossMapScale, m_GlossMapScale)
    PROPERTY(float, fillLight, m_FillLight)
    PROPERTY(float, keyLight, m_KeyLight)
    PROPERTY(QColor, insideLight, m_InsideLight, Qt::white)
    /// How far the opening has come, from 0 to 1.
    PROPERTY(float, opening, m_Opening)

public:
    /// Fails, and changes nothing, when there is no such model or a texture does not load.
    static void Setup(const CaseVisuals& visuals, Callback<bool> callback);
    static void Open(int modelIndex);

protected:
    void Update() override;

private:
    Routine Load(CaseVisuals visuals, Callback<bool> callback);
    void Show(const CaseVisuals& visuals);

    RoutineHandle m_Loading;
    bool m_IsOpened = false;
};

/// Shows the case on the case screen.
class Case3DRender : public Render3D {
    VIEW_MODEL
    Q_PROPERTY(Case3D* scene READ Scene CONSTANT FINAL)
    PROPERTY(bool, isOpened, m_IsOpened)

public:
    static Case3D* Scene() { return Case3D::instance; }

    void Setup(const CaseVisuals& visuals, Callback<bool> callback);
    void Open(int modelIndex);

private:
    Routine OpenSoon(int modelIndex);
};
