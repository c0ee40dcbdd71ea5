/*
 * Shows what a case can give, with the chance of each reward. Setup on the popup fills the grid
 * and opens it, and closing leaves the preview in Cases. The grid shows rewards that are not items
 * at once, then fetches matching items and adds them to the same frames. Both passes end in
 * ShowSorted, which rebuilds the visible cells from m_Frames.
 */
#include "store/cases/CasePreviewPopup.h"

#include "core/records/CaseRules.h"
#include "core/text/Translator.h"
#include "shell/overlays/Blockers.h"
#include "shell/overlays/ConnectionErrorPopup.h"
#include "store/cases/Cases.h"
#include "ui/Markup.h"

namespace {
constexpr int kSlots = 10;
}

void CasePreviewPopup::Setup(const CaseConfig& chosenCase) {
    if (!instance) return;
    instance->m_PreviewLabel = Literal(Translator::GetFromTranslations(chosenCase.visuals.caseName));
    instance->m_PreviewGrid.Setup(chosenCase.logic.items);
    instance->Open();
}

void CasePreviewPopup::OnClosed() {
    if (Cases::instance) Cases::instance->ExitPreview();
}

void PreviewGrid::Setup(const std::vector<Reward>& rewards) {
    m_Frames.clear();
    std::vector<Reward> itemRewards;
    for (const Reward& reward : rewards) {
        IsItemReward(reward) ? itemRewards.push_back(reward) : AddFrame(reward, nullptr, reward.dropChance);
    }
    ShowSorted();
    // Frames already added use up slots: with 4 of them, 6 of the ten are left for items.
    FetchItems(itemRewards, kSlots - int(m_Frames.size()));
}

void PreviewGrid::FetchItems(const std::vector<Reward>& rewards, int availableSlots) {
    const Action retry{this, [=, this] { FetchItems(rewards, availableSlots); }};
    // The answer is bound to the loading overlay, not to the grid, so the overlay is hidden even
    // if the grid is gone; the guarded pointer tells whether it still exists.
    const auto answered = [=, grid = QPointer(this)](bool success, const TradeableItems::Items& items) {
        InfiniteLoading::Hide();
        if (grid && success) grid->AddItems(rewards, items, availableSlots);
        if (grid && !success) ConnectionErrorPopup::Show(retry);
    };
    InfiniteLoading::Show();
    TradeableItems::GetAvailable(ItemMetadataKeys(rewards), {InfiniteLoading::instance, answered});
}

void PreviewGrid::AddItems(const std::vector<Reward>& rewards, const TradeableItems::Items& items, int availableSlots) {
    const auto gives = [](const Reward& reward, const auto& item) {
        return item->metadata.startsWith(ItemKind(reward));
    };
    QHash<const Reward*, int> shown;
    for (const auto& item : items) {
        const auto reward = std::ranges::find_if(rewards, [&](const Reward& each) { return gives(each, item); });
        // An item belongs to the first reward whose kind starts its metadata. The count rises
        // within the test, so with maxDisplayed 3 the fourth match is skipped.
        if (reward == rewards.end() || ++shown[&*reward] > reward->maxDisplayed) continue;
        const int count = int(std::ranges::count_if(items, [&](const auto& each) { return gives(*reward, each); }));
        // The reward's chance is split evenly over the frames it may fill: 0.3 with five matching
        // items and maxDisplayed 3 gives 0.1 each.
        AddFrame(*reward, item.get(), reward->dropChance / float(std::min(count, reward->maxDisplayed)));
        if (--availableSlots <= 0) break;
    }
    ShowSorted();
}

void PreviewGrid::AddFrame(const Reward& reward, const Item* item, float chance) {
    m_Frames.emplace_back(chance, RewardFrame()).second.Setup(reward, item, chance);
}

void PreviewGrid::ShowSorted() {
    // The rarest come first, and equal chances keep the order in which they were added.
    std::ranges::stable_sort(m_Frames, {}, [](const auto& frame) { return frame.first; });
    std::vector<RewardFrame> cells;
    for (const auto& [chance, frame] : m_Frames) cells.push_back(frame);
    m_Cells.Set(std::move(cells));
}
