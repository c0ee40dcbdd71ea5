/*
 * Joins the configured cases into one list, keeps the chosen one and draws its screen. Init must
 * fill the list first, since Setup does nothing without a chosen case. Setup is the common redraw:
 * it rebuilds the tiles, refreshes the open button and puts the case on the stage. Choosing a
 * case, showing the screen and leaving the preview all end there, while Update keeps the button's
 * price, dimming and timer current.
 */
#include "store/cases/Cases.h"

#include "core/backend/RemoteConfig.h"
#include "core/backend/ServerConfig.h"
#include "core/session/SessionManager.h"
#include "core/text/Formatting.h"
#include "core/text/Translator.h"
#include "core/util/Clock.h"
#include "shell/overlays/Blockers.h"
#include "store/cases/CasePreviewPopup.h"
#include "store/items/World3D.h"
#include "ui/HtmlColor.h"

void Cases::Init() {
    // A list that exists is not rebuilt, so the pointers that Chosen returns stay good for as long
    // as the list does.
    if (!instance || instance->m_Cases) return;
    auto& cases = instance->m_Cases.emplace();
    const auto logics = Utils::GetConfigValue<std::vector<CaseLogic>>("Cases");
    if (const auto allVisuals = RemoteConfig::GetObject<std::vector<CaseVisuals>>("CasesV2")) {
        for (const CaseVisuals& visuals : *allVisuals) {
            // A case needs both halves: visuals without a logic of the same ID are dropped. The
            // order of the list is that of the visuals.
            const auto logic = std::ranges::find(logics, visuals.caseID, &CaseLogic::caseID);
            if (logic != logics.end()) cases.push_back({*logic, visuals});
        }
    }
    instance->Setup();
}

void Cases::Refresh() {
    if (instance) instance->Setup();
}

const std::vector<CaseConfig>* Cases::GetCasesConfig() {
    return instance && instance->m_Cases ? &*instance->m_Cases : nullptr;
}

void Cases::SwitchCase(const QString& id, bool scrollToTile) {
    if (!instance) return;
    // A request made before Init waits for the list. The wait also ends when the instance is gone,
    // as no list could come then.
    Utils::DelayedTask([] { return !instance || instance->m_Cases; },
                       {instance, [=] { instance->Choose(id, scrollToTile); }});
}

bool Cases::IsFreeOpeningAvailable() {
    const auto* cases = GetCasesConfig();
    return cases && std::ranges::any_of(*cases, [](const CaseConfig& config) { return instance->IsFree(config); });
}

bool Cases::CheckPopupsLocked() {
    if (!instance || !instance->IsShown()) return false;
    return instance->m_Opening || instance->m_Result.IsActive() || UIBlocker::IsVisible();
}

void Cases::AllCasesToggleStatic() {
    if (instance) instance->AllCasesToggle();
}

bool Cases::IsCaseActive(const CaseVisuals& visuals) {
    return IsCaseActiveAt(visuals, Utils::GetTimestamp());
}

int Cases::GetTodayOpenedCases(const CaseConfig& config) {
    const UserNode::Data* user = SessionManager::GetData();
    return user ? OpeningsToday(*user, config.logic.caseID, Utils::GetTimestamp()) : 0;
}

bool Cases::IsNotEligibleForRewarded(const CaseConfig& config) const {
    if (m_ForceCoinsOpening) return true;
    const UserNode::Data* user = SessionManager::GetData();
    // A pause of exactly 0 seconds still counts as running; a negative one means that there is
    // none. Without user data the answer is false.
    return user &&
           (!config.logic.dailyForRewarded || RewardedPauseLeft(*user, config.logic, Utils::GetTimestamp()) >= 0);
}

qint64 Cases::GetRewardedOpeningTimeleft(const CaseConfig& config) const {
    const UserNode::Data* user = SessionManager::GetData();
    // A case that the user has no opening record for gives -1. The lower bound of 0 covers a case
    // that is refused for another reason, such as m_ForceCoinsOpening, while its pause is already
    // over.
    if (!IsNotEligibleForRewarded(config) || !user || !FindOpeningStat(*user, config.logic.caseID)) return -1;
    return std::max<qint64>(0, RewardedPauseLeft(*user, config.logic, Utils::GetTimestamp()));
}

void Cases::Preview() {
    if (Chosen()) CasePreviewPopup::Setup(*Chosen());
}

void Cases::ExitPreview() {
    ShowPreparePanel();
    Setup();
}

void Cases::OnShow() {
    ShowPreparePanel();
    World3D::Toggle(World3D::GetCaseParent(), true);
    Setup();
}

void Cases::OnHide() {
    World3D::Toggle(World3D::GetCaseParent(), false);
}

const CaseConfig* Cases::Chosen() const {
    return m_Cases && m_ChosenCase < m_Cases->size() ? &(*m_Cases)[m_ChosenCase] : nullptr;
}

bool Cases::IsFree(const CaseConfig& config) const {
    return config.logic.dailyForRewarded && !IsNotEligibleForRewarded(config);
}

void Cases::Choose(const QString& id, bool scrollToTile) {
    // A choice made during loading or under the blocker is dropped, not queued.
    if (m_Case3DRender.IsLoading() || UIBlocker::IsVisible()) return;
    const auto found = std::ranges::find_if(*m_Cases, [&](const CaseConfig& config) {
        return config.visuals.caseID == id && IsCaseActive(config.visuals);
    });
    if (found == m_Cases->end()) return;

    const size_t index = found - m_Cases->begin();
    if (scrollToTile) m_Tiles.ScrollTo(int(index));
    // Choosing the same case again may scroll to its tile but does not load its 3D model anew.
    if (std::exchange(m_ChosenCase, index) != index) Setup();
}

void Cases::Setup() {
    const CaseConfig* chosen = Chosen();
    if (!chosen) return;

    std::vector<CaseTile> tiles;
    for (const CaseConfig& config : *m_Cases) {
        if (!IsCaseActive(config.visuals)) continue;
        tiles.emplace_back().Setup(config, IsFree(config));
        // Comparing addresses works because `chosen` points into the very list being walked.
        tiles.back().SetOutline(&config == chosen);
    }
    // When the chosen case is no longer active, the first active one is requested in its place.
    // This has to read the tiles before the next line moves them away.
    if (!IsCaseActive(chosen->visuals) && !tiles.empty()) SwitchCase(tiles.front().caseID, true);
    m_Tiles.Set(std::move(tiles), int(m_Cases->size()));
    RefreshOpenButton();
    ShowCase(chosen->visuals);
}

void Cases::ShowCase(const CaseVisuals& visuals) {
    m_CaseName = Translator::GetFromTranslations(visuals.caseName);
    const auto up = ParseHtmlColor(visuals.bgGradient.up), down = ParseHtmlColor(visuals.bgGradient.down),
               particles = ParseHtmlColor(visuals.particleColor);
    // The three colours change together or not at all, so a case with one bad colour does not mix
    // with the colours of the case before it.
    if (up && down && particles) {
        m_CaseBgGradientUp = *up;
        m_CaseBgGradientDown = *down;
        m_CaseParticles = *particles;
    }

    const auto loaded = [this, picture = visuals.caseImage](bool success) {
        if (!success) m_CaseImage = picture;
        m_OpenButton.SetActive(true);
        Q_EMIT caseShown();
    };
    m_Case3DRender.SetActive(true);
    // The button is hidden and the picture cleared before loading starts, because the callback
    // shows the button again and, on failure, sets the flat picture. Done later, they could undo
    // its work.
    m_OpenButton.SetActive(false);
    m_CaseImage = QString();
    m_Case3DRender.Setup(visuals, {this, loaded});
}

void Cases::RefreshOpenButton() {
    const CaseConfig* chosen = Chosen();
    const UserNode::Data* user = SessionManager::GetData();
    if (!chosen || !user) return;

    m_Free = IsFree(*chosen);
    const int price = m_Free ? 0 : chosen->logic.price;
    const bool allowed = GetTodayOpenedCases(*chosen) < chosen->logic.dailyLimit && user->coins >= price;
    // A button that is busy stays bright. By then TakeCoins may have lowered the local balance
    // below the price: of 1000 coins, a price of 900 leaves 100, which would otherwise dim it in
    // the middle of an opening.
    m_OpenButtonAlpha = allowed || !m_OpenButton.IsIdle() ? 1 : 0.5f;
    m_OpenButtonText = m_Free ? Translator::Translate(TTag::FREE_OPENING) : CoinsText(price);

    const qint64 left = UIBlocker::IsVisible() ? 0 : GetRewardedOpeningTimeleft(*chosen);
    m_CaseForVideoTimerText =
        left > 0 ? Translator::Translate(TTag::CASE_FOR_VIDEO_TIMER, Utils::GetReadableTimeSpan(left, true))
                 : QString();
}

void Cases::ShowPreparePanel() {
    m_Opening = false;
    m_Result.SetActive(false);
    // FadePreparePanel leaves the opacity at zero and the panel off, so both have to be restored.
    m_PrepareOpacity = 1;
    m_Prepare = true;
}
