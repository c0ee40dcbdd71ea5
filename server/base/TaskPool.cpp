/*
 * Runs tasks on a fixed set of threads that share one map, sorted by due time and guarded by one
 * mutex. Each thread loops between taking the earliest due task and running it with the mutex
 * released. Stopping makes the take return an empty task, which ends the loop.
 */
#include "server/base/TaskPool.h"

#include "server/base/Log.h"
#include "server/base/ThreadName.h"

namespace server {

TaskPool::TaskPool(int threads, const char* name) {
    for (int i = 0; i < threads; ++i) {
        m_Threads.emplace_back([this, name] {
            NameThisThread(name);
            Work();
        });
    }
}

void TaskPool::PostAfter(std::chrono::milliseconds delay, Task task) {
    {
        const std::lock_guard lock(m_Mutex);
        // Equal times keep their order of insertion in a multimap.
        m_Tasks.emplace(Time::now() + delay, std::move(task));
    }
    m_Changed.notify_one();
}

void TaskPool::Stop() {
    m_Stop.request_stop();
    {
        // A worker checks for the stop under this mutex, so it either sees the request or is
        // already waiting when the notification comes. Without the lock it could miss both and
        // sleep on.
        const std::lock_guard lock(m_Mutex);
        m_Changed.notify_all();
    }
    // Destroying the threads joins them.
    m_Threads.clear();
}

void TaskPool::Work() {
    while (const Task task = Take()) {
        try {
            task();
        } catch (...) {
            Log("A background task failed: " + Describe(std::current_exception()));
        }
    }
}

TaskPool::Task TaskPool::Take() {
    std::unique_lock lock(m_Mutex);
    while (!m_Stop.stop_requested()) {
        if (m_Tasks.empty()) {
            m_Changed.wait(lock);
        } else if (const Time::time_point due = m_Tasks.begin()->first; due > Time::now()) {
            m_Changed.wait_until(lock, due);
        } else {
            Task task = std::move(m_Tasks.extract(m_Tasks.begin()).mapped());
            // This thread may have been the only one that watched the clock for the rest.
            if (!m_Tasks.empty()) m_Changed.notify_one();
            return task;
        }
    }
    return {};
}

}  // namespace server
