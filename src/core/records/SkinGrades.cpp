/*
 * Gives the fixed tables from a grade's index to its name, each built on the first call and shared
 * by reference from then on.
 */
#include "core/records/SkinGrades.h"

namespace Utils {

const QMap<int, QString>& GetAllConditions() {
    // Index 5 has to stay in step with kOtherCondition in the header.
    static const QMap<int, QString> conditions{{0, "Battle-Scarred"}, {1, "Well-Worn"},   {2, "Field-Tested"},
                                               {3, "Minimal Wear"},   {4, "Factory New"}, {5, "Others"}};
    return conditions;
}

const QMap<int, QString>& GetAllRarities() {
    static const QMap<int, QString> rarities{{0, "Consumer Grade"}, {1, "Industrial Grade"}, {2, "Mil-Spec"},
                                             {3, "Restricted"},     {4, "Classified"},       {5, "Covert"}};
    return rarities;
}

}  // namespace Utils
