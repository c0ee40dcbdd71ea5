/*
 * Fills the case tiles and sets the position of their sideways list, which glides into view until
 * a drag or a jump to a tile stops it.
 */
#include "store/cases/CaseTiles.h"

#include "core/text/Translator.h"
#include "platform/device/Audio.h"
#include "platform/runtime/Easing.h"
#include "store/cases/Cases.h"
#include "ui/HtmlColor.h"

namespace {
constexpr int kTilesInSight = 3;
}

void CaseTile::Setup(const CaseConfig& config, bool free) {
    caseID = config.visuals.caseID;
    imageURL = config.visuals.tileImage;
    caseName = Translator::GetFromTranslations(config.visuals.caseName);
    titleColor = ParseHtmlColor(config.visuals.titleColor).value_or(titleColor);
    forRewarded = free;
    casePrice = free ? Translator::Translate(TTag::WATCH) : CoinsText(config.logic.price);
}

void CaseTiles::Set(std::vector<CaseTile> tiles, int caseCount) {
    m_CaseTiles.Set(std::move(tiles));
    m_CaseCount = caseCount;
    m_Scrollable = caseCount > kTilesInSight;
}

void CaseTiles::TileButton(const QString& caseID, bool gridToggle) {
    if (gridToggle) Cases::AllCasesToggleStatic();
    // The flag also asks for scrolling: a tap in the grid brings the list to that tile, while a
    // tap in the list leaves it in place.
    Cases::SwitchCase(caseID, gridToggle);
    Audio::Get().Play("click");
}

void CaseTiles::ScrollTo(int caseIndex) {
    if (!m_Scrollable) return;
    StopScrolling();
    // Keeps one tile to the left of the chosen one where it can. With eight cases, index 4 gives 3
    // / 5 = 0.6, indexes 0 and 1 give 0, and index 7 is capped at 1. The divisor is at least 1
    // because m_Scrollable was checked.
    SetPosition(std::min(1.f, float(std::max(0, caseIndex - 1)) / float(m_CaseCount - kTilesInSight)));
}

void CaseTiles::OnShow() {
    if (m_Scrollable && !m_Scrolled) StartWhileShown(ShowOff());
}

/// Glides in from the far end, so that the user sees that there is more.
Routine CaseTiles::ShowOff() {
    SetPosition(1);
    co_await Seconds(0.1);
    while (m_Position > 0 && !m_Scrolled) {
        SetPosition(EaseToward(m_Position, 0, 3));
        co_await NextFrame();
    }
}

void CaseTiles::SetPosition(float position) {
    m_Position = position;
    Q_EMIT positionSet();
}
