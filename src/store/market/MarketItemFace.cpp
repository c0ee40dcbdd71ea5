/*
 * Turns an entry of the market table into the texts, colours and flags that a view shows. SetEntry
 * fills in what stays the same for an item and then calls Draw, which is meant to be called
 * repeatedly for what changes. The face keeps the entry's index, not a pointer, and looks the
 * entry up on each draw.
 */
#include "store/market/MarketItemFace.h"

#include "core/text/Formatting.h"
#include "core/text/Translator.h"
#include "core/util/Clock.h"
#include "core/web/Urls.h"
#include "store/market/Market.h"
#include "ui/HtmlColor.h"
#include "ui/Markup.h"

namespace {

const MarketTable::Entry* EntryAt(int index) {
    return Market::instance ? Market::GetMarketItems()->At(index) : nullptr;
}

}  // namespace

std::vector<Analytics::Parameter> DescribeMarketItem(const QString& hash, const MarketItem& item) {
    return {{"weapon", item.weapon}, {"name", item.name},         {"condition", item.condition},
            {"rarity", item.rarity}, {"stattrak", item.stattrak}, {"price", item.price},
            {"hash", hash}};
}

void MarketItemFace::SetEntry(int index) {
    m_Entry = index;
    // A tile is reused for other items, and the price of the previous one must not count as a
    // change.
    m_Price.reset();
    const MarketTable::Entry* entry = EntryAt(index);
    if (!entry) return;
    const MarketItem& item = entry->item;
    m_Hash = entry->hash;
    m_NameText = "<b>" + Literal(item.FullWeapon()) + "</b><br>" + Literal(item.name);
    m_ItemName = item.weapon + " | " + item.name;
    m_ConditionText = Translator::AbbreviateCondition(item.AsPrize().tag);
    m_HolderImage = HtmlColor(item.color).value_or(QString());
    m_Image = Utils::ProcessURL(item.spriteURL);
    Draw();
}

void MarketItemFace::Draw() {
    const MarketTable::Entry* entry = EntryAt(m_Entry);
    if (!entry) return;
    const MarketItem& item = entry->item;
    // Positive while the lock lasts; at its end or later it is zero or less.
    const qint64 lockLeft = qint64(item.lockTs) - Utils::GetTimestamp();
    m_SoldOverlayObject = !entry->listed;
    m_TradeLockText = entry->listed && lockLeft > 0 ? Utils::GetReadableTimeSpan(lockLeft, false) : QString();
    m_PriceText = entry->listed ? CoinsText(item.price) : Translator::Translate(TTag::MARKET_SOLD);
    // Stores the new price and compares it with the one before. The first draw has none, so
    // value_or gives the new price itself and nothing is signalled; 500 followed by 450 is.
    if (std::exchange(m_Price, item.price).value_or(item.price) != item.price) Q_EMIT priceUpdated();

    const MarketFeaturedData* rule = Market::GetMarketFeaturedDataForItemHash(entry->hash);
    // A locked or sold item gets no label, so the label and the lock text never appear together.
    const bool labelled = rule && !rule->labelColor.isEmpty() && entry->listed && lockLeft <= 0;
    m_FeaturedText = labelled ? Translator::Translate(rule->labelText) : QString();
    if (labelled) m_FeaturedImage = HtmlColor(rule->labelColor).value_or(QString());
}
