#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

namespace server {

/// Threads that run tasks in the order they come due. A pool of one thread runs them strictly one after another.
class TaskPool {
public:
    using Task = std::function<void()>;

    /// The threads go by `name` (at most 15 characters) in top and perf.
    TaskPool(int threads, const char* name);
    ~TaskPool() { Stop(); }

    void Post(Task task) { PostAfter({}, std::move(task)); }
    void PostAfter(std::chrono::milliseconds delay, Task task);

    /// Waits for the running tasks. Those that have not begun, or are posted later, never run.
    void Stop();
    /// Tells a long task that the pool is waiting for it to end.
    std::stop_token StopToken() const { return m_Stop.get_token(); }

private:
    using Time = std::chrono::steady_clock;

    void Work();
    Task Take();

    std::mutex m_Mutex;
    std::condition_variable m_Changed;
    std::multimap<Time::time_point, Task> m_Tasks;
    std::stop_source m_Stop;
    std::vector<std::jthread> m_Threads;
};

}  // namespace server
