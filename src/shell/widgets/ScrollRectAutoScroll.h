#pragma once

#include "platform/runtime/Component.h"

/// A carousel of a row of items that centres one after another, back and forth, one item per `waitTime`. A drag
/// holds the movement, and the carousel goes on from the item the user left it at once the row has rested.
///
/// Its view tells it how the row lies and how the user moves it; it answers with the row's padding and the scroll
/// position as a share of the row's range, 0 at the first item and 1 at the last.
class ScrollRectAutoScroll : public Component {
    VIEW_MODEL
    PROPERTY(qreal, padding, m_Padding)
    PROPERTY(qreal, position, m_Position)
    PROPERTY(bool, locked, m_Lock, true)
    PROPERTY(int, focusedIndex, m_FocusedIndex)

public:
    struct Settings {
        float lerpSpeed = 3;
        /// On each item, in seconds; above 0.
        float waitTime = 4;
        float initialDelay = 1;
        /// Towards later items at first.
        bool forward = true;
    };

    explicit ScrollRectAutoScroll(Settings settings);
    ScrollRectAutoScroll() : ScrollRectAutoScroll(Settings{}) {}

    void LockMovement() { m_Lock = true; }
    /// Waits until the row rests and then `waitTime`, and goes on from the item nearest its position.
    void UnlockMovement();

    // What the view says
    Q_INVOKABLE void SetRow(int items, qreal viewportWidth, qreal firstItemWidth);
    Q_INVOKABLE void BeginDrag() { LockMovement(); }
    Q_INVOKABLE void EndDrag() { UnlockMovement(); }
    /// While the row moves under the user's hand or by its own momentum, where it is.
    Q_INVOKABLE void Moved(qreal position, bool moving);

protected:
    void OnStart() override;
    void OnShow() override;
    void Update() override;

private:
    Routine BeginTour();
    Routine Stepping();
    void Step();
    void Resume();
    QString TaskId(const char* name) const { return name + QString::number(m_Number); }

    Settings m_Settings;
    int m_Number;
    int m_Items = 0;
    qreal m_ViewportWidth = 0;
    qreal m_FirstItemWidth = 0;
    bool m_Moving = false;
    bool m_Forward;
    float m_Timer = 0;
};
