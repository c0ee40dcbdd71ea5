/*
 * Makes the titles, currency signs, colours and icons for rewards and payouts. Robux has a sprite
 * and a colour of its own; other currencies keep their name and are black.
 */
#include "core/text/PrizeTexts.h"

#include "core/text/Translator.h"
#include "core/web/Pictures.h"
#include "ui/Markup.h"

namespace Utils {
namespace {

constexpr QLatin1String kRobux{"Robux"};
constexpr QLatin1String kRobuxSign{"<sprite=15>"};
constexpr QLatin1String kRobuxGreen{"#52E240"};

}  // namespace

QString GetCoinsRewardTitle(const QString& provider) {
    // These two providers have fixed titles, matched in any letter case; the others are named in
    // the general one.
    if (provider.toLower() == "item resale") return Translator::TranslateUpper(TTag::ITEM_RESALE_TITLE);
    if (provider.toLower() == "quiz") return Translator::TranslateUpper(TTag::QUIZ_PART_COMPLETED);
    return Translator::Translate(TTag::TASK_COMPLETED, Literal(provider.toUpper()));
}

QString GetCurrencyNameSprite(const QString& currency) {
    return currency == kRobux ? kRobuxSign : currency;
}

QColor GetCurrencyColor(const QString& currency) {
    return currency == kRobux ? QColor(kRobuxGreen) : QColor("#000000");
}

QString GetPayoutTypeIcon(const QString& payoutType) {
    return BuiltInPictureUrl("PayoutTypes/" + payoutType.toLower());
}

QString ProcessPayoutName(QString name, bool allowColor) {
    const QString color = allowColor ? kRobuxGreen : QLatin1String("#FFFFFF");
    // `Literal` has to run before the replacement, or it would also treat the sprite and colour
    // tags added here as plain text. Only the exact spelling "Robux" is replaced.
    return Literal(std::move(name)).replace(kRobux, kRobuxSign + " <color=" + color + ">R$</color>");
}

}  // namespace Utils
