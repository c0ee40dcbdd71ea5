/*
 * Loads the recent raffles once into state that outlives a sign-in, and gives the running one of
 * each kind to its tile. OnRaffles stores the list, schedules the announcements of raffles already
 * drawn and then sets up the tiles. A tile that learns of a winner writes it back through
 * NoteWinner, after which GetRaffleOfType passes over that raffle.
 */
#include "earning/raffles/RaffleTab.h"

#include "core/backend/Database.h"
#include "core/backend/RemoteConfig.h"
#include "core/util/Clock.h"
#include "core/util/DelayedTasks.h"
#include "earning/raffles/RaffleWinnerPopup.h"
#include "platform/Settings.h"
#include "shell/device/Pages.h"

namespace {
constexpr int kDay = 86400;
constexpr int kMostRaffles = 50;
constexpr double kAnnouncementDelay = 0.02;
}  // namespace

void RaffleTab::UpdateRaffles() {
    // Raffles() is filled by a successful answer alone, so a failed load is tried again at the
    // next call.
    if (!instance || Raffles()) return;
    instance->m_Loading = true;
    const int now = Utils::GetTimestamp();
    // The range ends a day ahead, so the list can hold raffles that have not begun;
    // GetRaffleOfType leaves those out by their startTime.
    Database::GetOnce("Raffles", "startTime", now - 35 * kDay, now + kDay, kMostRaffles, false,
                      {instance, &RaffleTab::OnRaffles});
}

void RaffleTab::OnRaffles(bool success, const json::value& answer) {
    // Two calls before the first answer send two requests. The later answer must not replace the
    // list, into which GetRaffles hands out pointers, or announce the winners again.
    if (Raffles()) return;
    m_Loading = false;
    m_LoadFailed = !success;
    if (!success) return;

    OrderedMap<Raffle>& raffles = Raffles().emplace();
    for (const auto& [id, record] : FromJson<OrderedMap<Raffle>>(answer)) {
        Raffle& raffle = raffles[id] = record;
        // The id is the key of the record; NoteWinner and the tiles' database paths rely on the
        // copy made here.
        raffle.id = id;
        if (raffle.winner)
            Utils::DelayedTask(kAnnouncementDelay, {this, [raffle] { RaffleWinnerPopup::Setup(raffle); }});
    }
    Setup();
}

const OrderedMap<Raffle>* RaffleTab::GetRaffles() {
    return Raffles() ? &*Raffles() : nullptr;
}

const Raffle* RaffleTab::GetRaffleOfType(const QString& type) {
    if (!GetRaffles()) return nullptr;
    const int now = Utils::GetTimestamp();
    for (const auto& [id, raffle] : *GetRaffles()) {
        if (raffle.type == type && !raffle.winner && raffle.startTime <= now && now <= raffle.endTime) return &raffle;
    }
    return nullptr;
}

void RaffleTab::NoteWinner(const Raffle& drawn) {
    if (Raffle* listed = Raffles() ? Raffles()->find(drawn.id) : nullptr) listed->winner = drawn.winner;
}

void RaffleTab::Setup() {
    m_RafflesHistory = RemoteConfig::GetBool("RafflesHistoryButtonActive", false);
    m_DailyRaffle.SetupIfHidden("day");
    m_WeeklyRaffle.SetupIfHidden("week");
    m_MonthlyRaffle.SetupIfHidden("month");
}

void RaffleTab::Update() {
    m_NoRaffles = !m_DailyRaffle.IsActive() && !m_WeeklyRaffle.IsActive() && !m_MonthlyRaffle.IsActive();
}

void RaffleTab::ProvablyFairButton() {
    const QString page = Settings::Get().webHost + "/MorvintProvablyFair.html";
    Utils::OpenPage(RemoteConfig::GetString("ProvablyFairURL", page), "Provably Fair");
}

void RaffleTab::RafflesHistoryButton() {
    const QString page = Settings::Get().apiPagesHost + "/morvint_raffles/";
    Utils::OpenPage(RemoteConfig::GetString("RafflesHistoryURL", page), "Raffles");
}
