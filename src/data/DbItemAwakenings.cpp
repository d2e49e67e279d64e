/*
 * Binds the three awakening tables to their assets and supplies the checks that reach into other
 * tables. The columns come from MakeBinding in the shared template, so the bindings here differ
 * only in class and asset name. Each CheckLinks starts from the problems its item table reports;
 * weapons and skills then append the check of their caps against DbGrowthMaterial.
 */
#include "data/DbItemAwakenings.h"

#include "data/DbAccessory.h"
#include "data/DbGrowthMaterial.h"
#include "data/DbSkill.h"
#include "data/DbWeapon.h"

namespace Data {

const platform::nrbf::RowBinding<DbWeaponAwakening>& DbWeaponAwakening::Binding() {
    // Built on the first call and kept until the program ends, so the returned reference can be
    // held.
    static const auto binding = MakeBinding("DbWeaponAwakening", "WeaponAwakening");
    return binding;
}

const platform::nrbf::RowBinding<DbAccessoryAwakening>& DbAccessoryAwakening::Binding() {
    static const auto binding = MakeBinding("DbAccessoryAwakening", "AccessoryAwakening");
    return binding;
}

const platform::nrbf::RowBinding<DbSkillAwakening>& DbSkillAwakening::Binding() {
    static const auto binding = MakeBinding("DbSkillAwakening", "SkillAwakening");
    return binding;
}

// Each item table loads just before its awakening table, so the items' rows are checked here.
std::vector<std::string> DbWeaponAwakening::CheckLinks() {
    std::vector<std::string> problems = DbWeapon::MissingAwakenings();
    // Added to the first list, so one run reports missing awakenings and caps beyond growth
    // together.
    Append(problems, CapsBeyondGrowth<DbWeaponAwakening, DbGrowthMaterial>());
    return problems;
}

// The growth table loads after this one and checks these caps.
std::vector<std::string> DbAccessoryAwakening::CheckLinks() { return DbAccessory::MissingAwakenings(); }

std::vector<std::string> DbSkillAwakening::CheckLinks() {
    std::vector<std::string> problems = DbSkill::MissingAwakenings();
    Append(problems, CapsBeyondGrowth<DbSkillAwakening, DbGrowthMaterial>());
    return problems;
}

DesignTable DbWeaponAwakeningEntry() {
    return RuledTable<DbWeaponAwakening>();
}

DesignTable DbAccessoryAwakeningEntry() {
    return RuledTable<DbAccessoryAwakening>();
}

DesignTable DbSkillAwakeningEntry() {
    return RuledTable<DbSkillAwakening>();
}

}  // namespace Data
