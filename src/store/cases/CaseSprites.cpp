/*
 * Finds which items are available for the rewards, then requests their pictures all at once and
 * counts the answers. The caller gets the items when the last picture has arrived, or the failure
 * callback at the first one that fails.
 */
#include "store/cases/CaseSprites.h"

#include "core/util/DelayedTasks.h"
#include "core/web/Web.h"
#include "store/cases/RewardFrame.h"
#include "store/items/TradeableItems.h"

namespace {

constexpr size_t kMostItems = 8;
// Thirty days: 30 * 86400.
constexpr int kSpriteCacheSeconds = 2592000;
constexpr auto kWaitTask = "PreDownloadCaseItemsSprites";

void LoadSprites(const std::vector<Item>& items, const Callback<const std::vector<Item>&>& loaded,
                 const Action& failed) {
    struct Progress {
        size_t loaded = 0;
        bool failed = false;
    };
    const auto progress = std::make_shared<Progress>();
    // The requests share one Progress through the pointer. If two of eight pictures fail, the
    // first failure cancels the wait and reports, the second finds the flag set and returns, and
    // the count stops at six.
    const auto answered = [progress, failed](bool ok, auto&&...) {
        progress->loaded += ok;
        if (ok || std::exchange(progress->failed, true)) return;
        Utils::CancelTask(kWaitTask);
        failed();
    };
    // First, because a picture may fail inside the call that loads it.
    Utils::DelayedTask([progress, count = items.size()] { return progress->loaded == count; },
                       {loaded.Owner(), [=] { loaded(items); }}, kWaitTask);
    for (const Item& item : items) {
        Web::LoadSprite(item.spriteURL + "/256x256", kSpriteCacheSeconds, {loaded.Owner(), answered}, item.name);
    }
}

}  // namespace

void PreloadCaseItemsSprites(const std::vector<Reward>& rewards, Callback<const std::vector<Item>&> loaded,
                             Action failed) {
    const auto answered = [loaded, failed](bool success, const TradeableItems::Items& available) {
        if (!success) return failed();
        std::vector<Item> items;
        for (size_t i = 0; i < std::min(kMostItems, available.size()); ++i) items.push_back(*available[i]);
        // With no pictures to fetch, an empty list is a success.
        items.empty() ? loaded(items) : LoadSprites(items, loaded, failed);
    };
    TradeableItems::GetAvailable(ItemMetadataKeys(rewards), {loaded.Owner(), answered});
}
