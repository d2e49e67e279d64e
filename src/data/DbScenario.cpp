/*
 * Binds story scenes to their spans of script lines and checks them from two sides. CheckRows
 * judges a span by its own two ends, and CheckLinks goes through the promotions to see that the
 * scenes they name exist here. Whether the lines inside a span exist is left to DbScenarioScript,
 * which bounds its walk by the same kMaxLines.
 */
#include "data/DbScenario.h"

#include <cstdint>
#include <string>

#include "data/DbPromotion.h"
#include "data/DesignRules.h"

namespace Data {

const platform::nrbf::RowBinding<DbScenario>& DbScenario::Binding() {
    static const platform::nrbf::RowBinding<DbScenario> binding{"DbScenario",
                                                                "Scenario",
                                                                {{"Id", &DbScenario::Id},
                                                                 {"StartScriptId", &DbScenario::StartScriptId},
                                                                 {"EndScriptId", &DbScenario::EndScriptId},
                                                                 {"NameId", &DbScenario::NameId}}};
    return binding;
}

std::vector<RowProblem> DbScenario::CheckRows(const RowList<DbScenario>& rows) {
    std::vector<RowProblem> problems;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Both ends count, so 2001 to 2005 is 5 lines and equal ends make 1. The 64-bit arithmetic
        // keeps extreme ids from overflowing before the comparison.
        const std::int64_t lines = std::int64_t{rows[i]->EndScriptId} - rows[i]->StartScriptId + 1;
        if (lines < 1) {
            problems.push_back({i, "EndScriptId", "is before StartScriptId"});
        } else if (lines > kMaxLines) {
            problems.push_back({i, "EndScriptId", "spans " + std::to_string(lines) + " lines from StartScriptId; a scene has at most " +
                                                      std::to_string(kMaxLines)});
        }
    }
    return problems;
}

// The promotions load before this table, so the scenes they play are checked here.
std::vector<std::string> DbScenario::CheckLinks() {
    std::vector<std::string> problems;
    DbPromotion::ForEach([&](const DbPromotion& promotion) {
        // Each id travels with its column name so the message can say which one is wrong; one
        // promotion can be reported up to three times.
        for (const auto& [id, column] : {std::pair{promotion.StartScenarioId, "StartScenarioId"},
                                         std::pair{promotion.SuccessScenarioId, "SuccessScenarioId"},
                                         std::pair{promotion.FailScenarioId, "FailScenarioId"}}) {
            // Have is this class's own lookup, so the id is sought among the scenarios, not the
            // promotions.
            if (!Have(id)) problems.push_back(RowName(promotion) + ": " + column + " " + std::to_string(id) + " is no scenario");
        }
    });
    return problems;
}

DesignTable DbScenarioEntry() {
    return RuledTable<DbScenario>();
}

}  // namespace Data
