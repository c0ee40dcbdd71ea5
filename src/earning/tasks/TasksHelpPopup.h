#pragma once

#include "core/records/Configs.h"
#include "platform/runtime/ListModel.h"
#include "shell/navigation/PopupController.h"

/// Help with tasks: the issues that remote config lists, and the way to report a task whose coins never came.
class TasksHelpPopup : public PopupController, public Singleton<TasksHelpPopup> {
    VIEW_MODEL

public:
    enum class Panel { Initial, MissingCoinsQuestion, MissingCoinsOffers, MissingCoinsHint };
    Q_ENUM(Panel)

    /// A task that the user started and that has not been credited.
    struct PendingOffer {
        QString id;
        QString icon;
        QString title;
        QString url;  // the provider's report page
        QString provider;
        int ts = 0;
        int coins = 0;
        int forceOnTop = 0;
    };

    /// 0 is the help with missing coins; there is no other.
    static void ChooseIssue(int index);
    Q_INVOKABLE void QuestionAnswer(bool answer);
    Q_INVOKABLE static void NoOfferOnList();

protected:
    void OnShow() override;

private:
    void LoadOffers();
    void ListOffers(std::vector<PendingOffer> offers);

    PROPERTY(TasksHelpPopup::Panel, panel, m_Panel)
    LIST(ComponentList<Component>, issues, m_Issues)
    LIST(ComponentList<Component>, offers, m_PendingOffers)
    PROPERTY(bool, loading, m_MissingCoinsOffersLoader)
    bool m_OffersLoaded = false;
};
BOOST_DESCRIBE_STRUCT(TasksHelpPopup::PendingOffer, (), (id, icon, title, url, provider, ts, coins, forceOnTop))

class TasksHelpIssue : public Component {
    VIEW_MODEL
    PROPERTY(QString, label, m_Label)

public:
    void Setup(const TasksHelpIssueConfig& config);
    Q_INVOKABLE void Press() const;

protected:
    void OnShow() override;

private:
    TasksHelpIssueConfig m_Config;
};

class OfferListElement : public Component {
    VIEW_MODEL
    PROPERTY(QString, icon, m_Icon)
    PROPERTY(QString, title, m_Title)
    PROPERTY(QString, coins, m_Coins)

public:
    void Prepare(const TasksHelpPopup::PendingOffer& offer);
    /// Opens the report page, once the offer is old enough.
    Q_INVOKABLE void Press() const;

private:
    TasksHelpPopup::PendingOffer m_Offer;
};
