/*
 * Turns a book's grade texts into chances and draws pets and stones from them. Load builds Pets
 * from Pet and then empties Pet; the draws, the grade names and the link check read Pets.
 * CheckRows works on either form, so the same rules serve before and after loading. The draws rely
 * on those rules: a positive chance total, non-empty count ranges and pets for each grade given.
 */
#include "data/DbBook.h"

#include <stdexcept>

#include "core/LocalString.h"
#include "data/DbCurrency.h"
#include "data/DbGrade.h"
#include "data/DbPet.h"
#include "data/DesignRules.h"
#include "engine/Random.h"

namespace Data {
namespace {

// Sums in 64 bits, so a few very large 32-bit chances cannot wrap into a total that looks valid.
// No entries total 0.
std::int64_t TotalPercent(const std::vector<DbProbability<GradeType>>& pets) {
    std::int64_t total = 0;
    for (const auto& entry : pets) total += entry.probability;
    return total;
}

// The total of the entry texts; none when one does not read, which the text rule reports.
std::optional<std::int64_t> TextTotal(const std::vector<std::string>& texts) {
    std::int64_t total = 0;
    for (const std::string& text : texts) {
        // The text is tested before an entry is built from it, because one unreadable text makes
        // the whole total meaningless.
        if (ProbabilityText<GradeType>(text)) return std::nullopt;
        total += DbProbability<GradeType>(text).probability;
    }
    return total;
}

std::string GradeName(const std::vector<DbProbability<GradeType>>& pets, bool last) {
    if (pets.empty()) throw std::logic_error("a book without grades has no grade name");
    // First and last stand for lowest and highest only while the entries are listed in rising
    // grade order; nothing here sorts them. A grade without a DbGrade row yields an empty name.
    const DbGrade* grade = DbGrade::Get(last ? pets.back().category : pets.front().category);
    return grade ? Utils::LocalString::Get(grade->NameId) : std::string();
}

}  // namespace

const platform::nrbf::RowBinding<DbBook>& DbBook::Binding() {
    static const platform::nrbf::RowBinding<DbBook> binding{"DbBook",
                                                            "Book",
                                                            {{"Id", &DbBook::Id},
                                                             {"NameId", &DbBook::NameId},
                                                             {"Time", &DbBook::Time},
                                                             {"Pet", &DbBook::Pet},
                                                             {"MinPetCount", &DbBook::MinPetCount},
                                                             {"MaxPetCount", &DbBook::MaxPetCount},
                                                             {"MinStoneCount", &DbBook::MinStoneCount},
                                                             {"MaxStoneCount", &DbBook::MaxStoneCount}}};
    return binding;
}

void DbBook::Load() {
    DbModel::Load();
    ForEach([](DbBook& row) {
        // Clearing first means the entries come only from the texts of this pass, in their order,
        // which the grade names depend on.
        row.Pets.clear();
        for (const std::string& text : row.Pet) row.Pets.emplace_back(text);
        // An empty Pet is also the sign by which CheckRows knows to read Pets.
        row.Pet.clear();
    });
}

// Rolls the pet count of each book separately, adds them up, then draws that many pets one by one.
// With MinPetCount 1 and MaxPetCount 3, two books give 2 to 4 pets. Fewer than one book gives an
// empty map without touching the random source.
std::map<std::int32_t, std::int32_t> DbBook::GetPets(std::int32_t bookCount) const {
    std::map<std::int32_t, std::int32_t> pets;
    if (bookCount < 1) return pets;
    auto& random = engine::Random::Shared();
    std::int32_t total = 0;
    for (std::int32_t book = 0; book < bookCount; ++book) total += random.Range(MinPetCount, MaxPetCount);
    if (total < 1) return pets;
    // A roll past the grades' total makes nothing and is drawn again; with no total it never ends.
    if (TotalPercent(Pets) <= 0) throw std::logic_error("Book " + Utils::EnumToString(Id) + " has no grade chances");
    // Only a made pet advances the count, so the result holds exactly total pets however many
    // rolls miss.
    for (std::int32_t made = 0; made < total;) {
        const std::int32_t r = random.Range(0, kPercent);
        std::int32_t sum = 0;
        for (const auto& entry : Pets) {
            // The running sum cuts 0 to 99 into bands. With chances 60 and 30, rolls 0 to 59 take
            // the first grade, 60 to 89 the second, and 90 to 99 neither. Since misses are
            // redrawn, the first grade really comes up 60 times in 90.
            sum += entry.probability;
            if (sum <= r) continue;
            const auto found = DbPet::GradeToPets.find(entry.category);
            if (found == DbPet::GradeToPets.end() || found->second.empty()) {
                throw std::logic_error("Book " + Utils::EnumToString(Id) + " gives " + Utils::EnumToString(entry.category) +
                                       " pets, and there are none");
            }
            const auto& candidates = found->second;
            // Each pet of the grade is equally likely. The upper bound is excluded, so the index
            // stays inside the list, which the test above has shown to hold something.
            const DbPet* pet = candidates[static_cast<std::size_t>(random.Range(0, static_cast<int>(candidates.size())))];
            ++pets[pet->Id];
            ++made;
            break;
        }
    }
    return pets;
}

// Range leaves out its upper bound, so the added 1 lets MaxStoneCount itself be drawn: 3 and 3
// always give 3.
std::int32_t DbBook::GetStoneCount() const { return engine::Random::Shared().Range(MinStoneCount, MaxStoneCount + 1); }

std::string DbBook::GetMinGradeName() const { return GradeName(Pets, false); }

std::string DbBook::GetMaxGradeName() const { return GradeName(Pets, true); }

std::optional<std::string> DbBook::PetText(std::string_view text) { return ProbabilityText<GradeType>(text); }

// A book gives at least one pet and a stone count it can draw, from grades whose chances add up.
std::vector<RowProblem> DbBook::CheckRows(const RowList<DbBook>& rows) {
    std::vector<RowProblem> problems;
    for (CurrencyType kind : {CurrencyType::NormalBook1, CurrencyType::NormalBook2, CurrencyType::NormalBook3,
                              CurrencyType::NormalBook4, CurrencyType::SealedBook1, CurrencyType::SealedBook2,
                              CurrencyType::SealedBook3, CurrencyType::SealedBook4}) {
        Append(problems, RequireKey(rows, kind, "the bookshelves unseal"));
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const DbBook& row = *rows[i];
        // The tool sees the texts, the data check the entries built from them.
        const std::optional<std::int64_t> total = row.Pet.empty() ? TotalPercent(row.Pets) : TextTotal(row.Pet);
        // A missing total skips this rule, so an unreadable text does not raise a second problem
        // here.
        if (total && (*total <= 0 || *total > kPercent)) {
            problems.push_back({i, "Pet", "the grade chances total " + std::to_string(*total) + "; they must total 1 to 100"});
        }
        // Equal counts are refused because the maximum is excluded: 2 and 2 would leave nothing to
        // draw, while 2 and 3 always give 2.
        if (row.MinPetCount < 1 || row.MaxPetCount <= row.MinPetCount) {
            problems.push_back({i, "MaxPetCount", "the pet count must run from at least 1 to a higher, excluded maximum"});
        }
        // Equal stone counts pass, unlike pet counts, since this maximum is included.
        if (row.MinStoneCount < 0 || row.MaxStoneCount < row.MinStoneCount) {
            problems.push_back({i, "MaxStoneCount", "is below MinStoneCount"});
        }
    }
    return problems;
}

// Books are held in the wallet as books, and every grade a book gives has pets; the pets load
// before this table.
std::vector<std::string> DbBook::CheckLinks() {
    std::vector<std::string> problems;
    ForEach([&](const DbBook& row) {
        // Books and currencies share the CurrencyType key, so the book's own id finds its wallet
        // row.
        const DbCurrency* currency = DbCurrency::Get(row.Id);
        if (!currency || currency->Category != CurrencyCategoryType::Book) {
            problems.push_back(RowName(row) + ": the book kind needs a DbCurrency row of category Book");
        }
        for (const auto& entry : row.Pets) {
            const auto found = DbPet::GradeToPets.find(entry.category);
            // The same condition makes GetPets throw when it draws the grade; here it is reported
            // for each such entry without waiting for a draw.
            if (found == DbPet::GradeToPets.end() || found->second.empty()) {
                problems.push_back(RowName(row) + ": gives " + Utils::EnumToString(entry.category) + " pets, and there are none");
            }
        }
    });
    return problems;
}

DesignTable DbBookEntry() {
    return RuledTable<DbBook>({{"Pet", DbBook::PetText}});
}

}  // namespace Data
