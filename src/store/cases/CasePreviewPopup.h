#pragma once

#include "platform/runtime/ListModel.h"
#include "shell/navigation/PopupController.h"
#include "store/cases/RewardFrame.h"
#include "store/items/TradeableItems.h"

/// What a case can give, the rarest first. An item reward's chance is split over the samples shown for it.
class PreviewGrid : public Component {
    VIEW_MODEL
    LIST(RowList<RewardFrame>, cells, m_Cells)

public:
    void Setup(const std::vector<Reward>& rewards);
    void FetchItems(const std::vector<Reward>& rewards, int availableSlots);

private:
    void AddItems(const std::vector<Reward>& rewards, const TradeableItems::Items& items, int availableSlots);
    void AddFrame(const Reward& reward, const Item* item, float chance);
    void ShowSorted();

    std::vector<std::pair<float /*chance*/, RewardFrame>> m_Frames;
};

class CasePreviewPopup : public PopupController, public Singleton<CasePreviewPopup> {
    VIEW_MODEL
    PROPERTY(QString, label, m_PreviewLabel)
    CHILD(PreviewGrid, grid, m_PreviewGrid)

public:
    static void Setup(const CaseConfig& chosenCase);

protected:
    void OnClosed() override;
};
