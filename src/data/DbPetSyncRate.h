#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "data/DbModel.h"
#include "data/RowRules.h"

namespace Data {

// The weight of each grade in a synthesis draw: one row per grade in grade order from Normal, so
// that a row's position is its grade.
class DbPetSyncRate : public DbModel<DbPetSyncRate> {
public:
    GradeType Grade{};
    std::int32_t SyncRate = 0;

    // The rows of each grade, in table order; built when the table loads.
    static inline std::map<GradeType, std::vector<DbPetSyncRate*>> GradeToRate;

    void Load() override;

    std::int32_t GetId() const { return Id; }
    GradeType GetGrade() const { return Grade; }
    std::int32_t GetRate() const { return SyncRate; }

    // The grade of the pet that synthesis of two pets of grades minGrade <= maxGrade makes: drawn
    // by weight from minGrade to one above maxGrade; none when nothing is drawn.
    static std::optional<GradeType> GetGradeToRate(GradeType minGrade, GradeType maxGrade);

    static std::vector<RowProblem> CheckRows(const RowList<DbPetSyncRate>& rows);
    static const platform::nrbf::RowBinding<DbPetSyncRate>& Binding();
};

}  // namespace Data
