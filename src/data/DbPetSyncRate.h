#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/DbModel.h"
#include "data/RowRules.h"

namespace Data {

class DbPet;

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
    // The pet that synthesis of two pets of these grades makes: the first or the second pet of the
    // drawn grade, even odds. A draw that gives nothing keeps the lower grade, so two pets never
    // make one below both; a grade of a single pet gives that one. None only when the grade has no
    // pets, which the data check rules out.
    static const DbPet* GetSyntheticPet(GradeType g0, GradeType g1);

    static std::vector<RowProblem> CheckRows(const RowList<DbPetSyncRate>& rows);
    // Synthesis makes the first or the second pet of the drawn grade, so every grade the draw can
    // give holds two pets; the pets load before this table.
    static std::vector<std::string> CheckLinks();
    static const platform::nrbf::RowBinding<DbPetSyncRate>& Binding();
};

}  // namespace Data
