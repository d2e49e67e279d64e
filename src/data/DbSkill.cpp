/*
 * Binds the skill table's columns, turns each row's target and action texts into objects, and
 * writes the description a player reads. Load must run before GradeToSkills or GetOwnDescription
 * is used, because both rest on what it derives from the raw columns. The design checks at the end
 * build the same SkillTarget and SkillToDo types as Load, so checking and loading share one parser
 * for each text.
 */
#include "data/DbSkill.h"

#include <algorithm>

#include "core/LocalString.h"
#include "core/TextFormat.h"
#include "data/NotDefinedExceptions.h"
#include "data/SoundColumns.h"
#include "engine/localization/NumberFormat.h"

namespace Data {
namespace {

// The growth bonus at a level, GrowthAttack x level tenths, to the tenth in the player's number
// format: a whole number or one decimal, never the noise of a float (8.4f prints "8.400001").
std::string GrowthText(std::int32_t growthAttack, std::int32_t level) {
    // Widened before multiplying, so two large 32-bit values cannot overflow. 12 at level 7 is 84
    // tenths and prints 8.4 where the separator is a point; 5 at level 4 is 20 tenths and prints
    // 2.
    const std::int64_t tenths = std::int64_t{growthAttack} * level;
    const std::int64_t magnitude = tenths < 0 ? -tenths : tenths;
    // The sign is written apart from the digits: -3 tenths divided by 10 is 0, which would lose
    // the minus, while this gives -0.3.
    std::string text = (tenths < 0 ? "-" : "") + std::to_string(magnitude / 10);
    if (magnitude % 10 != 0) {
        text += engine::NumberFormat::Current().decimalSeparator;
        text += std::to_string(magnitude % 10);
    }
    return text;
}

// Picks the actions whose attack number can stand in the description; a skill with none of these
// types gets an empty one.
bool DealsDamage(const SkillToDo& action) {
    return action.type == SkillType::Attack || action.type == SkillType::DotAttack ||
           action.type == SkillType::TargetAttack;
}

std::optional<std::string> TargetText(std::string_view text) {
    // The braces matter: with parentheses the statement would declare a new variable called text
    // instead of parsing the one passed in.
    return ParseProblem("target", text, [&] { Data::SkillTarget{text}; });
}

std::optional<std::string> ActionText(std::string_view text) {
    return ParseProblem("action", text, [&] { SkillToDo{text}; });
}

}  // namespace

const platform::nrbf::RowBinding<DbSkill>& DbSkill::Binding() {
    static const platform::nrbf::RowBinding<DbSkill> binding{"DbSkill",
                                                             "Skill",
                                                             {{"Id", &DbSkill::Id},
                                                              {"NameId", &DbSkill::NameId},
                                                              {"Grade", &DbSkill::Grade},
                                                              {"FullGrade", &DbSkill::FullGrade},
                                                              {"Sound", &DbSkill::Sound},
                                                              {"Delay", &DbSkill::Delay},
                                                              {"CoolTime", &DbSkill::CoolTime},
                                                              {"HitTiming", &DbSkill::HitTiming},
                                                              {"Animation", &DbSkill::Animation},
                                                              {"EffectPosition", &DbSkill::EffectPosition},
                                                              {"EffectPrefab", &DbSkill::EffectPrefab},
                                                              {"ShakeOnHit", &DbSkill::ShakeOnHit},
                                                              {"Resource", &DbSkill::Resource},
                                                              {"DescriptionId", &DbSkill::DescriptionId},
                                                              {"GrowthAttack", &DbSkill::GrowthAttack},
                                                              {"Awakening", &DbSkill::Awakening},
                                                              {"AwakeningMaterial", &DbSkill::AwakeningMaterial},
                                                              {"SkillTarget", &DbSkill::SkillTarget},
                                                              {"ToDo", &DbSkill::ToDo},
                                                              {"PrevId", &DbSkill::PrevId},
                                                              {"NextId", &DbSkill::NextId}}};
    return binding;
}

void DbSkill::Load() {
    DbModel::Load();
    // The index is static and outlives a load, so without this a second load would append to the
    // old lists and keep their old row pointers.
    GradeToSkills.clear();
    ForEach([](DbSkill& row) {
        // Inside the class the bare name SkillTarget means the string column, so the type needs
        // its namespace.
        row.Target = Data::SkillTarget(row.SkillTarget);
        row.ToDos.clear();
        for (const std::string& text : row.ToDo) row.ToDos.emplace_back(text);
        // Stores the address of the table's own row, so the index holds only as long as the rows
        // stay where they are.
        GradeToSkills[row.Grade].push_back(&row);
    });
}

StatType DbSkill::GetOwnStatType() const { throw Exceptions::NotDefinedValueException("OwnStat of Skill"); }

std::int32_t DbSkill::GetOwnStat() const { throw Exceptions::NotDefinedValueException("OwnStat of Skill"); }

std::int32_t DbSkill::GetOwnGrowthStat() const { throw Exceptions::NotDefinedValueException("OwnGrowthStat of Skill"); }

std::string DbSkill::GetOwnDescription(std::int32_t level, bool isIncreasing) const {
    const auto action = std::find_if(ToDos.begin(), ToDos.end(), DealsDamage);
    if (action == ToDos.end()) return {};
    // With attack 100, GrowthAttack 15 and level 4, the plain text is 100+4.5, as level 4 has
    // grown three times. When increasing, the coloured part adds 6, the bonus after the fourth
    // growth.
    std::string argument = std::to_string(action->attack) + "+";
    if (isIncreasing) {
        argument +=
            GrowthText(GrowthAttack, level - 1) + "<color=#FFD53B> > " + GrowthText(GrowthAttack, level) + "</color>";
    } else {
        // The clamp gives level 0 a bonus of 0 instead of a negative one.
        argument += GrowthText(GrowthAttack, std::max(0, level - 1));
    }
    return Utils::FormatText(Utils::LocalString::Get(DescriptionId), argument);
}

DesignTable DbSkillEntry() {
    // The keys are column names and must match those in Binding.
    return RuledTable<DbSkill>({{"SkillTarget", TargetText}, {"ToDo", ActionText}});
}

}  // namespace Data
