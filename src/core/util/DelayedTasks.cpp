/*
 * Runs each task as a coroutine that waits out a delay, then a condition, and then calls back.
 * Schedule files its handle under the id, where Cancel and Has look it up; the Utils functions
 * pass calls on to the single instance, if there is one.
 */
#include "core/util/DelayedTasks.h"

void DelayedTasks::Schedule(double seconds, std::function<bool()> condition, Action callback, QString id) {
    // Entries of finished tasks are cleared here, or ids used once would pile up.
    m_DelayedTasks.removeIf([](const auto& entry) { return !entry.value().IsRunning(); });
    const RoutineHandle task = Start(Wait(seconds, std::move(condition), std::move(callback)));
    if (!id.isEmpty() && !Has(id)) m_DelayedTasks.insert(id, task);
}

void DelayedTasks::Cancel(const QString& id) {
    m_DelayedTasks.take(id).Stop();
}

Routine DelayedTasks::Wait(double seconds, std::function<bool()> condition, Action callback) {
    co_await Seconds(seconds);
    // The condition looks at the owner too, so it is not asked once the owner has gone.
    co_await Until([&] { return !callback || !condition || condition(); });
    // Reached also when the owner has gone, which ends the wait instead of polling on forever.
    callback();
}

namespace Utils {

void DelayedTask(double seconds, Action callback, const QString& id) {
    if (DelayedTasks::instance) DelayedTasks::instance->Schedule(seconds, {}, std::move(callback), id);
}

void DelayedTask(std::function<bool()> condition, Action callback, const QString& id) {
    if (DelayedTasks::instance) DelayedTasks::instance->Schedule(0, std::move(condition), std::move(callback), id);
}

void CancelTask(const QString& id) {
    if (DelayedTasks::instance) DelayedTasks::instance->Cancel(id);
}

bool IsTaskRegistered(const QString& id) {
    return DelayedTasks::instance && DelayedTasks::instance->Has(id);
}

}  // namespace Utils
