#pragma once

#include <memory>
#include <vector>

#include <QObject>

#include "platform/runtime/Callback.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Property.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/Singleton.h"

/// A node of the app's tree. It is shown while it and all its ancestors are active, and only then takes the frame tick.
/// Its name is its class's name unless it sets another.
class Component : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool active READ IsActive NOTIFY activeChanged FINAL)
    Q_PROPERTY(bool shown READ IsShown NOTIFY shownChanged FINAL)

public:
    ~Component() override;

    QString Name() const { return objectName(); }
    bool IsActive() const { return m_Active; }
    bool IsShown() const { return m_Shown; }
    void SetActive(bool active);

    /// Makes a child that lives as long as this component.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        T* child = new T(std::forward<Args>(args)...);
        Adopt(*child);
        return *child;
    }

    /// Hides the component now and deletes it once nothing of it is running.
    void Destroy();
    /// The same for the row of a list that a view shows. A view lets go of a removed row's delegate only at its next
    /// layout, and until then the delegate still reads the row, so the object stays, hidden, until two more frames
    /// have been drawn.
    void DestroyShownRow();

    /// Runs the routine up to its first wait. It ends, at the latest, with this component.
    RoutineHandle Start(Routine routine);
    /// The same, but it also ends when this component is hidden, and does not start if it is.
    RoutineHandle StartWhileShown(Routine routine);

    /// Offers the back key to the shown components of this tree, the newest first. True when one took it.
    bool DispatchBackKey();

Q_SIGNALS:
    void activeChanged();
    void shownChanged();

protected:
    /// Each time it becomes shown, at once.
    virtual void OnShow() {}
    /// Once, in the first frame in which it is shown, before the `Update` of any component.
    virtual void OnStart() {}
    /// Every frame while it is shown.
    virtual void Update() {}
    /// Each time it stops being shown, also when its scene unloads.
    virtual void OnHide() {}
    /// True to keep the key from the components beneath.
    virtual bool OnBackKey() { return false; }

    /// Makes this the top of a tree, which is shown without a parent.
    void BecomeRoot();
    /// For a destructor whose children must go before its members.
    void DeleteChildren();

private:
    friend class FrameLoop;

    void Adopt(Component& child);
    void RefreshShown();
    void StartOnce();
    RoutineHandle Launch(Routine routine, bool endsOnHide);
    void EndRoutines();
    Routine DeleteAfterViewsLetGo();

    bool m_Active = true;
    bool m_Shown = false;
    bool m_Root = false;
    bool m_Started = false;
    std::vector<std::shared_ptr<RunningRoutine>> m_Routines;
};
