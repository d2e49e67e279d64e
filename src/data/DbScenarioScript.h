#pragma once

#include <cstdint>
#include <string>

#include "data/DbModel.h"
#include "data/RowRules.h"
#include "data/IDbScript.h"

namespace Data {

// One line of a story scene.
class DbScenarioScript : public DbModel<DbScenarioScript>, public IDbScript {
public:
    // The opening story of a player without a nickname.
    static constexpr std::int32_t kOpeningFirst = 2001;
    static constexpr std::int32_t kOpeningLast = 2005;

    std::int32_t ScriptId = 0;  // text id of the line
    Data::SpeakType SpeakType{};
    std::string Background;
    std::string Resource;  // the speaker's portrait
    ScenarioAnimationType Animation{};
    std::int32_t SpeakerNameId = 0;

    std::string GetProfileResource() const override { return Resource; }
    std::string GetName() const override;
    std::string GetScript() const override;

    static std::vector<RowProblem> CheckRows(const RowList<DbScenarioScript>& rows);
    static std::vector<std::string> CheckLinks();
    static const platform::nrbf::RowBinding<DbScenarioScript>& Binding();
};

}  // namespace Data
