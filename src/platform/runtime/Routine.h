#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

/// A timed sequence on the frame loop, started by `Component::Start`. It may `co_await` the waits below, or another
/// routine. Take its parameters by value: a reference would not outlive the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        std::function<bool()> mayResume;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept;
    ~Routine();

    /// Runs up to the next wait if the present one is over. True once the routine has ended.
    bool Advance();

    bool await_ready() { return Advance(); }
    void await_suspend(Handle caller);
    void await_resume() {}

private:
    explicit Routine(Handle handle) : m_Handle(handle) {}

    Handle m_Handle;
};

/// Waits until a condition holds, asked at once and then every frame.
/// Capture only `this` or by reference: GCC 12 destroys a lambda's own copies twice inside a `co_await`.
class [[nodiscard]] Until {
public:
    explicit Until(std::function<bool()> condition) : m_Condition(std::move(condition)) {}

    bool await_ready() { return m_Condition(); }
    void await_suspend(Routine::Handle routine) { routine.promise().mayResume = std::move(m_Condition); }
    void await_resume() {}

private:
    std::function<bool()> m_Condition;
};

/// Waits on the frame clock, and at least until the next frame.
Until Seconds(double seconds);
Until NextFrame();

/// A routine that has been started.
struct RunningRoutine {
    Routine routine;
    bool endsOnHide = false;
    bool ended = false;

    void Advance();
};

class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> running) : m_Running(std::move(running)) {}

    bool IsRunning() const;
    void Stop();

private:
    std::weak_ptr<RunningRoutine> m_Running;
};
