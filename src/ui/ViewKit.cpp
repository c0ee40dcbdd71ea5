/*
 * Finds the QML view for an object by its class name, and offers the markup conversion to QML.
 */
#include "ui/ViewKit.h"

#include <QDirIterator>
#include <QHash>

#include "ui/Markup.h"

QUrl ViewKit::ViewOf(QObject* logic) {
    // The resources are searched once, on the first call. The key is the bare file name, so the
    // folder of a view doesn't matter.
    static const auto views = [] {
        QHash<QString, QUrl> found;
        QDirIterator files(":/qt/qml/Morvint", {"*View.qml"}, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QUrl url("qrc" + files.next());
            found.insert(files.fileName(), url);
        }
        return found;
    }();
    // Goes from the object's own class up through its bases, so the most derived view wins; a null
    // object skips the loop.
    for (const QMetaObject* type = logic ? logic->metaObject() : nullptr; type; type = type->superClass()) {
        if (const auto view = views.constFind(type->className() + QString("View.qml")); view != views.cend())
            return *view;
    }
    return {};
}

QString ViewKit::ToHtml(const QString& markup, int pixelSize, const QColor& color) {
    return MarkupToHtml(markup, pixelSize, color.name(QColor::HexArgb));
}
