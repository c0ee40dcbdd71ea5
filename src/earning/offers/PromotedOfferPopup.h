#pragma once

#include "core/records/Offers.h"
#include "platform/runtime/ListModel.h"
#include "shell/navigation/PopupController.h"

struct OfferStepRow {
    QString instruction;
    QString reward;
    bool completed = false;
};
BOOST_DESCRIBE_STRUCT(OfferStepRow, (), (instruction, reward, completed))

/// One promoted offer, with its steps if it has several, and the button that starts it.
class PromotedOfferPopup : public PopupController, public Singleton<PromotedOfferPopup> {
    VIEW_MODEL
    PROPERTY(bool, multiStep, m_CpeOffer)
    PROPERTY(QString, title, m_TitleText)
    PROPERTY(QString, disclaimer, m_DisclaimerText)
    PROPERTY(QString, description, m_DescriptionText)
    PROPERTY(QString, rewardText, m_RewardText)
    PROPERTY(QString, imageURL, m_Image)
    LIST(RowList<OfferStepRow>, steps, m_CpeInstructionsContent)

public:
    /// With `instantRun` the offer starts at once, and the popup stays closed.
    static void Setup(const PromotedOffer& offer, const QString& openingSource, const QString& sourceData,
                      bool instantRun);

    Q_INVOKABLE void ContinueButton();

private:
    void ShowOffer();
    void Report(const QString& event) const;

    PromotedOffer m_Offer;
    QString m_OpeningSource;
    QString m_SourceData;
};
