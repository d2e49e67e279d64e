#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/DbModel.h"
#include "data/DbProbability.h"
#include "data/RowRules.h"

namespace Data {

// The books unsealed on the bookshelves, one row per book kind; each gives pets and pet growth
// stones.
class DbBook : public DbModel<DbBook, CurrencyType> {
public:
    std::int32_t NameId = 0;
    std::int32_t Time = 0;  // seconds to unseal
    std::vector<DbProbability<GradeType>> Pets;  // the grades of its pets with their percent chances; from Pet
    std::vector<std::string> Pet;                // emptied once Pets is built
    std::int32_t MinPetCount = 0;  // pets per book, MaxPetCount excluded
    std::int32_t MaxPetCount = 0;
    std::int32_t MinStoneCount = 0;  // stones per book, MaxStoneCount included
    std::int32_t MaxStoneCount = 0;

    static constexpr std::int32_t kPercent = 100;

    void Load() override;

    // The pets of bookCount books, by pet id with their counts. Throws std::logic_error when the
    // grades cannot make a pet, rather than drawing for ever.
    std::map<std::int32_t, std::int32_t> GetPets(std::int32_t bookCount) const;
    std::int32_t GetStoneCount() const;
    // The names of the lowest and highest grade the book gives: its first and last entry.
    std::string GetMinGradeName() const;
    std::string GetMaxGradeName() const;

    // The table tool's rule for a grade entry.
    static std::optional<std::string> PetText(std::string_view text);

    static std::vector<RowProblem> CheckRows(const RowList<DbBook>& rows);
    static std::vector<std::string> CheckLinks();
    static const platform::nrbf::RowBinding<DbBook>& Binding();
};

}  // namespace Data
