#pragma once

#include <limits>

#include <QAnimationDriver>
#include <QQmlAbstractUrlInterceptor>
#include <QQmlIncubationController>
#include <QQuickWindow>

/// Takes the app's window off the wall clock, which makes it quick and repeatable: the views' animations, the frames,
/// the parts of views that are made bit by bit, and the input all happen when they are told to. Web pages stay blank,
/// so no web engine is loaded.
class Puppet : private QAnimationDriver, private QQmlAbstractUrlInterceptor, private QQmlIncubationController {
public:
    /// Call it before the first window of the process is made.
    static void PrepareProcess();

    /// `scratchFile` is a path at which it may write a view.
    Puppet(QQuickWindow& window, const QString& scratchFile);
    ~Puppet() override;

    /// Also makes whole what views have begun to make.
    void Animate(double seconds);
    /// Runs a frame without its pixels, which are most of its cost. Pictures load on threads, so it first waits for
    /// them: what it lays out is then the same in every run.
    void LayOut();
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
    void Incubate() { incubateFor(std::numeric_limits<int>::max()); }
    bool IsLoadingPictures() const;
    void SendMouse(QEvent::Type type, QPointF place);

    QQuickWindow& m_Window;
    QUrl m_BlankPage;
    qint64 m_Milliseconds = 1;
    qint64 m_StartedAt = 0;
    bool m_IsInFrame = false;
};
