/*
 * Draws narrator lines so that the same one does not come up twice running, and checks the table
 * for the keys this draw relies on. GetRandom picks a key rather than a list position and
 * remembers it in a static that all callers share. The row it returns looks up its own name and
 * line through LocalString.
 */
#include "data/DbRandomScript.h"

#include <stdexcept>
#include <string>

#include "core/LocalString.h"
#include "data/DesignRules.h"
#include "engine/Random.h"

namespace Data {

const platform::nrbf::RowBinding<DbRandomScript>& DbRandomScript::Binding() {
    static const platform::nrbf::RowBinding<DbRandomScript> binding{"DbRandomScript",
                                                                    "RandomScript",
                                                                    {{"Id", &DbRandomScript::Id},
                                                                     {"ScriptId", &DbRandomScript::ScriptId},
                                                                     {"Resource", &DbRandomScript::Resource},
                                                                     {"NameId", &DbRandomScript::NameId}}};
    return binding;
}

std::string DbRandomScript::GetName() const { return Utils::LocalString::Get(NameId); }

std::string DbRandomScript::GetScript() const { return Utils::LocalString::Get(ScriptId); }

const DbRandomScript* DbRandomScript::GetRandom() {
    const std::int32_t count = Count();
    std::int32_t k = engine::Random::Shared().Range(1, count + 1);
    // With 5 rows, a repeated 3 becomes 4 and a repeated 5 becomes 4, so the key stays within 1 to
    // 5. The starting value of -1 matches no key, so the first draw is not moved.
    if (k == _prevScript) k = k == count ? k - 1 : k + 1;
    const DbRandomScript* row = Get(k);
    if (!row) throw std::logic_error("RandomScript has no row " + std::to_string(k));
    // Stored only once the row is found, so a draw that throws leaves the remembered line
    // unchanged.
    _prevScript = k;
    return row;
}

// The draw takes keys 1 to the row count and steps off a repeat, which needs a second line.
std::vector<RowProblem> DbRandomScript::CheckRows(const RowList<DbRandomScript>& rows) {
    std::vector<RowProblem> problems = ConsecutiveIds(rows, 1);
    if (rows.size() == 1) problems.push_back({kWholeTable, "Id", "the table has one row; a draw that repeats it needs a second"});
    return problems;
}

DesignTable DbRandomScriptEntry() {
    return RuledTable<DbRandomScript>();
}

}  // namespace Data
