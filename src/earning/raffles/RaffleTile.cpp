/*
 * Follows one raffle through two database subscriptions, for the user's tickets and for the
 * winner, and counts down its time while shown. Setup stores the record and shows the tile, Update
 * subscribes and OnHide unsubscribes. New tickets are counted up in steps with the tabs locked. A
 * winner goes to the list of RaffleTab and to RaffleWinnerPopup, and then the tile hides.
 */
#include "earning/raffles/RaffleTile.h"

#include "core/analytics/Analytics.h"
#include "core/backend/Database.h"
#include "core/session/SessionManager.h"
#include "core/text/Formatting.h"
#include "core/util/Clock.h"
#include "earning/raffles/NodeLog.h"
#include "earning/raffles/RafflePreviewPopup.h"
#include "earning/raffles/RaffleTab.h"
#include "earning/raffles/RaffleWinnerPopup.h"
#include "platform/device/Audio.h"
#include "platform/runtime/Easing.h"
#include "shell/navigation/PopupSwitch.h"
#include "shell/navigation/TabSwitch.h"

namespace {
constexpr int kLastSeconds = 10;
constexpr qint64 kMostCountSteps = 8;
constexpr float kTicketsWatchSeconds = 300;
}  // namespace

void RaffleTile::Setup(const Raffle& raffle) {
    // Another raffle starts from zero tickets and restarts the one-second wait that OnTickets
    // checks; the same raffle keeps both.
    if (raffle.id != m_Raffle.id) {
        m_UserTickets = 0;
        m_InitialSetupTime = Time::Now();
    }
    m_Raffle = raffle;
    m_Prize.Setup(raffle);
    SetActive(true);
}

void RaffleTile::SetupIfHidden(const QString& type) {
    if (const Raffle* running = RaffleTab::GetRaffleOfType(type); running && !IsActive()) Setup(*running);
}

void RaffleTile::ShowPreview() {
    RafflePreviewPopup::Setup(m_Raffle);
    Analytics::Report("raffleTileClicked", {{"id", m_Raffle.id}});
}

QString RaffleTile::TicketsPath() const {
    return "RaffleTickets/" + m_Raffle.id + '/' + SessionManager::GetUserID();
}

void RaffleTile::Update() {
    // The path needs the user's id. Subscribing from Update also serves a tile that was shown
    // before the id was there.
    if (SessionManager::GetUserID().isEmpty()) return;
    Database::SubscribeNodeValue(TicketsPath(), {this, &RaffleTile::OnTickets});
    Database::SubscribeNodeValue(WinnerPath(), {this, &RaffleTile::OnWinner});
}

void RaffleTile::OnHide() {
    Database::UnsubscribeNodeValue(this, TicketsPath(), kTicketsWatchSeconds);
    Database::UnsubscribeNodeValue(this, WinnerPath());
}

Routine RaffleTile::Countdown() {
    for (;;) {
        const qint64 remaining = qint64(m_Raffle.endTime) - Utils::GetTimestamp();
        m_Timer = remaining > 0 ? Utils::GetReadableTimeSpan(remaining) : Translator::Translate(TTag::RAFFLING);
        // Above 10 seconds the bar stays full and the loop runs once a second. After that it loops
        // without a pause and eases the bar toward the share left: 4 seconds give 0.4, and the
        // target stays at 0 past the end.
        m_TimeBarAnim = remaining > kLastSeconds;
        m_TimeBar = m_TimeBarAnim ? 1 : EaseToward(m_TimeBar, std::max(0.f, float(remaining) / kLastSeconds), 10);
        co_await Seconds(m_TimeBarAnim ? 1 : 0);
    }
}

RaffleTile::~RaffleTile() {
    TabSwitch::IsLocked.Set(this, false);
}

void RaffleTile::OnTickets(const DatabaseEvent& event) {
    const auto tickets = ReadLogged<int>(event, "[RaffleTile] Got RaffleTicketsNode");
    if (!tickets) return;
    // Tickets reported in the first second are taken as those the user already had, and are set
    // without counting.
    if (IsShown() && Time::Now() - m_InitialSetupTime >= 1) {
        Start(TicketsAddition(m_UserTickets, *tickets));
    } else {
        m_UserTickets = *tickets;
    }
}

Routine RaffleTile::TicketsAddition(int from, int to) {
    // The tabs are locked before the wait, so that the user is still here when the popups have
    // closed and the counting starts.
    TabSwitch::IsLocked.Set(this, true);
    co_await Until([] { return !PopupSwitch::IsAnyOpened(); });
    co_await Seconds(0.5);

    const qint64 total = qint64(to) - from;
    // At most 8 steps, however many tickets: from 10 to 30 shows 12 (12.5 rounded to even), 15, 18
    // and so on, and the last step lands on 30. Three new tickets take three steps.
    const qint64 steps = std::min(total, kMostCountSteps);
    for (qint64 step = 1; step <= steps; ++step) {
        m_UserTickets = int(RoundHalfToEven(from + double(total * step) / double(steps)));
        Q_EMIT ticketCounted();
        Audio::Get().Play("tick");
        co_await Seconds(0.2);
    }
    co_await Seconds(0.25);
    TabSwitch::IsLocked.Set(this, false);
}

void RaffleTile::OnWinner(const DatabaseEvent& event) {
    m_Raffle.winner = ReadLogged<Raffle::Winner>(event, "[RaffleTile] Got WinnerNode");
    if (!m_Raffle.winner) return;
    // Has to come before the tile hides: SetupIfHidden fills hidden tiles, and would take up this
    // raffle again if the list still had it without a winner.
    RaffleTab::NoteWinner(m_Raffle);
    RaffleWinnerPopup::Setup(m_Raffle);
    Database::UnsubscribeNodeValue(this, TicketsPath());
    SetActive(false);
}
