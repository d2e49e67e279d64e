#pragma once

#include <cstdint>
#include <string>

#include "data/DbModel.h"
#include "data/RowRules.h"
#include "data/IDbScript.h"

namespace Data {

// The story narrator's chatter; keys run from 1 to the row count, at least two rows.
class DbRandomScript : public DbModel<DbRandomScript>, public IDbScript {
public:
    std::int32_t ScriptId = 0;  // text id of the line
    std::string Resource;       // the portrait
    std::int32_t NameId = 0;    // the speaker's name

    std::string GetProfileResource() const override { return Resource; }
    std::string GetName() const override;
    std::string GetScript() const override;

    // A line drawn uniformly, never the one drawn last. Throws std::logic_error when the keys do
    // not run from 1 to the row count.
    static const DbRandomScript* GetRandom();

    static std::vector<RowProblem> CheckRows(const RowList<DbRandomScript>& rows);
    static const platform::nrbf::RowBinding<DbRandomScript>& Binding();

private:
    static inline std::int32_t _prevScript = -1;  // the line drawn last
};

}  // namespace Data
