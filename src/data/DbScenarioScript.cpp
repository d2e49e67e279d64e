#include "data/DbScenarioScript.h"

#include "core/LocalString.h"
#include "data/DbScenario.h"
#include "data/DesignRules.h"

namespace Data {

const platform::nrbf::RowBinding<DbScenarioScript>& DbScenarioScript::Binding() {
    using Row = DbScenarioScript;
    static const platform::nrbf::RowBinding<Row> binding{"DbScenarioScript",
                                                         "ScenarioScript",
                                                         {{"Id", &Row::Id},
                                                          {"ScriptId", &Row::ScriptId},
                                                          {"SpeakType", &Row::SpeakType},
                                                          {"Background", &Row::Background},
                                                          {"Resource", &Row::Resource},
                                                          {"Animation", &Row::Animation},
                                                          {"SpeakerNameId", &Row::SpeakerNameId}}};
    return binding;
}

std::string DbScenarioScript::GetName() const { return Utils::LocalString::Get(SpeakerNameId); }

std::string DbScenarioScript::GetScript() const { return Utils::LocalString::Get(ScriptId); }

std::vector<RowProblem> DbScenarioScript::CheckRows(const RowList<DbScenarioScript>& rows) {
    std::vector<RowProblem> problems;
    for (std::int32_t id = kOpeningFirst; id <= kOpeningLast; ++id) Append(problems, RequireKey(rows, id, "the opening story shows"));
    return problems;
}

// Every scene's lines exist from its first to its last.
std::vector<std::string> DbScenarioScript::CheckLinks() {
    std::vector<std::string> problems;
    DbScenario::ForEach([&](const DbScenario& scenario) {
        for (std::int32_t id = scenario.StartScriptId; id <= scenario.EndScriptId; ++id) {
            if (!Have(id)) problems.push_back(RowName(scenario) + ": no script line " + std::to_string(id));
        }
    });
    return problems;
}

DesignTable DbScenarioScriptEntry() {
    return RuledTable<DbScenarioScript>();
}

}  // namespace Data
