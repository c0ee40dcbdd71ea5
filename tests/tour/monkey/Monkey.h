#pragma once

#include "tests/tour/monkey/Dice.h"
#include "tests/tour/monkey/Puppet.h"
#include "tests/tour/monkey/Targets.h"
#include "tests/tour/support/Tour.h"

/// Uses the whole app at random while the world around it misbehaves, and now and then checks that the app comes to
/// rest. MONKEY_SEED and MONKEY_ACTIONS choose the run, and each action is logged.
class Monkey : public Tour {
protected:
    Monkey();
    void Play();

private:
    // Monkey.cpp
    void SeedServer();
    void StartApp(bool spoilConfig);
    void Act();
    /// Runs the app for that long, in frames of at most a quarter of a second.
    void Pass(double seconds);
    void Settle();
    void Note(const QString& what) const;

    // MonkeyHand.cpp
    Targets Look();
    QQuickItem& Choose(const std::vector<QQuickItem*>& items);
    QPointF AnyPlaceIn(const QQuickItem& item);
    void Touch(QQuickItem& item, double seconds = 0);
    void TapButton();
    void HoldButton();
    void TapAnywhere();
    void Swipe();
    void TypeJunk();
    void GoBack();
    void Wait();

    // MonkeyWorld.cpp
    void Lag();
    void DropServer();
    void RestoreServer();
    void GrantSomething();
    void SkipTime();
    bool HasUser();

    // MonkeyCalm.cpp
    void ExpectCalm();
    QString Unrest();
    void AnswerWhatIsAsked();

    const quint32 m_Seed;
    const int m_Actions;
    Dice m_Dice;
    int m_Action = 0;
    double m_SinceServerTick = 0;
    /// For so many more actions no answer of the server's arrives.
    int m_Lag = 0;
    /// For so many more actions the server is down, or the phone offline.
    int m_Outage = 0;
    bool m_IsServerDown = false;
    /// The server holds a request back until the app does more.
    bool m_IsStalled = false;
    QHash<QString, int> m_Touches;  // by path
    std::optional<Puppet> m_Puppet;
};
