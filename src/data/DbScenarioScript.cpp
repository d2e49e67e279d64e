/*
 * Binds the lines of story scenes, looks up their texts and checks that the lines other code
 * counts on are there. CheckRows asks for the fixed ids of the opening story, while CheckLinks
 * walks the spans in DbScenario and so needs those rows loaded too. A line's speaker and words are
 * text ids, resolved through LocalString when asked for.
 */
#include "data/DbScenarioScript.h"

#include <algorithm>
#include <cstdint>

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
    // Both constants are included, so the ids 2001 to 2005 are each required.
    for (std::int32_t id = kOpeningFirst; id <= kOpeningLast; ++id) Append(problems, RequireKey(rows, id, "the opening story shows"));
    return problems;
}

// Every scene's lines exist from its first to its last. The walk is bounded, since a wrong
// span is reported by the scene's own rule, and names only the first few missing lines.
std::vector<std::string> DbScenarioScript::CheckLinks() {
    constexpr int kNamedPerScene = 3;
    std::vector<std::string> problems;
    DbScenario::ForEach([&](const DbScenario& scenario) {
        // The smaller end wins: a span from 2001 to 2500 is walked only to 2100, which is 100
        // lines. If the end lies before the start, the loop does not run.
        const std::int64_t last =
            std::min<std::int64_t>(scenario.EndScriptId, std::int64_t{scenario.StartScriptId} + DbScenario::kMaxLines - 1);
        int missing = 0;
        for (std::int64_t id = scenario.StartScriptId; id <= last; ++id) {
            // The counter is 64-bit so that it can step past the highest 32-bit id, and since it
            // never exceeds EndScriptId in the loop, the cast loses nothing.
            if (Have(static_cast<std::int32_t>(id))) continue;
            if (++missing <= kNamedPerScene) problems.push_back(RowName(scenario) + ": no script line " + std::to_string(id));
        }
        // With 5 lines missing, three are named above and this adds one message for the other 2.
        if (missing > kNamedPerScene) {
            problems.push_back(RowName(scenario) + ": " + std::to_string(missing - kNamedPerScene) + " more script lines are missing");
        }
    });
    return problems;
}

DesignTable DbScenarioScriptEntry() {
    return RuledTable<DbScenarioScript>();
}

}  // namespace Data
