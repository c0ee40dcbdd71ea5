/*
 * Loads a case's textures one by one, puts them into the shared scene together with the model and
 * lights, and plays the opening of the lid. Case3DRender passes its requests to that scene, and
 * its callback goes through BeginSetup(), which drops outdated reports. A set-up must have
 * succeeded before Open() has an effect on the render.
 */
#include "store/items/Case3D.h"

#include "core/web/Web.h"
#include "platform/device/Audio.h"
#include "platform/runtime/Easing.h"
#include "ui/HtmlColor.h"

namespace {

const QStringList kModels{"case-flat", "case-round"};
constexpr int kTextureCacheSeconds = 86400;
constexpr float kOpeningSeconds = 2.2f;
/// The case rattles up to here, and then its lid flies open.
constexpr float kLidRelease = 0.3f;

}  // namespace

void Case3D::Setup(const CaseVisuals& visuals, Callback<bool> callback) {
    if (!instance) return callback(false);
    // Ends a load still under way, so that it cannot put its older case over the new one; its
    // callback is then not called.
    instance->m_Loading.Stop();
    instance->m_Loading = instance->Start(instance->Load(visuals, std::move(callback)));
}

Routine Case3D::Load(CaseVisuals visuals, Callback<bool> callback) {
    // value() gives an empty name for an index out of range, so the load fails here and Show() can
    // index the list directly.
    bool success = !kModels.value(visuals.modelIndex).isEmpty();
    const QStringList textures{visuals.caseTextureBase, visuals.caseTextureNormal, visuals.caseTextureMetallic};
    for (qsizetype i = 0; success && i < textures.size(); ++i) {
        // Shared, since a later set-up may end this one before its answer comes.
        const auto loaded = std::make_shared<std::optional<bool>>();
        Web::LoadTexture(textures[i], kTextureCacheSeconds, {this, [loaded](bool ok, auto&&...) { *loaded = ok; }});
        co_await Until([&] { return loaded->has_value(); });
        success = **loaded;
    }
    // The scene changes only once all three textures are there; until then, and after a failure,
    // the former case stays.
    if (success) Show(visuals);
    callback(success);
}

void Case3D::Show(const CaseVisuals& visuals) {
    m_Model = kModels[visuals.modelIndex];
    m_FillLight = visuals.fillLightIntensity;
    m_KeyLight = visuals.keyLightIntensity;
    m_MainTex = visuals.caseTextureBase;
    m_BumpMap = visuals.caseTextureNormal;
    m_MetallicGlossMap = visuals.caseTextureMetallic;
    m_GlossMapScale = visuals.gloss;
    m_IsOpened = false;
    m_Opening = 0;
    m_InsideLight = ParseHtmlColor(visuals.insideLightColor).value_or(*m_InsideLight);
}

void Case3D::Open(int modelIndex) {
    if (instance && instance->model() == kModels.value(modelIndex)) instance->m_IsOpened = true;
}

void Case3D::Update() {
    if (!m_IsOpened) return;
    const float before = m_Opening;
    m_Opening = MoveToward(before, 1, 1 / kOpeningSeconds);
    // Plays in the one frame that crosses the mark: a step from 0.29 to 0.31 sounds, the next one
    // to 0.33 does not.
    if (before < kLidRelease && m_Opening >= kLidRelease) Audio::Get().Play("open");
}

void Case3DRender::Setup(const CaseVisuals& visuals, Callback<bool> callback) {
    m_IsOpened = false;
    Case3D::Setup(visuals, BeginSetup(std::move(callback)));
}

void Case3DRender::Open(int modelIndex) {
    if (!IsRenderActive()) return;
    m_IsOpened = true;
    Start(OpenSoon(modelIndex));
}

Routine Case3DRender::OpenSoon(int modelIndex) {
    co_await Seconds(0.3);
    // The scene compares the model again at this point, so a different one set up during the delay
    // stays shut.
    Case3D::Open(modelIndex);
}
