#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/DbAwakeningMaterial.h"
#include "data/DbModel.h"
#include "data/DesignRules.h"
#include "data/IDbEquipment.h"
#include "data/RowRules.h"

namespace Data {

// The columns and answers that weapons, accessories and skills share; Awakenings is the table of
// the item's awakening rows.
template <class T, class Awakenings>
class DbItem : public DbModel<T>, public IDbEquipment {
public:
    std::int32_t NameId = 0;
    GradeType Grade{};
    FullGradeType FullGrade{};  // Grade x 5 + step
    std::string Resource;
    std::int32_t Awakening = 0;          // the Awakenings row
    std::int32_t AwakeningMaterial = 0;  // the DbAwakeningMaterial row
    // Neighbours that the item screens step through; -1 at either end.
    std::int32_t PrevId = -1;
    std::int32_t NextId = -1;

    std::int32_t GetId() const override { return this->Id; }
    std::int32_t GetNameId() const override { return NameId; }
    GradeType GetGrade() const override { return Grade; }
    FullGradeType GetFullGrade() const override { return FullGrade; }
    std::string GetResource() const override { return Resource; }
    std::int32_t GetCount() const override { return T::Count(); }
    std::int32_t GetPrev() const override { return PrevId; }
    std::int32_t GetNext() const override { return NextId; }
    const IDbAwakeningMaterial* GetAwakeningMaterial() const override {
        return DbAwakeningMaterial::Get(AwakeningMaterial);
    }
    const IDbEquipmentAwakening* GetAwakening() const override { return Awakenings::Get(Awakening); }

    // The full grade lies in the grade, and the neighbours exist.
    static std::vector<RowProblem> CheckItems(const RowList<T>& rows) {
        std::vector<RowProblem> problems = NeighboursExist(rows);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const T& row = *rows[i];
            if (static_cast<std::int32_t>(row.FullGrade) / 5 != static_cast<std::int32_t>(row.Grade)) {
                problems.push_back(
                    {i, "FullGrade",
                     Utils::EnumToString(row.FullGrade) + " is not a step of " + Utils::EnumToString(row.Grade)});
            }
        }
        return problems;
    }

    // One line for every item whose awakening row is missing.
    static std::vector<std::string> MissingAwakenings() {
        std::vector<std::string> problems;
        T::ForEach([&](const T& row) {
            if (!Awakenings::Have(row.Awakening)) {
                problems.push_back(RowName(row) + ": no " + Awakenings::Binding().Schema().className + " row " +
                                   std::to_string(row.Awakening));
            }
        });
        return problems;
    }

    // One line for every item whose material row is missing or does not price every awakening.
    static std::vector<std::string> MissingMaterials() {
        std::vector<std::string> problems;
        T::ForEach([&](const T& row) {
            const DbAwakeningMaterial* material = DbAwakeningMaterial::Get(row.AwakeningMaterial);
            if (!material || !material->Covers(Awakenings::kMaxAwakening)) {
                problems.push_back(RowName(row) + ": DbAwakeningMaterial row " + std::to_string(row.AwakeningMaterial) +
                                   (material
                                        ? " does not price awakenings 1 to " + std::to_string(Awakenings::kMaxAwakening)
                                        : " is missing"));
            }
        });
        return problems;
    }
};

// Merging 5 copies of an item yields one of the next id, up to the last step of the last grade, so
// the ids run 1, 2, ... along the grades.
template <class T>
std::vector<RowProblem> CheckMergeLine(const RowList<T>& rows) {
    std::vector<RowProblem> problems = ConsecutiveIds(rows, 1);
    if (!rows.empty() && rows.back()->FullGrade != FullGradeType::Mythic5) {
        problems.push_back({rows.size() - 1, "FullGrade",
                            "the last item merges into id " + std::to_string(rows.back()->Id + 1) +
                                ", which is missing; only Mythic5 ends the line"});
    }
    Append(problems, T::CheckItems(rows));
    return problems;
}

}  // namespace Data
