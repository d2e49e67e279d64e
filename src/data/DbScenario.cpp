#include "data/DbScenario.h"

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
        if (rows[i]->EndScriptId < rows[i]->StartScriptId) problems.push_back({i, "EndScriptId", "is before StartScriptId"});
    }
    return problems;
}

// The promotions load before this table, so the scenes they play are checked here.
std::vector<std::string> DbScenario::CheckLinks() {
    std::vector<std::string> problems;
    DbPromotion::ForEach([&](const DbPromotion& promotion) {
        for (const auto& [id, column] : {std::pair{promotion.StartScenarioId, "StartScenarioId"},
                                         std::pair{promotion.SuccessScenarioId, "SuccessScenarioId"},
                                         std::pair{promotion.FailScenarioId, "FailScenarioId"}}) {
            if (!Have(id)) problems.push_back(RowName(promotion) + ": " + column + " " + std::to_string(id) + " is no scenario");
        }
    });
    return problems;
}

DesignTable DbScenarioEntry() {
    return RuledTable<DbScenario>();
}

}  // namespace Data
