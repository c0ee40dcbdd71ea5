/*
 * Joins a listing's stored terms with its dictionary entry into a MarketItem, and turns that into
 * an inventory Item. The constructor repairs the tag's separator, strips the prefixes, splits
 * weapon from name, then finds the wear and cuts it off. The name and the two prefix flags are
 * computed from marketTag, so that member must stay declared before them.
 */
#include "core/records/MarketItem.h"

#include <array>
#include <charconv>

#include <QRegularExpression>
#include <QStringMatcher>

#include "core/records/SkinGrades.h"

namespace {

constexpr QStringView kSeparator = u" | ";
constexpr QStringView kSouvenir = u"Souvenir ";
constexpr QStringView kStatTrak = u"StatTrak™ ";
// A second spelling of the same prefix. It sets `stattrak` too, and FullWeapon then writes the
// proper form.
constexpr QStringView kGarbledStatTrak = u"StatTrak??? ";

/// A part to look for in a market name, made ready once: the market holds thousands of names.
struct Part {
    // A view, not a copy: the characters behind it must outlive the Part.
    QStringView text;
    QStringMatcher matcher;

    explicit Part(QStringView part) : text(part), matcher(part) {}
    bool IsIn(const QString& name) const { return matcher.indexIn(name) >= 0; }
};

const Part& Separator() {
    static const Part separator(kSeparator);
    return separator;
}

const std::array<Part, 3>& Prefixes() {
    static const std::array prefixes{Part(kSouvenir), Part(kStatTrak), Part(kGarbledStatTrak)};
    return prefixes;
}

/// By the index of the condition: its name, and the ending that it gives a market name.
struct Wear {
    Part name;
    QString suffix;
};
const std::vector<Wear>& Wears() {
    // A position in this list becomes MarketItem::condition, which AsPrize looks up in
    // GetAllConditions again, so the order must stay the same.
    static const std::vector<Wear> wears = [] {
        std::vector<Wear> all;
        for (const QString& name : Utils::GetAllConditions()) all.push_back({Part(name), " (" + name + ')'});
        return all;
    }();
    return wears;
}

std::optional<int> ParseHex(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, 16);
    // The whole text must be consumed: "3e8" is 1000, while "", "0x3e8" and "3e8 " give nothing.
    // The sign is checked apart because from_chars accepts a minus.
    if (error != std::errc() || end != text.data() + text.size() || text.starts_with('-')) return std::nullopt;
    return number;
}

/// A tag without a separator gets one after its year: "City 2021 | Legends Capsule".
QString WithSeparator(QString tag) {
    // The year needs a space on both sides, so one at the very end of a tag adds no separator.
    static const QRegularExpression year("( [12][0-9]{3} )");
    return Separator().IsIn(tag) ? tag : tag.replace(year, "\\1| ");
}

void RemoveAll(QString& text, QStringView part) {
    // The search goes on from the place of the removal, so adjoining copies go too. An empty
    // `part` would never end the loop.
    for (qsizetype at = 0; (at = text.indexOf(part, at)) >= 0;) text.remove(at, part.size());
}

QString WithoutPrefixes(QString text) {
    for (const Part& prefix : Prefixes()) {
        if (prefix.IsIn(text)) RemoveAll(text, prefix.text);
    }
    return text;
}

}  // namespace

std::optional<MarketListing> MarketListing::Parse(const json::value& metadata) {
    const std::string_view text = metadata.is_string() ? std::string_view(metadata.get_string()) : "";
    // Splits at the first dot; a second one lands in the price, which ParseHex then refuses.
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
    // Without a separator the whole name is the weapon's, and nothing is taken from it.
    const qsizetype separator = Separator().matcher.indexIn(name);
    // The index is -1 without a separator, and left(-1) returns the whole string.
    weapon = name.left(separator);
    if (separator >= 0) {
        // The name begins with the weapon and the separator.
        const QString whole = name;
        // "Wasp P9 | Amber Hive (Field-Tested)" leaves "Amber Hive (Field-Tested)" here, and the
        // loop below cuts the wear. `whole` keeps the characters alive for the view while `name`
        // changes.
        name = whole.mid(separator + kSeparator.size());
        RemoveAll(name, QStringView(whole).left(separator + kSeparator.size()));
    }
    for (int index = 0; const Wear& wear : Wears()) {
        if (wear.name.IsIn(marketTag)) {
            // The first wear found in the tag wins, yet the endings of later matches are removed
            // as well.
            if (condition < 0) condition = index;
            RemoveAll(name, wear.suffix);
        }
        ++index;
    }
}

QString MarketItem::FullWeapon() const {
    return (stattrak ? kStatTrak : souvenir ? kSouvenir : QStringView()).toString() + weapon;
}

// The wear goes to `tag` and stays out of the joined name. The coins go to moneybackAmount;
// Item::price, in dollars, stays 0, and SellPriceOf offers nothing at that price.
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
