#pragma once

#include <vector>

#include "data/DbModel.h"
#include "data/StageRow.h"

namespace Data {

// The promotion trial's stages. They have no big waves.
class DbPromotionDungeon : public DbModel<DbPromotionDungeon>, public RangedStageRow {
public:
    Managers::Base::BGMType GetBGM() const override { return Managers::Base::BGMType::Field; }

    static std::vector<RowProblem> CheckRows(const RowList<DbPromotionDungeon>& rows) { return CheckStageRows(rows); }
    static const platform::nrbf::RowBinding<DbPromotionDungeon>& Binding();
};

}  // namespace Data
