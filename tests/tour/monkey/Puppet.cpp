/*
 * Runs a window on a count of milliseconds that moves only with Animate and, by one, with each
 * mouse event. As the animation driver it reports that count to the animations, and as the
 * incubation controller it decides when half-made views are finished. Frames come from RunFrame
 * alone, because the event filter swallows other update requests. The window and its engine must
 * outlive it, as the destructor hands the engine back.
 */
#include "tests/tour/monkey/Puppet.h"

#include <fstream>

#include <QDeadlineTimer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QScopedValueRollback>
#include <QTest>

namespace {

// It declares the properties that views set on the real page, since a view that sets an unknown
// property does not load.
constexpr auto kBlankPage = R"(import QtQuick
Item {
    property var logic
    property color backgroundColor
})";

}  // namespace

void Puppet::PrepareProcess() {
    qputenv("QSG_RENDER_LOOP", "basic");  // it draws within the event that asks for a frame
    qputenv("LP_NUM_THREADS", "0");
}

Puppet::Puppet(QQuickWindow& window, const QString& scratchFile)
    : m_Window(window), m_BlankPage(QUrl::fromLocalFile(scratchFile)) {
    // The stream is a temporary, so the file is closed before the engine can ask for it.
    std::ofstream(scratchFile.toStdString()) << kBlankPage;
    qmlEngine(&window)->addUrlInterceptor(this);
    qmlEngine(&window)->setIncubationController(this);
    window.resize(window.minimumSize());
    window.requestActivate();
    if (!QTest::qWaitForWindowActive(&window, 60'000)) throw std::runtime_error("The window got no keyboard");
    // Not before the wait above, during which the window still has to draw by itself.
    window.installEventFilter(this);
    install();
}

Puppet::~Puppet() {
    qmlEngine(&m_Window)->setIncubationController(m_Window.incubationController());
    qmlEngine(&m_Window)->removeUrlInterceptor(this);
}

void Puppet::Animate(double seconds) {
    Incubate();
    m_Milliseconds += std::lround(seconds * 1000);
    if (isRunning()) advance();
}

void Puppet::start() {
    // Set before the base class starts, so that `elapsed` begins at 0 however far the count has
    // run.
    m_StartedAt = m_Milliseconds;
    QAnimationDriver::start();
}

void Puppet::LayOut() {
    // What was posted meanwhile, such as the start of an animation, is taken in every time, waiting or not.
    const QDeadlineTimer deadline(std::chrono::seconds(10));
    do {
        QCoreApplication::processEvents();
        Incubate();
        RunFrame(0);
    } while (IsLoadingPictures() && !deadline.hasExpired());
}

bool Puppet::IsLoadingPictures() const {
    constexpr int kLoading = 2;  // the status of an image while it loads
    const QList<QQuickItem*> items = m_Window.contentItem()->findChildren<QQuickItem*>();
    // The image class is private to Qt and so is matched by its name.
    return std::ranges::any_of(items, [](const QQuickItem* item) {
        return item->inherits("QQuickImageBase") && item->property("status").toInt() == kLoading;
    });
}

void Puppet::RunFrame(qreal opacity) {
    m_Window.contentItem()->setOpacity(opacity);
    // Lets this one request through the filter. It is sent, not posted, so the frame is done on
    // return.
    const QScopedValueRollback inFrame(m_IsInFrame, true);
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&m_Window, &request);
}

bool Puppet::eventFilter(QObject*, QEvent* event) {
    return event->type() == QEvent::UpdateRequest && !m_IsInFrame;
}

QUrl Puppet::intercept(const QUrl& url, DataType) {
    return url.fileName() == "WebPage.qml" ? m_BlankPage : url;
}

void Puppet::SendMouse(QEvent::Type type, QPointF place) {
    // A move is caused by no button while the left one is held; a release is caused by the left
    // one and leaves none held.
    QMouseEvent event(type, place, place, m_Window.mapToGlobal(place),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    // Each event is later than the last, even when no time passes between them.
    event.setTimestamp(quint64(++m_Milliseconds));
    QCoreApplication::sendEvent(&m_Window, &event);
}

void Puppet::Key(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text) {
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, modifiers, text);
        QCoreApplication::sendEvent(&m_Window, &event);
    }
}
