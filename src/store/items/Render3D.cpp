/*
 * Tracks one set-up at a time by number, so that a late answer to an earlier one is ignored.
 */
#include "store/items/Render3D.h"

Callback<bool> Render3D::BeginSetup(Callback<bool> callback) {
    m_Callback = std::move(callback);
    m_RenderTex = false;
    m_Loader = true;
    const auto finished = [this, setup = ++m_SetupCount](bool success) {
        if (setup == m_SetupCount) Finish(success);
    };
    return {this, finished};
}

void Render3D::ReportUnavailable() {
    m_Available = false;
    // During loading nothing is reported yet; Finish() then turns even a success into a failure.
    if (m_RenderTex) Finish(false);
}

void Render3D::Finish(bool success) {
    m_Loader = false;
    m_RenderTex = success && m_Available;
    m_Callback(*m_RenderTex);
}
