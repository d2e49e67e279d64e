#pragma once

#include <cstdint>

#include "data/DbModel.h"
#include "data/RowRules.h"

namespace Data {

// A story scene: the span of its script lines.
class DbScenario : public DbModel<DbScenario> {
public:
    std::int32_t StartScriptId = 0;  // the first DbScenarioScript of the scene
    std::int32_t EndScriptId = 0;    // and the last
    std::int32_t NameId = 0;

    // A scene is a few lines; a longer span is a typo in its ends, and every walk over a span
    // stops after this many lines.
    static constexpr std::int32_t kMaxLines = 100;

    static std::vector<RowProblem> CheckRows(const RowList<DbScenario>& rows);
    static std::vector<std::string> CheckLinks();
    static const platform::nrbf::RowBinding<DbScenario>& Binding();
};

}  // namespace Data
