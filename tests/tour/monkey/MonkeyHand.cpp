// What the monkey does with its finger.

#include "tests/tour/monkey/Junk.h"
#include "tests/tour/monkey/Monkey.h"
#include "tests/tour/support/Scrolling.h"

// Lays the views out first, so that the tree holds what the last action led to. The targets are
// plain pointers into that tree and are good only until the event loop runs again.
Targets Monkey::Look() {
    m_Puppet->LayOut();
    return Targets(*Window().contentItem());
}

/// It is drawn to what it has seldom touched, and so finds its way into every corner. A list's rows count as one.
QQuickItem& Monkey::Choose(const std::vector<QQuickItem*>& items) {
    // The list must not be empty, since a path and an item are picked from it. Callers check that
    // first.
    QMap<QString, std::vector<QQuickItem*>> byPath;
    for (QQuickItem* item : items) byPath[PathOf(*item)].push_back(item);
    const QStringList paths = byPath.keys();
    // An untouched path weighs 1/2 and one touched twice 1/4, so it is half as likely. The 2 keeps
    // the first touch from cutting the weight too sharply.
    const QString path = m_Dice.PickByWeight(paths, [&](const QString& path) { return 1.0 / (2 + m_Touches[path]); });
    ++m_Touches[path];
    return *m_Dice.Pick(byPath[path]);
}

QPointF Monkey::AnyPlaceIn(const QQuickItem& item) {
    return item.mapToScene({item.width() * m_Dice.Between(0.1, 0.9), item.height() * m_Dice.Between(0.1, 0.9)});
}

void Monkey::Touch(QQuickItem& item, double seconds) {
    Note((seconds > 0 ? "hold " : "tap ") + PathOf(item));
    // Scrolling can make a list drop this very row, and then the pointer turns null.
    const QPointer alive = &item;
    ScrollIntoSight(item);
    if (!alive) return;
    // Taken after the scrolling, which moves the item. From here on only the point is used, so the
    // item may vanish under the finger.
    const QPointF place = AnyPlaceIn(item);
    for (int times = m_Dice.OneIn(10) ? 2 : 1; times > 0; --times) {
        m_Puppet->Press(place);
        if (seconds > 0) Pass(seconds);
        m_Puppet->Release(place);
    }
}

void Monkey::TapButton() {
    const Targets targets = Look();
    if (!targets.buttons.empty()) return Touch(Choose(targets.buttons));
    TapAnywhere();
    Pass(1);
}

void Monkey::HoldButton() {
    const Targets targets = Look();
    targets.buttons.empty() ? Wait() : Touch(Choose(targets.buttons), m_Dice.Between(0.5, 3));
}

void Monkey::TapAnywhere() {
    // Called for its layout alone; the targets are not needed.
    Look();
    Touch(*Window().contentItem());
}

void Monkey::Swipe() {
    constexpr int kMoves = 5;
    const Targets targets = Look();
    const QQuickItem& screen = *Window().contentItem();
    const QQuickItem& surface = targets.surfaces.empty() ? screen : Choose(targets.surfaces);
    Note("swipe " + PathOf(surface));
    const QPointF start = AnyPlaceIn(surface);
    // The way may lead out of the surface, to any part of the screen. At the fifth move the finger
    // is at `start + way`, where it is released.
    const QPointF way = AnyPlaceIn(screen) - start;
    m_Puppet->Press(start);
    for (int move = 1; move <= kMoves; ++move) {
        Pass(0.02);
        m_Puppet->Move(start + way * move / kMoves);
    }
    // The back key comes while the finger is still down, so a view may close in the middle of a
    // drag.
    if (m_Dice.OneIn(10)) GoBack();
    m_Puppet->Release(start + way);
}

void Monkey::TypeJunk() {
    const Targets targets = Look();
    if (targets.fields.empty()) return TapButton();
    Touch(Choose(targets.fields));
    const QString text = JunkText(m_Dice);
    Note("type " + text.left(80));
    // With all selected, the backspace empties the field. One time in five it takes a single
    // character instead, and the junk joins the old text.
    if (!m_Dice.OneIn(5)) m_Puppet->Key(Qt::Key_A, Qt::ControlModifier);
    m_Puppet->Key(Qt::Key_Backspace);
    // The whole text goes in as one key event, whatever characters it has.
    m_Puppet->Key(Qt::Key_unknown, {}, text);
    if (m_Dice.OneIn(2)) m_Puppet->Key(Qt::Key_Return);
}

void Monkey::GoBack() {
    Note("back");
    GetApp().BackKey();
}

void Monkey::Wait() {
    Note("wait");
    Pass(m_Dice.Between(2, 10));
}
