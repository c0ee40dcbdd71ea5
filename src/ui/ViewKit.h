#pragma once

#include <QColor>
#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

/// What the base controls need from C++.
class ViewKit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// The view of a `Foo` is FooView.qml; a class without one takes that of its nearest base. Empty when none has.
    Q_INVOKABLE static QUrl ViewOf(QObject* logic);
    Q_INVOKABLE static QString ToHtml(const QString& markup, int pixelSize, const QColor& color);
};
