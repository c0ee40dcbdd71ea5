#pragma once

#include <QAnimationDriver>
#include <QQmlAbstractUrlInterceptor>
#include <QQuickWindow>

/// Takes the app's window off the wall clock, which makes it quick and repeatable: the views' animations, the frames
/// and the input all happen when they are told to. Web pages stay blank, so no web engine is loaded.
class Puppet : private QAnimationDriver, private QQmlAbstractUrlInterceptor {
public:
    /// Call it before the first window of the process is made.
    static void PrepareProcess();

    /// `scratchFile` is a path at which it may write a view.
    Puppet(QQuickWindow& window, const QString& scratchFile);
    ~Puppet() override;

    void Animate(double seconds);
    /// Runs a frame without its pixels, which are most of its cost.
    void LayOut() { RunFrame(0); }
    void Paint() { RunFrame(1); }

    // None of these lets the event loop run.
    void Press(QPointF place) { SendMouse(QEvent::MouseButtonPress, place); }
    void Move(QPointF place) { SendMouse(QEvent::MouseMove, place); }
    void Release(QPointF place) { SendMouse(QEvent::MouseButtonRelease, place); }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}, const QString& text = {});

private:
    qint64 elapsed() const override { return m_Milliseconds - m_StartedAt; }
    void start() override;
    QUrl intercept(const QUrl& url, DataType) override;
    bool eventFilter(QObject*, QEvent* event) override;

    void RunFrame(qreal opacity);
    void SendMouse(QEvent::Type type, QPointF place);

    QQuickWindow& m_Window;
    QUrl m_BlankPage;
    qint64 m_Milliseconds = 1;
    qint64 m_StartedAt = 0;
    bool m_IsInFrame = false;
};
