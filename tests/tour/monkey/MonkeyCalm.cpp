// What must hold once the monkey lets the app be.

#include "shell/navigation/TabSwitch.h"
#include "shell/overlays/Blockers.h"
#include "shell/profile/OptionsPopup.h"
#include "shell/widgets/Coins.h"
#include "tests/tour/monkey/Monkey.h"

namespace {

constexpr int kPatienceRounds = 60;
constexpr double kRoundSeconds = 3;

}  // namespace

void Monkey::ExpectCalm() {
    Note("calm");
    m_Lag = 0;
    RestoreServer();
    Pass(kRoundSeconds);
    for (int round = 0; round < kPatienceRounds && !Unrest().isEmpty(); ++round) {
        AnswerWhatIsAsked();
        Pass(kRoundSeconds);
    }
    if (const QString unrest = Unrest(); !unrest.isEmpty())
        throw std::runtime_error("The app does not come to rest: " + unrest.toStdString());
}

/// Empty when all is calm.
QString Monkey::Unrest() {
    const std::pair<bool, const char*> signs[] = {
        {InfiniteLoading::IsVisible(), "the spinner is up"}, {UIBlocker::IsVisible(), "taps are blocked"},
        {bool(TabSwitch::IsLocked), "the tabs are locked"},  {bool(OptionsPopup::PopupLocked), "the profile is locked"},
        {bool(Coins::GlobalLock), "the counter is locked"},  {Coins::IsParticleUpdating(), "coins are flying"},
        {FrameLoop::Get().IsPaused(), "the app is paused"},
    };
    for (const auto& [holds, sign] : signs) {
        if (holds) return sign;
    }
    if (!HasUser() || Coins::Get().amount() == ServerData().coins) return {};
    return QString("the counter shows %1 of %2 coins").arg(Coins::Get().amount()).arg(ServerData().coins);
}

/// A flow may rightly hold its locks while it waits for the user. Nothing else is touched, since a new flow might
/// release what an old one has left behind.
void Monkey::AnswerWhatIsAsked() {
    Targets targets = Look();
    if (!targets.isCovered)
        std::erase_if(targets.buttons,
                      [](const QQuickItem* button) { return button->objectName() != "ContinueButton"; });
    if (targets.buttons.empty()) return;
    m_Dice.OneIn(3) ? GoBack() : Touch(*m_Dice.Pick(targets.buttons));
}
