/*
 * Binds the main quest table and turns its GoTo texts into a map from loop count to guide quest.
 * One parser, ParseGoTo, serves the load, the text rule and the row check, so they agree on what a
 * text means. Texts count loops from 1 while the map counts from 0, and messages add the 1 back.
 * CheckRows works from the raw texts, whereas CheckLinks reads the filled map and so needs the
 * table loaded.
 */
#include "data/DbMainQuest.h"

#include <set>
#include <stdexcept>
#include <utility>

#include "data/DbText.h"
#include "data/DbGuideQuest.h"
#include "data/DesignRules.h"

namespace Data {
namespace {

// "a:b" as the entry a - 1 -> b.
std::pair<std::int32_t, std::int32_t> ParseGoTo(std::string_view text) {
    const auto parts = SplitParts(text);
    if (parts.size() != 2) throw std::invalid_argument("GoTo '" + std::string(text) + "' is not loop:guide");
    // "2:40" gives {1, 40}: the second loop has loop count 1, and the guide id is kept as written.
    return {ParseInt32(parts[0]) - 1, ParseInt32(parts[1])};
}

}  // namespace

const platform::nrbf::RowBinding<DbMainQuest>& DbMainQuest::Binding() {
    using Row = DbMainQuest;
    static const platform::nrbf::RowBinding<Row> binding{"DbMainQuest",
                                                         "MainQuest",
                                                         {{"Id", &Row::Id},
                                                          {"ToDo", &Row::ToDo},
                                                          {"NameId", &Row::NameId},
                                                          {"Goal", &Row::Goal},
                                                          {"IncreasingGoal", &Row::IncreasingGoal},
                                                          {"HaveEnd", &Row::HaveEnd},
                                                          {"RewardType", &Row::RewardType},
                                                          {"RewardCounts", &Row::RewardCounts},
                                                          {"GoTo", &Row::GoTo}}};
    return binding;
}

void DbMainQuest::Load() {
    // Comes first because it puts the rows in place; GoToGuide is not a bound column and has to be
    // filled from them afterwards.
    DbModel::Load();
    ForEach([](DbMainQuest& row) {
        row.GoToGuide.clear();
        for (const std::string& text : row.GoTo) {
            const auto [loop, guide] = ParseGoTo(text);
            // emplace keeps the first entry and returns false when the loop is already there, so
            // "2:40" with "2:41" throws instead of silently dropping the second jump.
            if (!row.GoToGuide.emplace(loop, guide).second) {
                throw std::invalid_argument("MainQuest " + std::to_string(row.Id) + " has two GoTo for loop " +
                                            std::to_string(loop + 1));
            }
        }
    });
}

std::optional<std::string> DbMainQuest::GoToText(std::string_view text) {
    // Only the failure matters here, so the parsed pair is dropped.
    return ParseProblem("GoTo", text, [&] { ParseGoTo(text); });
}

// The chain steps through consecutive ids from its first, and a row names each loop once, since
// a second jump for the same loop fails the load.
std::vector<RowProblem> DbMainQuest::CheckRows(const RowList<DbMainQuest>& rows) {
    std::vector<RowProblem> problems = ConsecutiveIds(rows, kFirstId);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Made anew for each row, since different quests may jump on the same loop.
        std::set<std::int32_t> loops;
        for (const std::string& text : rows[i]->GoTo) {
            // The skip also keeps ParseGoTo below from throwing on a malformed text, so the
            // remaining rows still get checked.
            if (GoToText(text)) continue;  // the text rule reports it
            const std::int32_t loop = ParseGoTo(text).first;
            if (!loops.insert(loop).second) {
                problems.push_back({i, "GoTo", "loop " + std::to_string(loop + 1) + " is named twice"});
            }
        }
    }
    return problems;
}

// The guide quests load just before this table, so the jumps both ways are checked here.
std::vector<std::string> DbMainQuest::CheckLinks() {
    std::vector<std::string> problems;
    ForEach([&](const DbMainQuest& row) {
        for (const auto& [loop, guide] : row.GoToGuide) {
            if (!DbGuideQuest::Have(guide)) {
                problems.push_back(RowName(row) + ": GoTo on loop " + std::to_string(loop + 1) + " names no guide quest " +
                                   std::to_string(guide));
            }
        }
    });
    DbGuideQuest::ForEach([&](const DbGuideQuest& guide) {
        // kNextGuide is a marker and not a main quest id, so it is let through before the lookup.
        if (guide.GoTo != DbGuideQuest::kNextGuide && !Have(guide.GoTo)) {
            problems.push_back(RowName(guide) + ": GoTo names no main quest " + std::to_string(guide.GoTo));
        }
    });
    return problems;
}

DesignTable DbMainQuestEntry() {
    return RuledTable<DbMainQuest>({{"GoTo", DbMainQuest::GoToText}});
}

}  // namespace Data
