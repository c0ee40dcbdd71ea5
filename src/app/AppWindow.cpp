#include "app/AppWindow.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QIcon>
#include <QQuickWindow>

#include "app/App.h"
#include "platform/runtime/FrameLoop.h"
#include "ui/Edition.h"
#include "ui/TintProvider.h"

void AppWindow::PrepareProcess() {
    // For the web engine, which is loaded only when a page first opens.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // Chromium refuses to start as root unless its own sandbox is off.
    if (geteuid() == 0) qputenv("QTWEBENGINE_CHROMIUM_FLAGS", qgetenv("QTWEBENGINE_CHROMIUM_FLAGS") + " --no-sandbox");
}

AppWindow::AppWindow(App& app) {
    m_Engine.addImportPath("qrc:/qt/qml");
    m_Engine.addImageProvider("tint", new TintProvider);
    m_Engine.setInitialProperties({{"app", QVariant::fromValue(&app)}});
    m_Engine.load(QUrl("qrc:/qt/qml/Morvint/App/Main.qml"));
    if (!Window()) return;
    QObject::connect(Window(), &QQuickWindow::frameSwapped, Window(), [] {
        if (FrameLoop::instance) FrameLoop::instance->NoteDrawnFrame();
    });
    Window()->setIcon(QPixmap(":/pictures/logo/" + Edition::Name().toLower() + ".svg"));
    Window()->show();
}

QQuickWindow* AppWindow::Window() const {
    return qobject_cast<QQuickWindow*>(m_Engine.rootObjects().value(0));
}
