#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QDateTime>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

#include "platform/runtime/Singleton.h"

class Component;
struct RunningRoutine;

/// The one clock. Each frame it starts and updates the shown components, then advances the routines.
/// The app lets it `Run`; a test calls `Step` instead. A frame draws nothing unless a property changes.
class FrameLoop : public Singleton<FrameLoop> {
public:
    using DeviceClock = std::function<QDateTime()>;

    explicit FrameLoop(DeviceClock deviceClock = &QDateTime::currentDateTimeUtc);

    void Run();
    void Step(double seconds);

    /// While another app's screen is in front, no frames run and only real time goes on.
    void SetPaused(bool paused) { m_Paused = paused; }
    bool IsPaused() const { return m_Paused; }

    /// Told by the window each time it has drawn. Views catch up with their models only when they draw.
    void NoteDrawnFrame() { ++m_DrawnFrames; }
    /// Zero while nothing is drawn, as in a test without a window.
    qint64 DrawnFrames() const { return m_DrawnFrames; }

private:
    friend class Component;
    friend class Time;

    DeviceClock m_DeviceClock;
    QTimer m_Timer;
    QElapsedTimer m_SinceRun;
    bool m_Paused = false;
    qint64 m_Frame = 0;
    qint64 m_DrawnFrames = 0;
    double m_Now = 0;
    double m_Real = 0;
    float m_Delta = 0;
    std::vector<QPointer<Component>> m_Shown;
    std::vector<std::weak_ptr<RunningRoutine>> m_Routines;
};

class Time {
public:
    /// Seconds of frames since the app started.
    static double Now() { return FrameLoop::Get().m_Now; }
    /// The length of this frame in seconds.
    static float Delta() { return FrameLoop::Get().m_Delta; }
    static qint64 Frame() { return FrameLoop::Get().m_Frame; }
    /// Seconds since the app started, pauses included.
    static double Real() { return FrameLoop::Get().m_Real; }
    /// What the device believes the time is, in UTC.
    static QDateTime Device() { return FrameLoop::Get().m_DeviceClock(); }
};
