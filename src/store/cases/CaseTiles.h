#pragma once

#include <QColor>

#include "core/records/CaseConfig.h"
#include "platform/runtime/ListModel.h"

struct CaseTile {
    QString caseID;
    QString imageURL;
    QString caseName;
    QColor titleColor = Qt::white;
    QString casePrice;
    bool forRewarded = false;
    bool outline = false;

    void Setup(const CaseConfig& config, bool free);
    void SetOutline(bool state) { outline = state; }
};
BOOST_DESCRIBE_STRUCT(CaseTile, (), (caseID, imageURL, caseName, titleColor, casePrice, forRewarded, outline))

/// The tiles of the active cases, shown both in a sideways list and in the grid of all cases.
class CaseTiles : public Component {
    VIEW_MODEL
    LIST(RowList<CaseTile>, tiles, m_CaseTiles)
    PROPERTY(bool, scrollable, m_Scrollable)
    PROPERTY(bool, gridIsOn, m_GridIsOn)
    /// Where the list was last put, from 0 at its left end to 1 at its right. The user's drags do not show here.
    Q_PROPERTY(float position READ Position NOTIFY positionSet FINAL)

public:
    /// `caseCount` includes the inactive cases, which have no tile.
    void Set(std::vector<CaseTile> tiles, int caseCount);
    void ScrollTo(int caseIndex);
    void StopScrolling() { m_Scrolled = true; }
    void ToggleGrid() { m_GridIsOn = !m_GridIsOn; }
    float Position() const { return m_Position; }

    Q_INVOKABLE static void TileButton(const QString& caseID, bool gridToggle);

Q_SIGNALS:
    void positionSet();

protected:
    void OnShow() override;

private:
    Routine ShowOff();
    void SetPosition(float position);

    int m_CaseCount = 0;
    float m_Position = 0;
    bool m_Scrolled = false;
};
