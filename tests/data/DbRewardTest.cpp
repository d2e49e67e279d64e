// Reward lines and weighted entries read from their design-table texts.
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/DbProbability.h"
#include "data/DbReward.h"
#include "data/DbText.h"
#include "platform/FormatError.h"

namespace {

using Data::CurrencyType;
using Data::DbProbability;
using Data::DbReward;
using Data::DbRewardBig;
using Data::GradeType;
using platform::BigInteger;

// What a line must read as. An id of 0 goes with lines that have no id part.
struct RewardCase {
    std::string text;
    CurrencyType currencyType;
    std::int32_t id;
    std::int64_t count;
};

// Two parts are the type and the count; three are the type, the id and the count. The number of
// parts is looked at before their content, which is why "gold:x:y:z:w" reads as 0 Dia although
// none of its parts would be accepted.
TEST(DbReward, ReadsEveryAcceptedForm) {
    const std::vector<RewardCase> cases = {
        {"Gold:500", CurrencyType::Gold, 0, 500},
        {"Weapon:12:3", CurrencyType::Weapon, 12, 3},  // the middle part is always the id
        {"WeaponGrowthStone:-7", CurrencyType::WeaponGrowthStone, 0, -7},
        {"Gold:+5", CurrencyType::Gold, 0, 5},
        {"1:500", CurrencyType::Gold, 0, 500},                        // a value stands for its member
        {"70:5", static_cast<CurrencyType>(70), 0, 5},                // even one no member has
        {"Mileage:2147483648", CurrencyType::Mileage, 0, 2147483648},  // beyond 32 bits
        {"Gold:9223372036854775807", CurrencyType::Gold, 0, INT64_MAX},
        // Any other number of parts reads nothing: 0 Dia.
        {"Gold", CurrencyType::Dia, 0, 0},
        {"", CurrencyType::Dia, 0, 0},
        {"Gold:1:2:3", CurrencyType::Dia, 0, 0},
        {"gold:x:y:z:w", CurrencyType::Dia, 0, 0},
    };
    for (const RewardCase& c : cases) {
        SCOPED_TRACE(c.text);
        // The constructor takes the count before the id, the reverse of the order in the text.
        EXPECT_EQ(DbReward(c.text), DbReward(c.currencyType, c.count, c.id));
    }
}

// The ways a line with the right number of parts can fail: its first part stands for no member, a
// number is not written as a plain integer, or a well-formed number does not fit its type.
enum class Refusal { UndefinedMember, Format, Overflow };

struct RefusedCase {
    std::string text;
    Refusal refusal;
};

template <class Line>
void ExpectRefused(const RefusedCase& c) {
    // The constructor does the reading, so building a temporary is the whole check. Line is the
    // class under test, which lets several classes share these cases.
    switch (c.refusal) {
        case Refusal::UndefinedMember: EXPECT_THROW(Line{c.text}, Data::UndefinedMemberError); break;
        case Refusal::Format: EXPECT_THROW(Line{c.text}, platform::FormatError); break;
        case Refusal::Overflow: EXPECT_THROW(Line{c.text}, std::overflow_error); break;
    }
}

TEST(DbReward, RefusesBadParts) {
    // The type and the id have to fit 32 bits. 4294967297 is 2^32 + 1; cut down to 32 bits it
    // would become 1 and pass for Gold, so it has to be refused as an overflow.
    const std::vector<RefusedCase> cases = {
        {"gold:500", Refusal::UndefinedMember},  // names are case-sensitive
        {":500", Refusal::UndefinedMember},
        {"-1:500", Refusal::UndefinedMember},
        {"Gold:abc", Refusal::Format},
        {"Gold:5.0", Refusal::Format},
        {"Gold: 5", Refusal::Format},
        {"Gold::5", Refusal::Format},  // an empty id
        {"Weapon:x:3", Refusal::Format},
        {"Gold:+-5", Refusal::Format},  // one sign only
        {"Weapon:+-3:1", Refusal::Format},
        {"Gold:9223372036854775808", Refusal::Overflow},
        {"Weapon:2147483648:1", Refusal::Overflow},
        {"4294967297:1", Refusal::Overflow},
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.text);
        ExpectRefused<DbReward>(c);
    }
}

// The count is held as a big integer but read as a 32-bit one: 2147483647 is accepted and one more
// overflows, while DbReward reads that same text into its 64-bit count.
TEST(DbRewardBig, ReadsLikeDbRewardWithA32BitCount) {
    EXPECT_EQ(DbRewardBig("Gold:2147483647"), DbRewardBig(CurrencyType::Gold, BigInteger(2147483647), 0));
    EXPECT_EQ(DbRewardBig("Pet:4:-2"), DbRewardBig(CurrencyType::Pet, BigInteger(-2), 4));
    EXPECT_EQ(DbRewardBig("Gold:1:2:3"), DbRewardBig(CurrencyType::Dia, BigInteger(0), 0));
    // The same text reads as a DbReward.
    EXPECT_EQ(DbReward("Gold:2147483648").count, 2147483648);
    for (const RefusedCase& c : std::vector<RefusedCase>{{"Gold:2147483648", Refusal::Overflow},
                                                        {"Gold:-2147483649", Refusal::Overflow},
                                                        {"gold:1", Refusal::UndefinedMember},
                                                        {"Gold:1e3", Refusal::Format}}) {
        SCOPED_TRACE(c.text);
        ExpectRefused<DbRewardBig>(c);
    }
}

// The template argument decides where the first part is looked up, so "Rare" is read as a grade
// and "PetGrowthStone" as a currency. As in reward lines, a number stands for the member with that
// value: 6 is Mythic.
TEST(DbProbability, ReadsMemberAndWeight) {
    EXPECT_EQ(DbProbability<GradeType>("Rare:300").category, GradeType::Rare);
    EXPECT_EQ(DbProbability<GradeType>("Rare:300").probability, 300);
    EXPECT_EQ(DbProbability<CurrencyType>("PetGrowthStone:40").category, CurrencyType::PetGrowthStone);
    EXPECT_EQ(DbProbability<GradeType>("6:1").category, GradeType::Mythic);
    // Any other number of parts: the member of value 0 with weight 0.
    for (const std::string text : {"Rare:300:1", "Rare", ""}) {
        SCOPED_TRACE(text);
        // Three parts are one too many here, unlike in a reward line, where the middle one is an
        // id.
        const DbProbability<GradeType> entry(text);
        EXPECT_EQ(entry.category, GradeType::Normal);
        EXPECT_EQ(entry.probability, 0);
    }
    // Once there are two parts, each must be readable. The weight has 32 bits, so 2147483648 is
    // one too large.
    for (const RefusedCase& c : std::vector<RefusedCase>{{"rare:3", Refusal::UndefinedMember},
                                                        {"Rare:x", Refusal::Format},
                                                        {"Rare:2147483648", Refusal::Overflow}}) {
        SCOPED_TRACE(c.text);
        ExpectRefused<DbProbability<GradeType>>(c);
    }
}

}  // namespace
