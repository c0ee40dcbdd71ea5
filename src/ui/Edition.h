#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

/// Tells the views which of the two apps they are in.
class Edition : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool robux READ IsRobux CONSTANT FINAL)
    Q_PROPERTY(QString name READ Name CONSTANT FINAL)
    Q_PROPERTY(QColor accent READ Accent CONSTANT FINAL)

public:
    /// The scenes fix the edition: those of Quellar have "Roblox" in their path.
    static bool IsRobux();
    static QString Name() { return IsRobux() ? "Quellar" : "Morvint"; }
    static QColor Accent() { return IsRobux() ? "#239FEB" : "#7189DB"; }
};
