#pragma once

#include <QCoreApplication>
#include <QThread>

#include "platform/runtime/Singleton.h"

/// Collects what the app logs while it lives.
class LogSpy : public Singleton<LogSpy> {
public:
    LogSpy() { s_Previous = qInstallMessageHandler(&Handle); }
    ~LogSpy() { qInstallMessageHandler(s_Previous); }

    /// Runs `action` in the very moment that the next line with this text is logged.
    void When(const QString& text, std::function<void()> action) {
        m_Awaited = text;
        m_Action = std::move(action);
    }
    qsizetype Count(const QString& text) const { return m_Lines.filter(text).size(); }

private:
    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& line) {
        s_Previous(type, context, line);
        if (QThread::currentThread() != qApp->thread()) return;
        LogSpy& spy = Get();
        spy.m_Lines << line;
        if (spy.m_Action && line.contains(spy.m_Awaited)) std::exchange(spy.m_Action, {})();
    }

    static inline QtMessageHandler s_Previous = nullptr;
    QStringList m_Lines;
    QString m_Awaited;
    std::function<void()> m_Action;
};
