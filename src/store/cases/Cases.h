#pragma once

#include "core/backend/Functions.h"
#include "core/records/CaseRules.h"
#include "shell/widgets/ButtonLoader.h"
#include "store/cases/CaseResult.h"
#include "store/cases/CaseTiles.h"
#include "store/cases/Roll.h"
#include "store/items/Case3D.h"

/// The case screen: the choice of a case, its opening, and the result. Its static entry points work before it has ever
/// been shown, and do nothing in a scene without it.
class Cases : public Component, public Singleton<Cases> {
    VIEW_MODEL
    // The chosen case
    PROPERTY(QString, caseName, m_CaseName)
    /// The flat picture; empty unless the 3D case has failed.
    PROPERTY(QString, caseImage, m_CaseImage)
    PROPERTY(QColor, gradientUp, m_CaseBgGradientUp, "#3B3F8F")
    PROPERTY(QColor, gradientDown, m_CaseBgGradientDown, "#171B30")
    PROPERTY(QColor, particleColor, m_CaseParticles, Qt::white)
    CHILD(Case3DRender, render, m_Case3DRender)
    // The prepare panel. The navigation bar is shown with it, and fades with it.
    PROPERTY(bool, preparing, m_Prepare, true)
    PROPERTY(float, prepareOpacity, m_PrepareOpacity, 1)
    CHILD(CaseTiles, tiles, m_Tiles)
    CHILD(ButtonLoader, openButton, m_OpenButton)
    PROPERTY(QString, openButtonText, m_OpenButtonText)
    PROPERTY(float, openButtonAlpha, m_OpenButtonAlpha, 1)
    PROPERTY(bool, free, m_Free)
    /// Empty while it is hidden.
    PROPERTY(QString, timerText, m_CaseForVideoTimerText)
    // The opening panel
    PROPERTY(bool, rolling, m_Opening)
    PROPERTY(QString, rollText, m_RollText)
    CHILD(Roll, roll, m_Roll)
    CHILD(CaseResult, result, m_Result)

public:
    /// Builds the case list, once per scene.
    static void Init();
    static void Refresh();
    /// Null until the list is built.
    static const std::vector<CaseConfig>* GetCasesConfig();
    static void SwitchCase(const QString& id, bool scrollToTile);
    static bool IsFreeOpeningAvailable();
    static bool CheckPopupsLocked();
    static void AllCasesToggleStatic();

    static bool IsCaseActive(const CaseVisuals& visuals);
    static int GetTodayOpenedCases(const CaseConfig& config);
    bool IsNotEligibleForRewarded(const CaseConfig& config) const;
    /// In seconds; -1 when there is nothing to wait for.
    qint64 GetRewardedOpeningTimeleft(const CaseConfig& config) const;

    Q_INVOKABLE void Open();
    Q_INVOKABLE void Preview();
    void ExitPreview();
    Q_INVOKABLE void AllCasesToggle() { m_Tiles.ToggleGrid(); }
    Q_INVOKABLE void CaseTilesListDrag() { m_Tiles.StopScrolling(); }
    Q_INVOKABLE void Multiply();
    Q_INVOKABLE void ContinueButton(bool fromUI);

Q_SIGNALS:
    /// The chosen case has been put on the stage, in 3D or flat.
    void caseShown();

protected:
    void OnShow() override;
    void OnHide() override;
    void Update() override { RefreshOpenButton(); }

private:
    /// One tap of the open button, as it began. Its retries carry the same.
    struct Opening {
        CaseConfig config;
        bool forRewarded = false;
        int taken = 0;       // from the local coins
        int takenFrom = -1;  // the version of the user's data that they were taken from
        QString idempotencyKey = Functions::NewIdempotencyKey();
    };

    // Cases.cpp
    const CaseConfig* Chosen() const;
    bool IsFree(const CaseConfig& config) const;
    void Choose(const QString& id, bool scrollToTile);
    void Setup();
    void ShowCase(const CaseVisuals& visuals);
    void RefreshOpenButton();
    void ShowPreparePanel();

    // CasesOpening.cpp
    void OpenCaseButtonCallback(const CaseConfig& config, bool forRewarded, int price);
    void WatchAd();
    void TakeCoins(int price);
    void GiveBack();
    void PreloadAndOpen();
    void FailOpening(Action then = {});
    void OpenCaseProcedure(const std::vector<Item>& preloadedCaseItems);
    void OfferRetry(const std::vector<Item>& preloadedCaseItems);
    Routine PlayOpening(CaseWin win, std::vector<Item> preloadedCaseItems);
    Routine FadePreparePanel();
    void SetFlowLocks(bool locked);

    // CasesResult.cpp
    void ShowResult(const CaseWin& win);
    void OnMultiplied(Functions::Code code, const json::object& answer);
    Routine PlayMultiplication(float multiplier, BookedReward reward);
    void AbandonResult();

    std::optional<std::vector<CaseConfig>> m_Cases;
    size_t m_ChosenCase = 0;
    bool m_ForceCoinsOpening = false;
    Opening m_Attempt;
    Reward m_LatestReward;
    QString m_MultiplyKey;
};
