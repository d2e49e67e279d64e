/*
 * Ties the title table's columns to the fields of a row, builds the coloured display name and
 * checks loaded rows. The check collects problems in a list instead of throwing, so one pass can
 * report several bad rows. DbTitleEntry hands the class to RuledTable to make its design table
 * entry.
 */
#include "data/DbTitle.h"

#include <algorithm>

#include "core/LocalString.h"
#include "data/DesignRules.h"

namespace Data {

const platform::nrbf::RowBinding<DbTitle>& DbTitle::Binding() {
    // Built on the first call and then shared, so callers get a reference to one object that lives
    // until the program ends.
    static const platform::nrbf::RowBinding<DbTitle> binding{"DbTitle",
                                                             "Title",
                                                             {{"Id", &DbTitle::Id},
                                                              {"ToDo", &DbTitle::ToDo},
                                                              {"Goal", &DbTitle::Goal},
                                                              {"IsSecret", &DbTitle::IsSecret},
                                                              {"Option", &DbTitle::Option},
                                                              {"Value", &DbTitle::Value},
                                                              {"MaxLevel", &DbTitle::MaxLevel},
                                                              {"NameId", &DbTitle::NameId},
                                                              {"GoalId", &DbTitle::GoalId},
                                                              {"ColorCode", &DbTitle::ColorCode}}};
    return binding;
}

std::string DbTitle::GetNameWithColor() const {
    // ColorCode goes into the tag unchanged, and the name is looked up anew on each call.
    return "<color=" + ColorCode + ">" + Utils::LocalString::Get(NameId) + "</color>";
}

// The title rules read the goal of every level up to MaxLevel - 1.
std::vector<RowProblem> DbTitle::CheckRows(const RowList<DbTitle>& rows) {
    std::vector<RowProblem> problems;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i]->MaxLevel < 1) problems.push_back({i, "MaxLevel", "must be at least 1"});
        // MaxLevel is raised to 0 before the cast, since -1 would turn into a huge unsigned count.
        // A MaxLevel of 3 asks for three goals, at positions 0 to 2.
        RequireEntries(problems, i, "Goal", rows[i]->Goal.size(), static_cast<std::size_t>(std::max(rows[i]->MaxLevel, 0)),
                       "one per title level");
    }
    return problems;
}

DesignTable DbTitleEntry() {
    return RuledTable<DbTitle>();
}

}  // namespace Data
