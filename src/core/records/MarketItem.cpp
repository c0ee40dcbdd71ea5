#include "core/records/MarketItem.h"

#include <charconv>

#include <QRegularExpression>

#include "core/records/SkinGrades.h"

namespace {

constexpr QStringView kSeparator = u" | ";
constexpr QStringView kSouvenir = u"Souvenir ";
constexpr QStringView kStatTrak = u"StatTrak™ ";
constexpr QStringView kGarbledStatTrak = u"StatTrak??? ";

std::optional<int> ParseHex(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, 16);
    if (error != std::errc() || end != text.data() + text.size() || text.starts_with('-')) return std::nullopt;
    return number;
}

/// A tag without a separator gets one after its year: "City 2021 | Legends Capsule".
QString WithSeparator(QString tag) {
    static const QRegularExpression year("( [12][0-9]{3} )");
    return tag.contains(kSeparator) ? tag : tag.replace(year, "\\1| ");
}

void RemoveAll(QString& text, QStringView part) {
    for (qsizetype at = 0; (at = text.indexOf(part, at)) >= 0;) text.remove(at, part.size());
}

QString WithoutPrefixes(QString text) {
    for (const QStringView prefix : {kSouvenir, kStatTrak, kGarbledStatTrak}) RemoveAll(text, prefix);
    return text;
}

}  // namespace

std::optional<MarketListing> MarketListing::Parse(const json::value& metadata) {
    const std::string_view text = metadata.is_string() ? std::string_view(metadata.get_string()) : "";
    const size_t dot = text.find('.');
    if (dot == text.npos) return std::nullopt;
    const auto lockTs = ParseHex(text.substr(0, dot));
    const auto price = ParseHex(text.substr(dot + 1));
    if (!lockTs || !price) return std::nullopt;
    return MarketListing{*lockTs, *price};
}

QString MarketListing::Text() const {
    return QString::number(lockTs, 16) + '.' + QString::number(price, 16);
}

MarketItem::MarketItem(const MarketHashInfo& hashInfo, MarketListing metadata)
    : marketTag(WithSeparator(hashInfo.marketTag)),
      name(WithoutPrefixes(marketTag)),
      spriteURL(hashInfo.spriteURL),
      color(hashInfo.color),
      type(hashInfo.type),
      rarity(hashInfo.rarity),
      lockTs(metadata.lockTs),
      price(metadata.price),
      stattrak(marketTag.startsWith(kStatTrak) || marketTag.startsWith(kGarbledStatTrak)),
      souvenir(marketTag.startsWith(kSouvenir)) {
    weapon = name.left(name.indexOf(kSeparator));
    RemoveAll(name, weapon + kSeparator.toString());
    for (const auto& [index, wear] : Utils::GetAllConditions().asKeyValueRange()) {
        if (!marketTag.contains(wear)) continue;
        if (condition < 0) condition = index;
        RemoveAll(name, QString(" (" + wear + ')'));
    }
}

QString MarketItem::FullWeapon() const {
    return (stattrak ? kStatTrak : souvenir ? kSouvenir : QStringView()).toString() + weapon;
}

Item MarketItem::AsPrize() const {
    return {.name = marketTag.contains(kSeparator) ? FullWeapon() + kSeparator.toString() + name : FullWeapon(),
            .tag = condition == kOtherCondition ? QString() : Utils::GetAllConditions().value(condition),
            .spriteURL = spriteURL,
            .color = color,
            .itemType = type,
            .payoutType = "steam",
            .rarity = rarity,
            .tradeLockEnd = lockTs,
            .moneybackAmount = price};
}
