#pragma once

/// Makes the user wait for "FunctionErrorCooldown" seconds after a failed attempt.
class ErrorCooldown {
public:
    explicit ErrorCooldown(int fallbackSeconds = 60) : m_FallbackSeconds(fallbackSeconds) {}

    void Start();
    /// True while it runs, after a toast with the seconds left.
    bool Refuses() const;

private:
    int m_FallbackSeconds;
    int m_ErrorTime = 0;
};
