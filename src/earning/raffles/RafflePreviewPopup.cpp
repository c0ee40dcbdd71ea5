/*
 * Shows one raffle while its tickets are on sale. Setup fills the popup from the raffle it is
 * given, and Update then keeps the timer, the button and the subscription to the latest entry
 * going until the sale ends. Entries arriving from the database replace the preview info and
 * refresh the participant line. The subscription path is built from the current raffle's id, so it
 * must be dropped before that raffle is replaced.
 */
#include "earning/raffles/RafflePreviewPopup.h"

#include "core/backend/Database.h"
#include "core/text/Formatting.h"
#include "core/util/Clock.h"
#include "earning/raffles/NodeLog.h"
#include "store/items/World3D.h"

namespace {

// Sales end shortly before the raffle does: with an end time of 1000, buying is possible at 990
// but not at 991.
bool IsSaleOver(const Raffle& raffle) {
    constexpr int kClosingSeconds = 10;
    return Utils::GetTimestamp() + kClosingSeconds > raffle.endTime;
}

QString ParticipantsText(const Raffle::PreviewInfo& info) {
    const QString name = info.name.isEmpty() ? "Guest" : info.name;
    // The named participant is not counted among the others: 5 participants give the name and 4.
    if (info.participants > 1) return Translator::Translate(TTag::RAFFLE_PARTICIPANTS, name, info.participants - 1);
    // A count of 0 with a photo still means that somebody has entered, so the name is shown.
    const bool hasOne = info.participants == 1 || (info.participants == 0 && !info.photoURL.isEmpty());
    return hasOne ? name : Translator::Translate(TTag::RAFFLE_NO_PARTICIPANTS);
}

}  // namespace

void RafflePreviewPopup::Setup(const Raffle& raffle) {
    if (!instance || Utils::GetTimestamp() < raffle.startTime || IsSaleOver(raffle)) return;
    RafflePreviewPopup& popup = *instance;
    popup.StopWatchingEntries();
    popup.m_Raffle = raffle;
    // An unanswered purchase belongs to the previous raffle, and its key must not be reused for
    // this one.
    popup.m_OpenPurchase.reset();
    popup.Open();

    popup.m_Prize.Setup(raffle);
    popup.m_SkinSprite = false;
    // The flat picture is off until the build reports back, and comes on only if the model failed.
    popup.m_Item3DRender.Setup(raffle.modelID, raffle.textureID,
                               {instance, [](bool built) { instance->m_SkinSprite = !built; }});
    Item3D::SetLights(raffle.keyLightIntensity, raffle.fillLightIntensity);
    popup.SetCount(1);
    popup.ShowLatestParticipant();
}

// The item part of the 3D world is switched on only while the popup is shown; OnHide is the
// counterpart.
void RafflePreviewPopup::OnShow() {
    World3D::Toggle(World3D::GetItemParent(), true);
}

void RafflePreviewPopup::OnHide() {
    World3D::Toggle(World3D::GetItemParent(), false);
}

void RafflePreviewPopup::Update() {
    // The button keeps full opacity while its loader is busy, even if the chosen count is no
    // longer affordable.
    m_ButtonCanvasGroup = !m_ButtonLoader.IsIdle() || (m_Count > 0 && CanAfford(m_Count)) ? 1 : 0.5f;
    m_Timer = Utils::GetReadableTimeSpan(qint64(m_Raffle.endTime) - Utils::GetTimestamp());
    if (IsSaleOver(m_Raffle)) Close();
    // Tested after the possible Close above, so that a popup that has just closed does not
    // subscribe again.
    if (IsOpened()) Database::SubscribeNodeValue(PreviewPath(), {this, &RafflePreviewPopup::OnPreviewInfo});
}

void RafflePreviewPopup::StopWatchingEntries() {
    Database::UnsubscribeNodeValue(this, PreviewPath());
}

void RafflePreviewPopup::OnPreviewInfo(const DatabaseEvent& event) {
    const auto info = ReadLogged<Raffle::PreviewInfo>(event, "[RafflePreviewPopup] Got PreviewInfo");
    // An error, a null or a value of the wrong type leaves the last known entry on display.
    if (!info) return;
    const QString before = m_LastParticipant;
    m_Raffle.previewInfo = *info;
    ShowLatestParticipant();
    // Signals every valid message; the flag says whether the displayed text differs from before.
    Q_EMIT participantReported(*m_LastParticipant != before);
}

void RafflePreviewPopup::ShowLatestParticipant() {
    m_LastParticipant = ParticipantsText(m_Raffle.previewInfo);
    m_LastParticipantAvatar = m_Raffle.previewInfo.photoURL;
}
