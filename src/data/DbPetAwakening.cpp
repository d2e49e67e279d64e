/*
 * Reads the pet awakening table, answers what a given awakening count gives and caps, and checks
 * the rows before they are relied on. Load fills the rows first and then turns the text of skill
 * rows into a parsed skill. The getters index their lists by the awakening count itself. CheckRows
 * looks at one row at a time, while CheckLinks walks the pets against this table.
 */
#include "data/DbPetAwakening.h"

#include "core/LocalString.h"
#include "core/StringMaker.h"
#include "core/TextFormat.h"
#include "data/DbPet.h"
#include "data/DbStat.h"
#include "data/DesignRules.h"
#include "data/FieldText.h"
#include "data/ListItem.h"

namespace Data {

const platform::nrbf::RowBinding<DbPetAwakening>& DbPetAwakening::Binding() {
    static const platform::nrbf::RowBinding<DbPetAwakening> binding{
        "DbPetAwakening",
        "PetAwakening",
        {{"Id", &DbPetAwakening::Id},
         {"Option", &DbPetAwakening::Option},
         {"Stats", &DbPetAwakening::Stats},
         {"Levels", &DbPetAwakening::Levels},
         {"DescriptionId", &DbPetAwakening::DescriptionId},
         {"SkillOption", &DbPetAwakening::SkillOption}}};
    return binding;
}

void DbPetAwakening::Load() {
    DbModel::Load();
    // Runs after the base load because it needs the filled rows. Rows of another option keep an
    // empty Skill, so readers must test it before use.
    ForEach([](DbPetAwakening& row) {
        if (row.Option == StatType::Skill) row.Skill = PetSkill(row.SkillOption);
    });
}

// Count 0 is a real entry, the cap before any awakening, so valid counts are 0 to 7.
std::int32_t DbPetAwakening::GetLevel(std::int32_t level) const { return ItemAt(Levels, level, "Levels"); }

std::int32_t DbPetAwakening::GetStat(std::int32_t level) const { return ItemAt(Stats, level, "Stats"); }

std::string DbPetAwakening::GetDescription(std::int64_t value) const {
    if (DbStat::Have(Option)) return StringMaker::GetFinalString(Option, value);
    // The value is in tenths: 125 goes into the format as 12.5.
    return Utils::FormatText(Utils::LocalString::Get(DescriptionId), FloatText(static_cast<float>(value) * 0.1f));
}

// Caps for awakening 0 to 7 and values for every count; a skill row needs a skill text that parses.
std::vector<RowProblem> DbPetAwakening::CheckRows(const RowList<DbPetAwakening>& rows) {
    std::vector<RowProblem> problems;
    // Eight entries, because the getters use the count as the index and count 0 has its own.
    const std::size_t counts = kMaxAwakening + 1;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        RequireEntries(problems, i, "Levels", rows[i]->Levels.size(), counts, "a cap for awakening 0 to 7");
        RequireEntries(problems, i, "Stats", rows[i]->Stats.size(), counts, "a value for awakening 0 to 7");
        if (rows[i]->Option != StatType::Skill) continue;
        // The skill built here is thrown away; only whether its text parses matters.
        if (auto problem = ParseProblem("pet skill", rows[i]->SkillOption, [&] { PetSkill(rows[i]->SkillOption); })) {
            problems.push_back({i, "SkillOption", *problem});
        }
    }
    return problems;
}

// The pets load before this table; the pet rules read a pet's row both by its id and by its
// Awakening, so both must name the same row.
std::vector<std::string> DbPetAwakening::CheckLinks() {
    std::vector<std::string> problems;
    DbPet::ForEach([&](const DbPet& pet) {
        if (!Have(pet.Id)) problems.push_back(RowName(pet) + ": no DbPetAwakening row of its id");
        // Having a row is not enough: pet 5 with Awakening 6 is reported even when row 6 exists.
        if (pet.Awakening != pet.Id) {
            problems.push_back(RowName(pet) + ": Awakening " + std::to_string(pet.Awakening) + " must be the pet's id");
        }
    });
    return problems;
}

DesignTable DbPetAwakeningEntry() {
    return RuledTable<DbPetAwakening>();
}

}  // namespace Data
