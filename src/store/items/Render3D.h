#pragma once

#include "platform/runtime/Component.h"

/// The place on a screen where a 3D scene is shown. Its view holds a Scene3DLoader.
class Render3D : public Component {
    VIEW_MODEL
    PROPERTY(bool, loading, m_Loader)
    PROPERTY(bool, rendering, m_RenderTex)

public:
    bool IsLoading() const { return m_Loader; }
    bool IsRenderActive() const { return m_RenderTex; }

    /// From the view, when this device cannot draw in 3D. A set-up that has succeeded is reported again, as failed.
    Q_INVOKABLE void ReportUnavailable();

protected:
    /// Shows the loader, and gives what the scene calls once it is set up. Only the latest set-up is reported.
    Callback<bool> BeginSetup(Callback<bool> callback);

private:
    void Finish(bool success);

    Callback<bool> m_Callback;
    int m_SetupCount = 0;
    bool m_Available = true;
};
