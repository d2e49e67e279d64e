#include "data/DbAbilityOption.h"

#include "data/DbRowIndex.h"
#include "data/TableChecks.h"
#include "engine/Random.h"

namespace Data {

const platform::nrbf::RowBinding<DbAbilityOption>& DbAbilityOption::Binding() {
    static const platform::nrbf::RowBinding<DbAbilityOption> binding{
        "DbAbilityOption", "AbilityOption", {{"Id", &DbAbilityOption::Id}, {"Value", &DbAbilityOption::Value}}};
    return binding;
}

void DbAbilityOption::Load() {
    DbModel::Load();
    _keys = KeysInOrder<DbAbilityOption>();
}

StatType DbAbilityOption::GetRandom() { return _keys.at(engine::Random::Shared().Range(0, Count())); }

namespace {
const DesignTableRegistration<DbAbilityOption> registration;
}  // namespace

}  // namespace Data
