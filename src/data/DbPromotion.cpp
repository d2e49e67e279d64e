/*
 * Ties the promotion table's field names to the members that hold them and supplies its table
 * entry. The class declares no row or link checks of its own.
 */
#include "data/DbPromotion.h"

namespace Data {

const platform::nrbf::RowBinding<DbPromotion>& DbPromotion::Binding() {
    // The binding is built on the first call and shared by later ones.
    static const platform::nrbf::RowBinding<DbPromotion> binding{
        "DbPromotion",
        "Promotion",
        {{"Id", &DbPromotion::Id},
         {"NameId", &DbPromotion::NameId},
         {"StartScenarioId", &DbPromotion::StartScenarioId},
         {"SuccessScenarioId", &DbPromotion::SuccessScenarioId},
         {"FailScenarioId", &DbPromotion::FailScenarioId},
         {"Attack", &DbPromotion::Attack},
         {"Hp", &DbPromotion::Hp},
         {"CostumeId", &DbPromotion::CostumeId},
         {"Resource", &DbPromotion::Resource},
         {"Salary", &DbPromotion::Salary},
         {"UnlockCondition", &DbPromotion::UnlockCondition},
         {"IsOnUI", &DbPromotion::IsOnUI}}};
    return binding;
}

DesignTable DbPromotionEntry() {
    return RuledTable<DbPromotion>();
}

}  // namespace Data
