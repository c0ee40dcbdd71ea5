/*
 * Keeps each component's shown state in step with the tree, and ties children and routines to
 * their component's life. A change of activity, parent or root status goes through `RefreshShown`,
 * which updates the frame loop's list, then the children, then the component itself. Routines are
 * owned here and held weakly by the frame loop, while ending one early only sets its flag.
 */
#include "platform/runtime/Component.h"

#include <algorithm>

Component::~Component() {
    // Routines go first, while the children that they may refer to still exist.
    m_Routines.clear();
    DeleteChildren();
}

void Component::DeleteChildren() {
    // Newest first, like members: a child may rely on those that were made before it.
    for (qsizetype i = children().size() - 1; i >= 0; i = std::min(i, children().size()) - 1) {
        // A child that is not a Component casts to null and is left to QObject's destructor.
        // Deleting one child may take siblings with it, so the loop clamps its index to the new
        // size.
        delete qobject_cast<Component*>(children().at(i));
    }
}

void Component::SetActive(bool active) {
    if (m_Active == active) return;
    m_Active = active;
    RefreshShown();
    Q_EMIT activeChanged();
}

void Component::Destroy() {
    SetActive(false);
    EndRoutines();
    deleteLater();
}

void Component::DestroyShownRow() {
    SetActive(false);
    EndRoutines();
    // Launched after `EndRoutines`, which would otherwise end this routine too, and not bound to
    // being shown, since the row is already hidden.
    Launch(DeleteAfterViewsLetGo(), false);
}

Routine Component::DeleteAfterViewsLetGo() {
    // A view lays the removal out as it draws its next frame, and deletes the delegate after it.
    const qint64 drawn = FrameLoop::Get().DrawnFrames();
    // With 10 frames drawn at the call, the wait ends at 12. If none had been drawn yet, there is
    // no wait.
    co_await Until([drawn] { return drawn == 0 || FrameLoop::Get().DrawnFrames() > drawn + 1; });
    deleteLater();
}

void Component::EndRoutines() {
    for (const auto& routine : m_Routines) routine->ended = true;
}

RoutineHandle Component::Start(Routine routine) {
    return Launch(std::move(routine), false);
}

RoutineHandle Component::StartWhileShown(Routine routine) {
    return m_Shown ? Launch(std::move(routine), true) : RoutineHandle();
}

bool Component::DispatchBackKey() {
    if (!m_Shown) return false;
    for (qsizetype i = children().size() - 1; i >= 0; --i) {
        auto* child = qobject_cast<Component*>(children().at(i));
        if (child && child->DispatchBackKey()) return true;
    }
    return OnBackKey();
}

void Component::BecomeRoot() {
    m_Root = true;
    RefreshShown();
}

void Component::Adopt(Component& child) {
    // The class name is read here, after construction, because inside a base constructor
    // `metaObject` would not yet give the final class. A name set by the child itself stays.
    if (child.objectName().isEmpty()) child.setObjectName(child.metaObject()->className());
    child.setParent(this);
    child.RefreshShown();
}

void Component::RefreshShown() {
    const auto* above = qobject_cast<Component*>(parent());
    const bool shown = m_Active && (m_Root || (above && above->m_Shown));
    if (m_Shown == shown) return;
    m_Shown = shown;

    auto& ticking = FrameLoop::Get().m_Shown;
    if (shown) {
        ticking.emplace_back(this);
    } else {
        // The slot is nulled, not erased, because `FrameLoop::Step` may be walking this list by
        // index; it removes the nulls at the end of the step.
        std::replace(ticking.begin(), ticking.end(), QPointer<Component>(this), QPointer<Component>());
        for (const auto& routine : m_Routines) routine->ended |= routine->endsOnHide;
    }

    // Children first, so that a component finds its parts ready.
    for (qsizetype i = 0; i < children().size(); ++i) {
        if (auto* child = qobject_cast<Component*>(children().at(i))) child->RefreshShown();
    }
    // A child's handler may have switched this component back meanwhile. That nested call has
    // already announced the newer state, so this one must not announce the old.
    if (m_Shown != shown) return;
    Q_EMIT shownChanged();
    shown ? OnShow() : OnHide();
}

void Component::StartOnce() {
    // The flag is set before the call, so hiding and showing again, even from within `OnStart`,
    // does not repeat it.
    if (!std::exchange(m_Started, true)) OnStart();
}

RoutineHandle Component::Launch(Routine routine, bool endsOnHide) {
    std::erase_if(m_Routines, [](const auto& running) { return running->ended; });
    const auto running = std::make_shared<RunningRoutine>(std::move(routine), endsOnHide);
    // Listed before its first step, so that if this step hides or destroys the component, the
    // routine is found and marked as ended.
    m_Routines.push_back(running);
    FrameLoop::Get().m_Routines.push_back(running);
    running->Advance();
    return RoutineHandle(running);
}
