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

const QMap<int, QString>& GetAllConditions() {
    static const QMap<int, QString> conditions{{0, "Battle-Scarred"}, {1, "Well-Worn"},   {2, "Field-Tested"},
                                               {3, "Minimal Wear"},   {4, "Factory New"}, {5, "Others"}};
    return conditions;
}

const QMap<int, QString>& GetAllRarities() {
    static const QMap<int, QString> rarities{{0, "Consumer Grade"}, {1, "Industrial Grade"}, {2, "Mil-Spec"},
                                             {3, "Restricted"},     {4, "Classified"},       {5, "Covert"}};
    return rarities;
}

QString GetCoinsRewardTitle(const QString& provider) {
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
    return Literal(std::move(name)).replace(kRobux, kRobuxSign + " <color=" + color + ">R$</color>");
}

}  // namespace Utils
