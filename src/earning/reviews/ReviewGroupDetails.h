#pragma once

#include "earning/reviews/ReviewGroupComments.h"
#include "earning/reviews/ReviewGroupFacts.h"

struct OfferwallButton {
    QString provider;
    QString label;
    bool available = false;
};
BOOST_DESCRIBE_STRUCT(OfferwallButton, (), (provider, label, available))

/// A group's page: its facts, the providers that last offered it, and its reviews. It takes the list's place.
class ReviewGroupDetails : public ReviewGroupFacts, public Singleton<ReviewGroupDetails> {
    VIEW_MODEL
    PROPERTY(QString, category, m_Category)
    LIST(RowList<OfferwallButton>, offerwalls, m_OfferwallsButtons)
    CHILD(ReviewGroupComments, comments, m_Comments)

public:
    ReviewGroupDetails() { SetActive(false); }

    static void Setup(const QString& groupName, const ReviewsGroup& group);
    /// After the language has changed.
    static void Refresh();
    static void BackButtonStatic();

    Q_INVOKABLE void BackButton() { SetOn(false); }
    /// Opens the provider's best promoted offer for this group, or else its wall.
    Q_INVOKABLE void OpenOfferwall(const QString& provider) const;
    /// A quick swipe to the right goes back. Places are in widths of the screen.
    Q_INVOKABLE void PointerDown(float x, float y);
    Q_INVOKABLE void PointerUp(float x, float y);

protected:
    void OnShow() override;
    bool OnBackKey() override;

private:
    void SetOn(bool isOn);

    double m_MouseDownTime = -1;
    float m_MouseDownPosX = 0;
    float m_MouseDownPosY = 0;
};
