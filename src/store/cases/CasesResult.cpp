// From the end of the roll back to the choice of a case.

#include "core/backend/ErrorTags.h"
#include "core/backend/RemoteConfig.h"
#include "core/session/SessionManager.h"
#include "platform/device/Audio.h"
#include "shell/device/Vibration.h"
#include "shell/hints/ReviewPrompt.h"
#include "shell/navigation/PopupSwitch.h"
#include "shell/overlays/Blockers.h"
#include "shell/overlays/ConnectionErrorPopup.h"
#include "shell/widgets/Particles.h"
#include "store/EarningPort.h"
#include "store/cases/Cases.h"

namespace {

/// A reward at most this likely, in per cent, is followed by an interstitial ad.
constexpr float kInterstitialChance = 30;

// The order of the tests decides: a type with "day" in it flies blue, otherwise one with "week"
// flies silver, and any other type flies gold.
void FlyTickets(const QString& type, int amount) {
    using enum Particles::Type;
    Particles::Fire(type.contains("day")    ? BLUE_TICKETS
                    : type.contains("week") ? SILVER_TICKETS
                                            : GOLD_TICKETS,
                    amount);
}

}  // namespace

void Cases::ShowResult(const CaseWin& win) {
    m_Opening = false;
    m_Case3DRender.SetActive(false);
    m_Result.Show(win);
    // One key serves the attempts to multiply this win, so that a repeated request can be told
    // from a new one.
    m_MultiplyKey = Functions::NewIdempotencyKey();
    Vibration::VibrateTryAgain();

    const bool goodWin = win.reward.type == "coins" && win.reward.amount >= 40;
    if (goodWin && m_ChosenCase == 0 && GetTodayOpenedCases(*Chosen()) >= 4)
        Utils::TryToShowReviewDialog("afterOpening");
}

void Cases::Multiply() {
    if (m_Result.busy()) return;
    // A video that was not shown, or that brought no reward, sends no request and leaves the
    // result free for another try.
    const auto watched = [this](bool shown, bool rewarded) {
        InfiniteLoading::Hide();
        if (!shown || !rewarded) return;
        m_Result.SetBusy(true);
        InfiniteLoading::Show();
        Functions::Call("multiplyReward", {}, {this, &Cases::OnMultiplied}, m_MultiplyKey);
    };
    InfiniteLoading::Show();
    EarningPort::Get().ShowRewardedVideo("CaseRewardMultiply", {this, watched});
}

void Cases::OnMultiplied(Functions::Code code, const json::object& answer) {
    InfiniteLoading::Hide();
    if (code == Functions::Code::FAULTED) {
        // The key stays: if the server did multiply, the retry learns by how much.
        ConnectionErrorPopup::Show({this, &Cases::Multiply});
        // Multiply() returns at once while the result is busy, so the popup's retry depends on
        // this release.
        return m_Result.SetBusy(false);
    }
    // An answer, even an error, uses up the key. The next attempt must not pass for a repeat of
    // this one.
    m_MultiplyKey = Functions::NewIdempotencyKey();
    if (code == Functions::Code::ERROR) return m_Result.SetBusy(false);

    const auto multiplier = TryField<float>(answer, "rewardMultiplier");
    const auto reward = BookedReward::Parse(Field<QString>(answer, "lastCaseReward"));
    if (!multiplier || !reward) return AbandonResult();
    // The result stays busy during the routine, until its ContinueButton(false) releases it.
    Start(PlayMultiplication(*multiplier, *reward));
}

Routine Cases::PlayMultiplication(float multiplier, BookedReward reward) {
    co_await m_Result.RollMultiplier(multiplier);
    const int total = MultipliedAmount(reward.amount, multiplier);
    if (IsRaffleReward(reward.type)) FlyTickets(reward.type, total);
    // The coin count is awaited, so the result stays on screen until it ends; the tickets are not
    // waited for.
    if (reward.type.contains("coins")) co_await m_Result.CoinsAddition(reward.amount, total);
    ContinueButton(false);
}

void Cases::AbandonResult() {
    PresentErrorTag("SERVER_ERROR");
    ContinueButton(false);
}

// Works in two stages. A tap passes true: the tickets fly, and a drop chance of 12.5 then leads to
// an ad whose callback comes back with false, while one of 45 goes straight on. False alone closes
// the result, so after a multiplication the tickets do not fly again and no interstitial follows.
void Cases::ContinueButton(bool fromUI) {
    if (fromUI) {
        if (m_Result.busy()) return;
        // Only decoration: the tickets were booked with the opening, so a record that does not read flies none.
        const UserNode::Data* user = SessionManager::GetData();
        const auto booked = user ? BookedReward::Parse(user->lastCaseReward) : std::nullopt;
        if (booked && IsRaffleReward(booked->type)) FlyTickets(booked->type, booked->amount);
        if (m_LatestReward.dropChance <= kInterstitialChance) {
            m_Result.SetBusy(true);
            // The callback ignores its argument: the flow goes on whether or not an ad was shown,
            // or the result would stay busy.
            return EarningPort::Get().ShowInterstitial("CaseOpening", {this, [this](bool) { ContinueButton(false); }});
        }
    }
    m_Result.SetBusy(false);
    SetFlowLocks(false);
    Audio::Get().Play("click");
    ShowPreparePanel();
    Setup();
    // The reward is read after Setup(), which must therefore leave it as it is.
    if (IsItemReward(m_LatestReward) && RemoteConfig::GetBool("ItemDropOptionsAutoOpen", true)) {
        PopupSwitch::StaticOpen("OptionsPopup");
    }
}
