#pragma once

#include <functional>

#include <QHash>

#include "platform/runtime/Component.h"

/// The app-wide timer. A task goes on while its screen is hidden, and is dropped when its callback's owner has gone.
///
/// A task may be given an id for `CancelTask`. A second task under an id that is still taken runs too, but is not
/// registered; an id stays taken while its callback runs.
namespace Utils {

void DelayedTask(double seconds, Action callback, const QString& id = {});
/// Runs in the first later frame in which `condition` holds.
void DelayedTask(std::function<bool()> condition, Action callback, const QString& id = {});
void CancelTask(const QString& id);
bool IsTaskRegistered(const QString& id);

}  // namespace Utils

class DelayedTasks : public Component, public Singleton<DelayedTasks> {
public:
    void Schedule(double seconds, std::function<bool()> condition, Action callback, QString id);
    void Cancel(const QString& id);
    bool Has(const QString& id) const { return m_DelayedTasks.value(id).IsRunning(); }

private:
    Routine Wait(double seconds, std::function<bool()> condition, Action callback);

    QHash<QString, RoutineHandle> m_DelayedTasks;
};
