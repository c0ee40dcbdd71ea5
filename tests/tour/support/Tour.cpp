/*
 * Drives the app's window through paths of item names. A gesture on an item goes through Aim,
 * which waits for the item to rest and scrolls to it, and then sends mouse events and lets some
 * time pass. Two clocks are at work: Advance moves the app's own, while WaitInRealTime lets the
 * wall clock run as well. From the constructor to the destructor a message handler turns warnings
 * from views into test failures.
 */
#include "tests/tour/support/Tour.h"

#include <QDir>
#include <QQmlContext>
#include <QQmlExpression>
#include <QSignalSpy>
#include <QTest>

#include "tests/tour/support/Scrolling.h"
#include "ui/Edition.h"

namespace {

/// Long enough for the views' own fades, which run on the wall clock.
constexpr int kDecorationMilliseconds = 400;
constexpr int kRealTimeLimitMilliseconds = 60'000;

// Kept outside the class because Qt takes a plain function as its handler. Messages are still
// passed on to it, so the log stays whole.
QtMessageHandler previousHandler = nullptr;

void FailOnViewWarning(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // A view's warning names its file either in the text, as in "Page.qml:12:", or only in the
    // context.
    const bool isOfView = message.contains(".qml:") || QLatin1String(context.file).endsWith(QLatin1String(".qml"));
    if (type != QtDebugMsg && type != QtInfoMsg && isOfView) ADD_FAILURE() << message.toStdString();
    previousHandler(type, context, message);
}

// An item comes before those inside it, and siblings come in child order; this is the order that
// "#2" counts in. Nothing below a hidden item is looked at.
void CollectVisible(QQuickItem& parent, const QString& name, QList<QQuickItem*>& found) {
    for (QQuickItem* child : parent.childItems()) {
        if (!child->isVisible()) continue;
        if (child->objectName() == name) found << child;
        CollectVisible(*child, name, found);
    }
}

}  // namespace

Tour::Tour() {
    options.variant = GetParam();
    device.language = qEnvironmentVariable("TOUR_LANGUAGE", "English");
    // "44,34" keeps 44 free at the top and 34 at the bottom. Without the variable the split gives
    // one part, and the insets stay as they are.
    if (const QStringList insets = qEnvironmentVariable("TOUR_INSETS").split(','); insets.size() == 2)
        device.safeAreaInsets = QMarginsF(0, insets[0].toDouble(), 0, insets[1].toDouble());
    previousHandler = qInstallMessageHandler(FailOnViewWarning);
}

Tour::~Tour() {
    // The picture has to come before Quit, which takes the window away.
    if (m_Window && HasFailure())
        Shot(QString("failed-") + testing::UnitTest::GetInstance()->current_test_info()->name(), 0);
    // The handler is still in place here, so a warning while the views are torn down fails the
    // test too.
    Quit();
    qInstallMessageHandler(previousHandler);
}

void Tour::OnLaunched() {
    if (!m_Window.emplace(GetApp()).Window()) {
        // Leaves no half-made window behind, as the destructor would try to take its picture.
        m_Window.reset();
        throw std::runtime_error("The views did not load");
    }
    const QStringList size = qEnvironmentVariable("TOUR_SIZE", "450x900").split('x');
    Window().resize(size.value(0).toInt(), size.value(1).toInt());
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&Window(), kRealTimeLimitMilliseconds));
}

QQuickItem* Tour::FindItem(const QString& path) {
    QQuickItem* item = Window().contentItem();
    for (const QString& step : path.split('/')) {
        QList<QQuickItem*> found;
        CollectVisible(*item, step.section('#', 0, 0), found);
        // A step without "#" gives an empty number, which reads as 0 and so takes the first. An
        // index past the end gives null.
        item = found.value(step.section('#', 1).toInt());
        if (!item) break;
    }
    return item;
}

QQuickItem& Tour::Item(const QString& path) {
    // Lists make their rows when a frame is drawn.
    for (int tries = 0; !FindItem(path); ++tries) {
        // 80 tries of a quarter second make 20 seconds of the app's time.
        if (tries == 80) throw std::runtime_error("Nothing on the screen is named " + path.toStdString());
        Advance(0.25);
        Draw();
    }
    // The reference holds only while the views keep the item, so look it up again after time has
    // passed.
    return *FindItem(path);
}

QRectF Tour::SceneRect(const QString& path) {
    const QQuickItem& item = Item(path);
    return item.mapRectToScene({0, 0, item.width(), item.height()});
}

void Tour::ScrollTo(const QString& path) {
    // The first frame gives the item its current place, and the second lays out what the scrolling
    // brought in.
    Draw();
    ScrollIntoSight(Item(path));
    Draw();
}

/// Waits until the item takes input and has stopped moving.
QPoint Tour::Aim(const QString& path, QPointF share) {
    const auto place = [&] {
        const QQuickItem& item = Item(path);
        return item.mapToScene({item.width() * share.x(), item.height() * share.y()}).toPoint();
    };
    for (int tries = 0; tries < 80; ++tries) {
        const QPoint before = place();
        Advance(0.25);
        // At rest means on the same pixel a quarter of a second later. An item that never rests
        // does not fail here: after 80 tries it is aimed at where it is.
        if (place() == before && Item(path).isEnabled()) break;
    }
    ScrollTo(path);
    // Measured again, since the scrolling has moved it.
    return place();
}

void Tour::Tap(const QString& path) {
    const QPoint place = Aim(path);
    QQuickItem& item = Item(path);
    std::optional<QSignalSpy> presses;
    // A button tells of its press, so a tap that something else took is noticed. For other items
    // there is no such check.
    if (item.inherits("QQuickAbstractButton")) presses.emplace(&item, SIGNAL(pressed()));
    QTest::mouseClick(&Window(), Qt::LeftButton, {}, place);
    if (presses && presses->isEmpty()) throw std::runtime_error("The tap did not reach " + path.toStdString());
    Advance(0.1);
}

void Tour::TapAt(const QString& path, QPointF share) {
    QTest::mouseClick(&Window(), Qt::LeftButton, {}, Aim(path, share));
    Advance(0.1);
}

void Tour::Hold(const QString& path, double seconds) {
    const QPoint place = Aim(path);
    QTest::mousePress(&Window(), Qt::LeftButton, {}, place);
    Advance(seconds);
    QTest::mouseRelease(&Window(), Qt::LeftButton, {}, place);
    Advance(0.1);
}

void Tour::Drag(const QString& path, QPointF distance) {
    constexpr int kMoves = 10;
    const QPoint start = Aim(path);
    // Mapping two points turns the distance into window units: in an item drawn at half its size,
    // 100 becomes 50.
    const QPointF way = Item(path).mapToScene(distance) - Item(path).mapToScene({0, 0});
    QTest::mousePress(&Window(), Qt::LeftButton, {}, start);
    for (int move = 1; move <= kMoves; ++move) {
        // The wall clock and the app's clock both move by about one frame for each step, so the
        // drag has a like speed on either.
        QTest::mouseMove(&Window(), start + (way * move / kMoves).toPoint(), 16);
        Advance(1.0 / 60);
    }
    QTest::mouseRelease(&Window(), Qt::LeftButton, {}, start + way.toPoint());
    Advance(0.1);
}

void Tour::Type(const QString& path, const QString& text) {
    Window().requestActivate();
    Tap(path);
    // Keys go to whatever has the focus, so typing must wait until the field has it.
    WaitInRealTime([&] { return Item(path).hasActiveFocus(); });
    QTest::keySequence(&Window(), QKeySequence::SelectAll);
    QTest::keyClick(&Window(), Qt::Key_Delete);
    for (const char key : text.toLatin1()) QTest::keyClick(&Window(), key);
    Advance(0.1);
}

void Tour::PressKey(Qt::Key key) {
    Window().requestActivate();
    WaitInRealTime([&] { return Window().isActive(); });
    QTest::keyClick(&Window(), key);
    Advance(0.1);
}

void Tour::Shot(const QString& name, double seconds) {
    // In two halves: the pictures that a list's new rows ask for take some frames to load.
    for (int half = 0; half < 2; ++half) {
        Advance(seconds / 2);
        Draw();
    }
    const QString folder = qEnvironmentVariable("TOUR_DIR");
    // Time has passed and frames were drawn by now, so a tour takes the same course whether or not
    // pictures are wanted.
    if (folder.isEmpty()) return;
    QTest::qWait(kDecorationMilliseconds);
    // The name of a test with a parameter holds a slash, which would otherwise lead into another
    // folder.
    const QString file = Edition::Name().toLower() + '-' + QString(name).replace('/', '-') + ".png";
    EXPECT_TRUE(QDir().mkpath(folder) && Window().grabWindow().save(folder + '/' + file));
}

void Tour::WaitInRealTime(const std::function<bool()>& condition) {
    const bool met = QTest::qWaitFor(
        [&] {
            // Each check also moves the app on by a frame, or a condition that hangs on the app's
            // own time would never be met.
            Advance(1.0 / 60);
            return condition();
        },
        kRealTimeLimitMilliseconds);
    if (!met) throw std::runtime_error("Waited a minute in vain");
}

void Tour::WaitForPage(const QString& script) {
    WaitInRealTime([&] { return Sees("WebPage") && Item("WebPage").property("loadProgress") == 100; });
    // The page may be closed during the wait below, and then this turns null.
    const QPointer page = &Item("WebPage");
    QQmlContext context(qmlContext(page));
    QObject answer;
    context.setContextProperty("script", script);
    context.setContextProperty("answer", &answer);
    // The object lives on the stack, so the engine must never delete it.
    QQmlEngine::setObjectOwnership(&answer, QQmlEngine::CppOwnership);

    WaitInRealTime([&] {
        // The name of `answer` holds the state: empty or "false" means ask, "asked" means a script
        // is still running, and "true" ends the wait. A page that has closed or been hidden ends
        // it too.
        if (!page || !page->isVisible() || answer.objectName() == "true") return true;
        if (answer.objectName() == "asked") return false;
        answer.setObjectName("asked");
        // The result comes later, through a callback, so this round returns false and a later one
        // reads the name.
        QQmlExpression(&context, page,
                       "(to => runJavaScript(script, result => { to.objectName = String(!!result); }))(answer)")
            .evaluate();
        return false;
    });
    QTest::qWait(kDecorationMilliseconds);
}

void Tour::Draw() {
    // It listens before the update is asked for, so that the frame cannot slip by.
    const QSignalSpy frames(&Window(), &QQuickWindow::afterAnimating);
    Window().update();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !frames.isEmpty(); }, kRealTimeLimitMilliseconds));
}

// With the empty prefix, tests get names such as "Tour.Name/Quellar".
INSTANTIATE_TEST_SUITE_P(, Tour, testing::Values(AppVariant::CSGO, AppVariant::Roblox),
                         [](const auto& info) { return info.param == AppVariant::Roblox ? "Quellar" : "Morvint"; });
