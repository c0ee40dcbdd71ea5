/*
 * Translates five provider interfaces into calls on the one shared wall. Each class works on the
 * account under its provider's name: starting stores the key and the user there, availability is
 * read from its user and faults, and showing opens the wall. An account needs a user before its
 * wall opens, so the start has to come before the show.
 */
#include "sandbox/offerwalls/SandboxOfferwallSdks.h"

#include "core/util/DelayedTasks.h"
#include "sandbox/offerwalls/SandboxOfferwall.h"

namespace {

// These names are the keys of the accounts, and the wall also uses them to find the tasks in the
// server's file and as the sender of payouts. They have to match the server's spelling.
constexpr auto kFyber = "Fyber";
constexpr auto kTapJoy = "TapJoy";
constexpr auto kAyetStudios = "ayeT-Studios";
constexpr auto kPollfish = "Pollfish";
constexpr auto kAdjoe = "Adjoe";

SandboxOfferwall::ProviderAccount& Account(const char* provider) {
    return SandboxOfferwall::Get().Account(provider);
}

}  // namespace

void SandboxFyber::Start(const QString& appId, const QString& userId, const QString&) {
    Account(kFyber).Start(appId, userId);
}

void SandboxFyber::Request(const Requester& requester) {
    // The faults are read when the answer is due, so a change during the delay still counts.
    // Failing goes before having no fill: with both set, the listener gets the error. It has to
    // live until then, as only its pointer is kept.
    const auto answer = [requester] {
        if (Account(kFyber).faults.fails) return requester.listener->OnRequestError("The sandbox is set to fail");
        if (!Account(kFyber).HasFill()) return requester.listener->OnAdNotAvailable("offerwall");
        requester.listener->OnAdAvailable({requester.placement});
    };
    Utils::DelayedTask(Account(kFyber).faults.delay, {SandboxOfferwall::instance, answer});
}

void SandboxFyber::Show(const Wall& wall) {
    SandboxOfferwall::Get().Show(kFyber, wall.placement);
}

void SandboxTapJoy::Connect(const QString& key) {
    // When connecting fails, the key stays as it was: empty on a first try, so IsConnected remains
    // false.
    if (!Account(kTapJoy).faults.fails) m_Key = key;
}

void SandboxTapJoy::SetUserId(const QString& userId) {
    // Passes on the key that Connect stored, so Connect belongs before this call.
    Account(kTapJoy).Start(m_Key, userId);
}

void SandboxTapJoy::RequestContent(const QString&) {
    m_RequestedAt = Time::Now();
}

bool SandboxTapJoy::IsContentReady(const QString&) const {
    const auto& account = Account(kTapJoy);
    // One request time serves all placements; the name is not looked at.
    return account.HasFill() && m_RequestedAt && Time::Now() >= *m_RequestedAt + account.faults.delay;
}

void SandboxTapJoy::ShowContent(const QString& placement) {
    // Showing uses up the content, and it takes another RequestContent to be ready again.
    m_RequestedAt.reset();
    SandboxOfferwall::Get().Show(kTapJoy, placement,
                                 {SandboxOfferwall::instance, [this, placement] { m_Dismissed(placement); }});
}

void SandboxAyetStudios::Start(const QString& placement, const QString& externalUserId, BalanceListener& listener) {
    Account(kAyetStudios).Start(placement, externalUserId);
    // The listener is called before Start returns, so it must be ready by then.
    listener.userBalanceInitialized(0, 0, 0);
}

void SandboxAyetStudios::Show(const QString& adSlot) {
    SandboxOfferwall::Get().Show(kAyetStudios, adSlot);
}

void SandboxPollfish::Start(const QString& apiKey, const Options& options) {
    // The request id takes the place of the user's id.
    Account(kPollfish).Start(apiKey, options.requestId);
}

bool SandboxPollfish::IsSurveyPresent() const {
    return Account(kPollfish).HasFill();
}

void SandboxPollfish::Show() {
    SandboxOfferwall::Get().Show(kPollfish, "Surveys");
}

void SandboxAdjoe::Start(const QString& sdkHash, const QString& userId) {
    auto& account = Account(kAdjoe);
    if (account.faults.fails) return;
    // Compared before Start below overwrites the user. A new user is asked both questions again,
    // while a restart for the same one keeps the answers.
    if (account.userId != userId) account.needsTerms = account.needsPermission = true;
    account.Start(sdkHash, userId);
}

bool SandboxAdjoe::IsInitialized() const {
    return !Account(kAdjoe).userId.isEmpty();
}

bool SandboxAdjoe::CanShowOfferwall() const {
    return Account(kAdjoe).HasFill();
}

void SandboxAdjoe::Show() {
    // The profile is shown as the wall's placement, without the parts that are not stated: a man
    // born in 1990 gives "Playtime, male, born 1990".
    QStringList audience{"Playtime"};
    if (m_Profile.gender != Gender::NotStated) audience << (m_Profile.gender == Gender::Male ? "male" : "female");
    if (m_Profile.birthday.isValid()) audience << "born " + QString::number(m_Profile.birthday.year());
    SandboxOfferwall::Get().Show(kAdjoe, audience.join(", "), m_Closed);
}

bool SandboxAdjoe::AreTermsAccepted() const {
    // An account that was not started needs no terms yet, which alone would read as accepted.
    return IsInitialized() && !Account(kAdjoe).needsTerms;
}

bool SandboxAdjoe::IsUsagePermissionGranted() const {
    return IsInitialized() && !Account(kAdjoe).needsPermission;
}
