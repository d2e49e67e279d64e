#include "data/DbAbilityOptionSummon.h"

#include <stdexcept>

#include "data/TableChecks.h"
#include "engine/Random.h"

namespace Data {

const platform::nrbf::RowBinding<DbAbilityOptionSummon>& DbAbilityOptionSummon::Binding() {
    static const platform::nrbf::RowBinding<DbAbilityOptionSummon> binding{
        "DbAbilityOptionSummon",
        "AbilityOptionSummon",
        {{"Id", &DbAbilityOptionSummon::Id}, {"Probability", &DbAbilityOptionSummon::Probability}}};
    return binding;
}

GradeType DbAbilityOptionSummon::GetRandomGrade() { return GetGrade(engine::Random::Shared().Range(0, kTotal)); }

GradeType DbAbilityOptionSummon::GetGrade(std::int32_t draw) {
    std::int64_t sum = 0;
    for (const auto& member : Utils::EnumMembers<GradeType>()) {
        const DbAbilityOptionSummon* row = Get(member.value);
        if (!row) throw std::logic_error("DbAbilityOptionSummon has no row for " + std::string(member.name));
        sum += row->Probability;
        if (sum > draw) return member.value;
    }
    throw std::logic_error("DbAbilityOptionSummon totals " + std::to_string(sum) + ", too little for the draw " +
                           std::to_string(draw));
}

namespace {
const DesignTableRegistration<DbAbilityOptionSummon> registration;
}  // namespace

}  // namespace Data
