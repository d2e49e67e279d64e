/*
 * Checks the texts StringMaker builds for times, stat values, costume options, summons and the
 * daily reset, using a small table of strings. The fixture writes that table to a folder of its
 * own, opens it with a Localization and gives StringMaker a lookup from stat type to text id and
 * factor. The tests then compare whole strings, so rounding, separators, colour tags and
 * placeholders are checked together. The lookup is set through a static call, so it is installed
 * before and cleared after each test.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/StringMaker.h"
#include "data/Enums.h"
#include "engine/localization/Localization.h"
#include "platform/FormatError.h"

namespace {

using Data::StatType;
using platform::TimeSpan;

// One line for each text: id, tab, format. Some are there for edge cases: 900006 has no percent
// sign, 900014 has two placeholders, 900033 has none, and 900040 asks for {1} where only one
// argument is given.
constexpr const char* kStrings =
    "210137\t{0}d\n"
    "210138\t{0}h\n"
    "210139\t{0}m\n"
    "216064\tNo options\n"
    "210094\tWeapon summon\n"
    "210095\tAccessory summon\n"
    "210096\tSkill summon\n"
    "210384\tRelic summon\n"
    "210395\tNecklace summon\n"
    "210112\tResets at {0}:00\n"
    "210114\tFrom {0}:00, one every {1} min, up to {2}\n"
    "900000\tAttack {0}\n"
    "900001\tHP {0}\n"
    "900002\tCritical chance {0}%\n"
    "900005\tGold +{0}% earned\n"
    "900006\tMove speed {0}\n"
    "900014\tSkill {0} deals +{1}% more\n"
    "900026\tAttack +{0}%\n"
    "900033\tImmune\n"
    "900040\tBroken {1}\n";

// Stat definitions as the design tables would give them.
const std::map<StatType, StatFormat> kStats{
    {StatType::Attack, {900000, 1}},
    {StatType::Hp, {900001, 1}},
    {StatType::CriticalProbability, {900002, 0.1f}},
    {StatType::StageGoldEarn, {900005, 0.1f}},
    {StatType::MoveSpeedBonus, {900006, 0.1f}},
    {StatType::SpecificSkillAttackBonus, {900014, 0.1f}},
    {StatType::AttackBonus, {900026, 1}},
    {StatType::None, {900033, 1}},
    {StatType::WisdomAttackBonus, {900040, 1}},
};

class StringMakerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name together keep runs that go on at the same time out of each
        // other's folder.
        folder_ = std::filesystem::temp_directory_path() /
                  ("string_maker_test_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder_ / "en");
        // The unnamed stream is closed at the end of this statement, so the whole table is on disk
        // before Localization is given the folder.
        std::ofstream(folder_ / "en" / "Strings.tsv") << kStrings;
        localization_.emplace(folder_);
        localization_->SetLocale("en");
        // A stat type without an entry in kStats makes at() throw std::out_of_range, so a new case
        // needs its entry there too.
        StringMaker::SetStatSource([](StatType type) { return kStats.at(type); });
    }

    void TearDown() override {
        // The source is cleared first, then the localization goes, and only then the folder it was
        // opened on.
        StringMaker::SetStatSource({});
        localization_.reset();
        std::filesystem::remove_all(folder_);
    }

    std::filesystem::path folder_;
    // Optional, so that it can be built after the folder is filled and destroyed before the folder
    // is removed.
    std::optional<engine::Localization> localization_;
};

TEST_F(StringMakerTest, WritesFullTimes) {
    // Hours do not wrap into days and may grow past two digits: 90000 s is 25:00:00. 3725 s is
    // 3600 + 2 * 60 + 5, hence 01:02:05.
    const std::vector<std::pair<int, std::string>> cases{
        {0, "00:00:00"},     {59, "00:00:59"},    {3725, "01:02:05"},  {86399, "23:59:59"},
        {86400, "24:00:00"}, {90000, "25:00:00"}, {360000, "100:00:00"},
    };
    for (const auto& [seconds, expected] : cases) {
        EXPECT_EQ(StringMaker::SecondsToTimeFull(seconds), expected) << seconds;
    }
}

TEST_F(StringMakerTest, WritesRemainingTimeSpans) {
    // The arguments are days, hours, minutes and seconds. Two neighbouring units at most are shown
    // and a zero part is left out, so 1 day and 5 minutes is just "1d". Less than a minute reads
    // "1m", even at -30 s, as that is still zero whole minutes; from a whole minute below zero the
    // text is empty.
    const std::vector<std::pair<TimeSpan, std::string>> cases{
        {TimeSpan(0, 0, 0, 59), "1m"},
        {TimeSpan(), "1m"},
        {TimeSpan(0, 0, 45, 0), "45m"},
        {TimeSpan(0, 2, 30, 0), "2h30m"},
        {TimeSpan(0, 3, 0, 59), "3h"},
        {TimeSpan(1, 3, 20, 0), "1d3h"},
        {TimeSpan(1, 0, 5, 0), "1d"},
        {TimeSpan(2, 0, 0, 30), "2d"},
        {TimeSpan(0, 0, 0, -30), "1m"},
        {TimeSpan(0, 0, -1, -30), ""},
        {TimeSpan(-1, 0, 0, 0), ""},
    };
    for (const auto& [span, expected] : cases) {
        EXPECT_EQ(StringMaker::GetTimeString(span), expected) << span.ToString();
    }
}

TEST_F(StringMakerTest, WritesRemainingSeconds) {
    // The overload for plain seconds shows one unit, rounded down: 7260 s is 2 h 1 min and reads
    // "2h". It has no days, so 90000 s stays "25h", and "1m" is the least it shows.
    const std::vector<std::pair<int, std::string>> cases{
        {0, "1m"},  {30, "1m"},     {59, "1m"},     {60, "1m"},   {119, "1m"},
        {120, "2m"}, {3599, "59m"}, {3600, "1h"}, {7260, "2h"}, {90000, "25h"},
    };
    for (const auto& [seconds, expected] : cases) {
        EXPECT_EQ(StringMaker::GetTimeString(seconds), expected) << seconds;
    }
}

TEST_F(StringMakerTest, WritesDurationsInDaysOrHours) {
    // Above zero but under an hour counts as "1h", while zero and negative spans give "0h". Longer
    // spans round down: 23 h 59 min is "23h" and 1 day 5 h is "1d". 480 hours carry over into 20
    // days.
    const std::vector<std::pair<TimeSpan, std::string>> cases{
        {TimeSpan(0, 0, 30, 0), "1h"},   {TimeSpan(0, 0, 0, 1), "1h"},  {TimeSpan(), "0h"},
        {TimeSpan(0, 0, -5, 0), "0h"},   {TimeSpan(0, 3, 0, 0), "3h"},  {TimeSpan(0, 23, 59, 0), "23h"},
        {TimeSpan(1, 5, 0, 0), "1d"},    {TimeSpan(0, 480, 0, 0), "20d"},
    };
    for (const auto& [span, expected] : cases) {
        EXPECT_EQ(StringMaker::GetDayTimeString(span), expected) << span.ToString();
    }
}

struct StatCase {
    // The type picks the text and the factor from kStats, and value is the number before that
    // factor: 55 with 0.1 reads as 5.5.
    StatType type;
    std::int64_t value;
    std::string expected;
};

TEST_F(StringMakerTest, WritesStatValues) {
    // Percentages are scaled, grouped by thousands and lose a zero decimal: 50 gives 5%, 1235
    // gives 123.5%, 100000 gives 10,000%. Plain values such as Attack and HP are written without
    // separators.
    const std::vector<StatCase> cases{
        {StatType::Attack, 123456789, "Attack 123456789"},
        {StatType::Hp, -5, "HP -5"},
        {StatType::CriticalProbability, 50, "Critical chance 5%"},
        {StatType::CriticalProbability, 55, "Critical chance 5.5%"},
        {StatType::CriticalProbability, 1230, "Critical chance 123%"},
        {StatType::CriticalProbability, 1235, "Critical chance 123.5%"},
        {StatType::CriticalProbability, 100000, "Critical chance 10,000%"},
        {StatType::CriticalProbability, 123457, "Critical chance 12,345.7%"},
        {StatType::AttackBonus, 12345, "Attack +12,345%"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StringMaker::GetFinalString(c.type, c.value), c.expected) << c.value;
    }
}

TEST_F(StringMakerTest, WritesStatValuesWithTheLocalesSeparators) {
    // Only an "en" table was written, so the words stay English and just the number style changes:
    // comma for the decimals, point for the thousands. Attack has no separators in either locale.
    localization_->SetLocale("de");
    EXPECT_EQ(StringMaker::GetFinalString(StatType::CriticalProbability, 1235), "Critical chance 123,5%");
    EXPECT_EQ(StringMaker::GetFinalString(StatType::CriticalProbability, 100000), "Critical chance 10.000%");
    EXPECT_EQ(StringMaker::GetFinalString(StatType::Attack, 100000), "Attack 100000");
}

TEST_F(StringMakerTest, ColoursStatValues) {
    // The percent sign moves inside the colour tag. Unlike the plain text, a stat with factor 0.1
    // keeps its zero decimal here, so 50 gives 5.0% and not 5%; with factor 1 there are no
    // decimals.
    const std::vector<StatCase> cases{
        {StatType::Attack, 500, "Attack <color=#FFF8AA>500</color>"},
        {StatType::CriticalProbability, 55, "Critical chance <color=#FFF8AA>5.5%</color>"},
        {StatType::CriticalProbability, 50, "Critical chance <color=#FFF8AA>5.0%</color>"},
        {StatType::StageGoldEarn, 15, "Gold +<color=#FFF8AA>1.5%</color> earned"},
        {StatType::AttackBonus, 1500, "Attack +<color=#FFF8AA>1,500%</color>"},
        // Without "{0}%" the coloured value follows the format as it stands.
        {StatType::MoveSpeedBonus, 50, "Move speed {0}<color=#FFF8AA>5.0%</color>"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StringMaker::GetFinalStringWithColor(c.type, c.value, "FFF8AA"), c.expected) << c.value;
    }
}

TEST_F(StringMakerTest, WritesIncreases) {
    // The old value takes the placeholder's place with its percent sign, and the new one follows
    // inside the tag without a sign: 50 to 65 reads "5.0%", then "> 6.5".
    EXPECT_EQ(StringMaker::GetIncreaseString(StatType::Attack, 100, 200), "Attack 100<color=#FFD53B> > 200</color>");
    EXPECT_EQ(StringMaker::GetIncreaseString(StatType::CriticalProbability, 50, 65),
              "Critical chance 5.0%<color=#FFD53B> > 6.5</color>");
    EXPECT_EQ(StringMaker::GetIncreaseString(StatType::AttackBonus, 1000, 1200),
              "Attack +1,000%<color=#FFD53B> > 1,200</color>");
}

// Here the value is a float, and name fills the first placeholder of a text that has two.
struct AwakeningCase {
    StatType type;
    float value;
    std::string name;
    std::string plain;
    std::string colored;
};

TEST_F(StringMakerTest, WritesAwakeningOptions) {
    // Plain values keep their decimals, and large ones turn to exponent form with seven
    // significant digits: 12345678 gives 1.234568E+07. With two placeholders the value goes in as
    // it is, so 250 reads 250% despite the factor 0.1, and the colour runs to the end of the text.
    // A text without a placeholder ignores the value.
    const std::vector<AwakeningCase> cases{
        {StatType::Attack, 1.5f, "", "Attack 1.5", "Attack <color=#F8EF66>1.5</color>"},
        {StatType::Hp, 12345678.f, "", "HP 1.234568E+07", "HP <color=#F8EF66>1.234568E+07</color>"},
        {StatType::CriticalProbability, 55, "", "Critical chance 5.5%", "Critical chance <color=#F8EF66>5.5%</color>"},
        {StatType::AttackBonus, 12345, "", "Attack +12,345%", "Attack +<color=#F8EF66>12,345%</color>"},
        // Two placeholders: the first and the text before it stay as they are.
        {StatType::SpecificSkillAttackBonus, 250, "Fireball", "Skill Fireball deals +250% more",
         "Skill Fireball deals +<color=#F8EF66>250% more</color>"},
        {StatType::None, 1, "", "Immune", "Immune"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StringMaker::GetAwakeningString(c.type, c.value, c.name), c.plain) << c.plain;
        EXPECT_EQ(StringMaker::GetAwakeningStringWithColor(c.type, c.value, c.name), c.colored) << c.plain;
    }
}

// Two parallel lists: Values[i] belongs to Options[i]. StringMaker takes this local type because
// it has members with these names.
struct Costume {
    std::vector<StatType> Options;
    std::vector<int> Values;
};

TEST_F(StringMakerTest, WritesCostumeOptionsOneALine) {
    // Each option ends with a line break, the last one too, while the "No options" text has none.
    // An option without a matching value throws and is not skipped.
    EXPECT_EQ(StringMaker::GetCostumeOptionString(Costume{{StatType::Attack, StatType::CriticalProbability}, {100, 55}}),
              "Attack 100\nCritical chance 5.5%\n");
    EXPECT_EQ(StringMaker::GetCostumeOptionString(Costume{}), "No options");
    EXPECT_THROW(StringMaker::GetCostumeOptionString(Costume{{StatType::Attack}, {}}), std::out_of_range);
}

TEST_F(StringMakerTest, NamesSummons) {
    using Data::CurrencyType;
    using Data::SummonType;
    // The two overloads fall back differently: the cast value 6 gets the necklace's name, while a
    // currency such as Gold gets the skill's.
    const std::vector<std::pair<SummonType, std::string>> summons{
        {SummonType::Weapon, "Weapon summon"}, {SummonType::Accessory, "Accessory summon"},
        {SummonType::Skill, "Skill summon"},   {SummonType::Relic, "Relic summon"},
        {SummonType::Necklace, "Necklace summon"}, {static_cast<SummonType>(6), "Necklace summon"},
    };
    for (const auto& [summon, name] : summons) {
        EXPECT_EQ(StringMaker::GetSummonName(summon), name) << Utils::EnumToString(summon);
    }
    const std::vector<std::pair<CurrencyType, std::string>> currencies{
        {CurrencyType::Weapon, "Weapon summon"},
        {CurrencyType::Accessory, "Accessory summon"},
        {CurrencyType::Skill, "Skill summon"},
        {CurrencyType::Gold, "Skill summon"},
    };
    for (const auto& [currency, name] : currencies) {
        EXPECT_EQ(StringMaker::GetSummonName(currency), name) << Utils::EnumToString(currency);
    }
}

TEST_F(StringMakerTest, GivesEmptyTextsWhileTheLookupIsPending) {
    // While a lookup is pending the caller gets an empty text at once, so it must ask again later.
    // Without this, 3600 s would read "1h".
    localization_->SetForcePending(true);
    EXPECT_EQ(StringMaker::GetSummonName(Data::SummonType::Relic), "");
    EXPECT_EQ(StringMaker::GetTimeString(3600), "");
}

TEST_F(StringMakerTest, FailsWithoutStatDefinitionsOrOnAFormatWithoutItsArgument) {
    // This check needs the stat source still in place: the text is found, but its {1} has no
    // argument. Only then is the source removed for the second check.
    EXPECT_THROW(StringMaker::GetFinalString(StatType::WisdomAttackBonus, 1), platform::FormatError);
    StringMaker::SetStatSource({});
    EXPECT_THROW(StringMaker::GetFinalString(StatType::Attack, 1), std::logic_error);
}

// Sets the device's time zone for one test, as a POSIX rule so no zone files are needed.
class TimeZone {
public:
    explicit TimeZone(const char* rule) {
        // Copied into a string because the pointer from getenv may no longer be valid once setenv
        // changes the variable.
        if (const char* old = std::getenv("TZ")) previous_ = old;
        ::setenv("TZ", rule, 1);
        ::tzset();
    }
    ~TimeZone() {
        // A variable that was not set before is removed again, as an empty TZ is not the same as
        // none. The tzset call makes the C library take up the change.
        if (previous_) {
            ::setenv("TZ", previous_->c_str(), 1);
        } else {
            ::unsetenv("TZ");
        }
        ::tzset();
    }

private:
    std::optional<std::string> previous_;
};

TEST_F(StringMakerTest, ShowsTheLocalHourOfTheDailyReset) {
    // Resets fall at 00:00 UTC: the local hour then is the zone's offset, rounded down.
    const std::vector<std::pair<const char*, std::string>> cases{
        {"UTC0", "Resets at 0:00"},      {"KST-9", "Resets at 9:00"},  {"EST5", "Resets at 19:00"},
        {"IST-5:30", "Resets at 5:00"},  {"NST3:30", "Resets at 20:00"}, {"LINT-14", "Resets at 14:00"},
        {"BIT12", "Resets at 12:00"},
    };
    for (const auto& [rule, expected] : cases) {
        // Lives for one round of the loop, so the old zone is back before the next rule is set.
        TimeZone zone(rule);
        EXPECT_EQ(StringMaker::GetResetTime(210112), expected) << rule;
    }
    TimeZone zone("KST-9");
    // The hour takes {0}, and the further arguments follow as {1} and {2}.
    EXPECT_EQ(StringMaker::GetResetTime(210114, "30", "5"), "From 9:00, one every 30 min, up to 5");
}

}  // namespace
