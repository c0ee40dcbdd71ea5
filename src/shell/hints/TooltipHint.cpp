/*
 * Picks one configured hint at a time and keeps its bubble pointed at the named element. The
 * triggers are gathered once, a frame after the start. From then on each update either waits for
 * an eligible trigger to outlast its delay or aims the bubble that is up. Closing records the
 * hint's id with the user, which keeps that hint from being eligible again.
 */
#include "shell/hints/TooltipHint.h"

#include "core/analytics/Analytics.h"
#include "core/backend/RemoteConfig.h"
#include "core/session/SessionManager.h"
#include "core/text/Translator.h"
#include "shell/hints/ScreenElements.h"
#include "shell/navigation/PopupSwitch.h"
#include "ui/HtmlColor.h"

namespace {

constexpr double kLeastSecondsShown = 1;
constexpr float kStraightArrowReach = 100;

/// The product of its pieces, such as "screenWidth*0.5". A piece that is no number is skipped.
double Evaluate(QString formula, QSizeF screen) {
    // The names become numbers before the split: on a screen 1080 pixels wide, "screenWidth*0.5"
    // turns into "1080*0.5" and gives 540. An empty formula has no number in it and gives 1.
    formula.replace("screenWidth", QString::number(screen.width()));
    formula.replace("screenHeight", QString::number(screen.height()));
    double product = 1;
    for (const QString& piece : formula.split('*')) {
        bool isNumber = false;
        if (const double factor = piece.toDouble(&isNumber); isNumber && std::isfinite(factor)) product *= factor;
    }
    return product;
}

// Up to 100 units from the middle an arrow keeps its straight turn, and farther out it lies
// sideways: a shift of -150 gives -90, and one of 100 is still straight.
float ArrowTurn(float shift, float straight) {
    return std::abs(shift) > kStraightArrowReach ? std::copysign(90.f, shift) : straight;
}

}  // namespace

void HintBubble::Show(const ToolTipHintConfig& cfg) {
    m_Title = Translator::Translate(cfg.title);
    m_Text = Translator::Translate(cfg.text);
    m_Icon = Translator::Translate(cfg.image);
    // A colour that cannot be read leaves the present one in place.
    m_BgImage = HtmlColor(cfg.backgroundColor).value_or(m_BgImage);
    m_UpArrow = cfg.upArrowActive;
    m_UpArrowShift = cfg.upArrowShift;
    m_UpArrowTurn = ArrowTurn(cfg.upArrowShift, 0);
    m_DownArrow = cfg.downArrowActive;
    m_DownArrowShift = cfg.downArrowShift;
    m_DownArrowTurn = ArrowTurn(cfg.downArrowShift, 180);
    Present();
}

void HintBubble::PointAt(const ToolTipHintConfig& cfg, QRectF spot, QSizeF screen) {
    m_Screen = screen;
    m_Spot = spot;
    m_AnchorTransform = QPointF(Evaluate(cfg.xShiftFormula, screen), Evaluate(cfg.yShiftFormula, screen));
}

void TooltipHint::OnStart() {
    Start(RegisterTriggers());
}

/// An element that is switched off now never gets its hint. One whose view is yet to be loaded may.
Routine TooltipHint::RegisterTriggers() {
    co_await NextFrame();
    const auto configs = RemoteConfig::GetObject<std::vector<ToolTipHintConfig>>("TooltipHints");
    if (!configs || !ScreenElements::instance) co_return;
    for (const ToolTipHintConfig& cfg : *configs) {
        const QString& name = cfg.triggerObjectName;
        // The first record for an element wins, and later ones with the same name are dropped.
        if (name.isEmpty() || std::ranges::count(m_Triggers, name, &ToolTipHintConfig::triggerObjectName)) continue;
        if (const auto element = ScreenElements::Get().Find(name); element.active || !element.exists)
            m_Triggers.push_back(cfg);
    }
}

void TooltipHint::Update() {
    ScreenElements* elements = ScreenElements::instance;
    if (!elements) return;
    if (!m_Hint.IsActive()) {
        const auto next = std::ranges::find_if(m_Triggers, &IsEligible);
        // The time adds up only while some trigger is eligible, and starts from 0 again once none
        // is.
        m_TriggerDelayTimer = next == m_Triggers.end() ? 0 : m_TriggerDelayTimer + Time::Delta();
        if (next == m_Triggers.end() || m_TriggerDelayTimer < next->triggerDelay) return;
        Setup(*next);
    }
    // Looked up on each update, since the element may move or scroll. Out of sight it gives an
    // empty spot, which contains no point, so only a touch on the bubble can then click.
    const auto element = elements->Find(m_CurrentCfg.triggerObjectName);
    m_Hint.PointAt(m_CurrentCfg, element.inSight ? element.place : QRectF(), elements->ScreenPixels());
}

bool TooltipHint::IsEligible(const ToolTipHintConfig& cfg) {
    const UserNode::UserManaged* user = SessionManager::GetUserManaged();
    // The session count has to exceed the minimum: with a minimum of 2, the hint can show from a
    // count of 3.
    if (!user || !cfg.isActive || user->completedHints.contains(cfg.id) || cfg.minSessionCount >= user->sessionCount)
        return false;
    const auto element = ScreenElements::Get().Find(cfg.triggerObjectName);
    return element.inSight && (element.inPopup || !PopupSwitch::IsAnyOpened());
}

void TooltipHint::Setup(const ToolTipHintConfig& cfg) {
    m_TriggerDelayTimer = 0;
    m_CurrentCfg = cfg;
    m_LastShowTime = Time::Real();
    m_Hint.Show(cfg);
    Analytics::Report("tooltipHintShow", {{"id", cfg.id}});
}

void TooltipHint::CloseHint(QPointF position, bool onBubble) {
    // A release in the first second is ignored, so a touch already under way when the bubble
    // appeared does not close it.
    if (!m_Hint.isVisible() || Time::Real() - m_LastShowTime <= kLeastSecondsShown) return;
    // Recorded before the dismissal, so that the same hint is no longer eligible when the update
    // looks for the next one.
    if (UserNode::UserManaged* user = SessionManager::GetUserManaged()) user->completedHints << m_CurrentCfg.id;
    SessionManager::SaveUserNode();

    const auto click = [this] {
        // Checked when the action runs, as the view may be gone by then. Only a click that the
        // element took is reported.
        if (ScreenElements::instance && ScreenElements::Get().Click(m_CurrentCfg.triggerObjectName))
            Analytics::Report("tooltipHintClicked", {{"id", m_CurrentCfg.id}});
    };
    m_Hint.Dismiss(onBubble || m_Hint.spot().contains(position) ? Action(this, click) : Action());
}
