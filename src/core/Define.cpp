/*
 * Formats large amounts with units, compares calendar days, weeks and months, and maps game kinds
 * to colours, damage styles, currencies and rewards. Both AddUnit overloads take the same path:
 * the arguments are checked, Layout splits the digit count, and Compose builds the text from the
 * leading digits. Most helpers depend on their arguments alone, but the grey material is null
 * until Set has loaded it, and the language lookup reads the engine's locale list.
 */
#include "core/Define.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "core/Manager.h"
#include "core/ResourceManager.h"
#include "engine/localization/Localization.h"

namespace {

// Values of the design tables' kinds that these helpers tell apart.
namespace grade {
// The switches below compare these with the kind cast to int, so a kind renumbered in the tables
// has to change here as well.
constexpr int Normal = 0, Magic = 1, Rare = 2, Unique = 3, Heroic = 4, Legendary = 5, Mythic = 6;
}
namespace field {
constexpr int Awakening = 1, SkillGrowth = 2, Pet = 4, WeaponGrowth = 5, AccessoryGrowth = 6;
}
namespace currency {
constexpr int Weapon = 12, Accessory = 13, Skill = 14, Pet = 39;
constexpr int WeaponSummonTicket = 55, AccessorySummonTicket = 56, SkillSummonTicket = 57, RelicSummonTicket = 58,
              NecklaceSummonTicket = 62;
}

// Ten single letters and 26 * 10 pairs; the empty entry 0 comes on top, hence the + 1 in the
// table's size.
constexpr int kLastUnit = 270;
constexpr char kPoint = '.';
constexpr char kComma = ',';
constexpr std::size_t kChunkLen = 3;
// LeadingDigits reads at most this many digits at once.
constexpr int kMaxLeadingDigits = 18;

constexpr const char* kPlayerDamageStyle = "Prefabs/Fonts/PlayerAttack";
constexpr const char* kCriticalDamageStyle = "Prefabs/Fonts/PlayerAttack_critical";
constexpr const char* kSkillDamageStyle = "Prefabs/Fonts/PlayerAttack_skill";
constexpr const char* kSkillCriticalDamageStyle = "Prefabs/Fonts/PlayerAttack_skillCritical";
constexpr const char* kMonsterDamageStyle = "Prefabs/Fonts/MonsterAttack";

// Entry n is the unit of 1000^n: none, the ten single letters, then A..Z each followed by them.
const std::array<std::string, kLastUnit + 1>& Units() {
    // Built on the first call and shared by all later ones.
    static const auto units = [] {
        constexpr std::string_view kLetters = "KMGTPEZYRQ";
        std::array<std::string, kLastUnit + 1> table;
        for (std::size_t i = 0; i < kLetters.size(); ++i) {
            table[1 + i] = std::string(1, kLetters[i]);
        }
        for (int first = 0; first < 26; ++first) {
            for (std::size_t i = 0; i < kLetters.size(); ++i) {
                // The first pair, AK, lands at 11, right after Q at 10, and the last, ZQ, at 11 +
                // 25 * 10 + 9 = 270.
                table[11 + first * kLetters.size() + i] = std::string{static_cast<char>('A' + first), kLetters[i]};
            }
        }
        return table;
    }();
    return units;
}

// How an amount of n digits splits into an integer part, shown decimals and a unit.
struct UnitLayout {
    // Groups of three digits cut off the end, which is also the index into Units.
    int groups = 0;
    int integerLength = 0;
    // The most decimals that can appear; Compose leaves them out when they are all zeros.
    int shown = 0;
};

// For 1234567 with digit 3 and behindPoint 2, n is 7: groups is (7 - 3 + 2) / 3 = 2, one integer
// digit is left and two decimals are shown, which reads 1.23M. The + 2 rounds the division up.
UnitLayout Layout(int n, int digit, int behindPoint) {
    UnitLayout layout;
    // Drop groups of three until at most `digit` digits are left; past the last unit the
    // integer part grows instead, so 10^813 reads 1,000ZQ and not 1ZQ.
    layout.groups = std::min(n > digit ? (n - digit + 2) / 3 : 0, kLastUnit);
    layout.integerLength = n - 3 * layout.groups;
    // Decimals come out of the dropped groups, so an amount without a unit has none.
    layout.shown = std::min(3 * layout.groups, behindPoint);
    return layout;
}

// `leading` holds at least the integer part and the shown decimals of the amount's digits.
std::string Compose(std::string_view leading, const UnitLayout& layout) {
    std::string text = Define::AddChunkSeparator(leading.substr(0, layout.integerLength));
    // The digits are cut, not rounded: 1999 with one decimal reads 1.9K.
    const std::string_view decimals = leading.substr(layout.integerLength, layout.shown);
    // Only decimals that are all zeros go: 1000000 reads 1M, while 1500000 with two decimals keeps
    // its last zero as 1.50M.
    if (decimals.find_first_not_of('0') != std::string_view::npos) {
        text += kPoint;
        text += decimals;
    }
    text += Units()[layout.groups];
    return text;
}

// With a digit below 3 Layout could leave no integer part: 3 digits with digit 2 would drop (3 - 2
// + 2) / 3 = 1 group and keep 0.
void CheckUnitArguments(int digit, int behindPoint) {
    if (digit < 3 || behindPoint < 0 || behindPoint > 4) {
        throw std::invalid_argument("AddUnit needs digit >= 3 and behindPoint 0..4, got " + std::to_string(digit) +
                                    " and " + std::to_string(behindPoint));
    }
}

// Ticks count from the start of day 0, so the division drops the time of day and numbers the
// calendar days.
std::int64_t DayNumber(platform::DateTime time) { return time.ticks() / platform::TimeSpan::kTicksPerDay; }

// Sunday is 0 in this numbering, so day 0 has to come out as 1.
DayOfWeek DayOfWeekOf(platform::DateTime time) {
    // Day 0, 0001-01-01, was a Monday.
    return static_cast<DayOfWeek>((DayNumber(time) + 1) % 7);
}

// Monday to Saturday stay 1..6 with a Monday reset day, and Sunday becomes 7.
int WeekPosition(platform::DateTime time, DayOfWeek resetDay) {
    const int day = static_cast<int>(DayOfWeekOf(time));
    // Days before the reset day move to the end of the week: with a Wednesday reset, Wednesday is
    // 3 and comes first, and Tuesday becomes 9 and comes last.
    return day < static_cast<int>(resetDay) ? day + 7 : day;
}

Data::CurrencyType Currency(int value) { return static_cast<Data::CurrencyType>(value); }

}  // namespace

// The number of each pass is also that of the first currency in its list.
const std::map<Data::PassType, std::vector<Data::CurrencyType>> Define::passToCurrency{
    {static_cast<Data::PassType>(16), {Currency(16), Currency(17), Currency(18), Currency(50), Currency(51)}},
    {static_cast<Data::PassType>(19), {Currency(19), Currency(20), Currency(21), Currency(52), Currency(53)}},
    {static_cast<Data::PassType>(22), {Currency(22)}},
};

std::string Define::AddUnit(const platform::BigInteger& number, int digit, int behindPoint) {
    CheckUnitArguments(digit, behindPoint);
    if (number.Sign() < 0) {
        // The sign is put in front afterwards, so it never counts as a digit.
        return "-" + AddUnit(-number, digit, behindPoint);
    }
    const UnitLayout layout = Layout(number.DigitCount(), digit, behindPoint);
    const int needed = layout.integerLength + layout.shown;
    // Up to 18 digits fit in a 64-bit integer, so the usual amount needs only its leading digits.
    // A longer layout, such as one past the last unit, takes the full text.
    if (needed > kMaxLeadingDigits) {
        return Compose(number.ToString(), layout);
    }
    // The leading digits of a positive amount start with a non-zero digit, so none are lost.
    return Compose(std::to_string(number.LeadingDigits(needed)), layout);
}

// The length of the text serves as the digit count, so leading zeros would count as digits too.
std::string Define::AddUnit(std::string_view digits, int digit, int behindPoint) {
    CheckUnitArguments(digit, behindPoint);
    if (!digits.empty() && digits.front() == '-') {
        return "-" + AddUnit(digits.substr(1), digit, behindPoint);
    }
    // A lone minus sign ends up here as well, because the call above passes on an empty text.
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) {
        throw std::invalid_argument("AddUnit needs decimal digits, got \"" + std::string(digits) + "\"");
    }
    return Compose(digits, Layout(static_cast<int>(digits.size()), digit, behindPoint));
}

std::string Define::AddChunkSeparator(std::string_view digits) {
    if (digits.size() < kChunkLen) {
        return std::string(digits);
    }
    std::size_t first = digits.size() % kChunkLen;
    // A length divisible by three would otherwise give an empty first chunk and a leading comma.
    // 123456 starts with 123, and 1234567 with 1.
    if (first == 0) {
        first = kChunkLen;
    }
    std::string text(digits.substr(0, first));
    for (std::size_t at = first; at < digits.size(); at += kChunkLen) {
        text += kComma;
        text += digits.substr(at, kChunkLen);
    }
    return text;
}

// Counts the midnights between the two times, not spans of 24 hours: 23:59 to 00:01 is 1. The
// result is negative when now lies on an earlier day.
int Define::GetDayDiff(platform::DateTime prev, platform::DateTime now) {
    return static_cast<int>(DayNumber(now) - DayNumber(prev));
}

int Define::GetMonthDiff(platform::DateTime prev, platform::DateTime now) {
    // Numbering the months through across years makes December to the next January 12 + 1 - 12 =
    // 1. The day of the month plays no part.
    return (now.Year() * 12 + now.Month()) - (prev.Year() * 12 + prev.Month());
}

// dayDiff has to be the day count from prev to now, as GetDayDiff gives it.
bool Define::IsWeekDiff(platform::DateTime prev, platform::DateTime now, int dayDiff, DayOfWeek resetDay) {
    if (dayDiff < 0) {
        // A clock set back must not pass for a new week, or weekly resets would run again.
        return false;
    }
    // Seven days always cross a reset. Within six, the position drops only if the reset day was
    // crossed: with a Monday reset, Saturday 6 to Tuesday 2 is a new week, and Tuesday 2 to
    // Saturday 6 is not.
    return dayDiff > 6 || WeekPosition(now, resetDay) < WeekPosition(prev, resetDay);
}

platform::DateTime Define::NotKnownTime() { return platform::DateTime(1945, 8, 15, 0, 0, 0, 0, platform::DateTimeKind::Utc); }

// Only the day is compared, so the mark is still recognised with another time of day.
bool Define::IsNotKnown(platform::DateTime time) { return DayNumber(time) == DayNumber(NotKnownTime()); }

float Define::GetCanvasRatio(int screenWidth, int screenHeight) {
    constexpr float kReferenceRatio = 2.165f;
    const float ratio = static_cast<float>(screenHeight) / static_cast<float>(screenWidth);
    // At the reference shape and beyond the match would be negative or undefined: 0.
    if (ratio >= kReferenceRatio) {
        return 0;
    }
    // A 1080 x 1920 screen has the ratio 1.778, which gives 0.7473 - 0.0556 / 0.387, about 0.60.
    // Close to the reference ratio the quotient grows without limit, and the clamp holds the match
    // at 0.
    return std::clamp(0.7473f - 0.0556f / (kReferenceRatio - ratio), 0.f, 1.f);
}

engine::Color Define::GetGradeTextColor(Data::GradeType grade) {
    switch (static_cast<int>(grade)) {
        case grade::Normal: return ColorD0D2D9;
        case grade::Magic: return ColorE3CFAA;
        case grade::Rare: return Color87E590;
        case grade::Unique: return Color6CC4FF;
        case grade::Heroic: return ColorFF999C;
        case grade::Legendary: return ColorEF8DFF;
        // Mythic has no case of its own and shares this colour with unknown grades.
        default: return ColorFFE345;
    }
}

engine::Color Define::GetDungeonColor(Data::FieldType field) {
    switch (static_cast<int>(field)) {
        case field::Awakening: return Color8A00FF;
        case field::SkillGrowth:
        case field::Pet: return Color00C0FF;
        case field::WeaponGrowth: return ColorFF000E;
        case field::AccessoryGrowth: return Color00FF13;
        default: return engine::Color::White();
    }
}

// Grades below Unique have no colour of their own and get white.
engine::Color Define::SummonParticleColor(Data::GradeType grade) {
    switch (static_cast<int>(grade)) {
        case grade::Unique: return Color009AFF;
        case grade::Heroic: return ColorDC3B38;
        case grade::Legendary: return ColorBE00DE;
        case grade::Mythic: return ColorFFB700;
        default: return engine::Color::White();
    }
}

engine::Color Define::SummonFxColor(Data::GradeType grade) {
    switch (static_cast<int>(grade)) {
        case grade::Unique: return Unique;
        case grade::Heroic: return Heroic;
        case grade::Legendary: return Lenendary;
        case grade::Mythic: return Mythic;
        default: return engine::Color::White();
    }
}

float Define::DamageSize(bool isPlayerAttack) { return isPlayerAttack ? 5.f : 3.f; }

const char* Define::DamageColor(bool isPlayerAttack, AttackType attackType) {
    switch (attackType) {
        case AttackType::SkillCritical: return kSkillCriticalDamageStyle;
        case AttackType::Skill: return kSkillDamageStyle;
        case AttackType::Critical: return kCriticalDamageStyle;
        // Only a plain hit depends on who attacked; the skill and critical styles ignore
        // isPlayerAttack.
        default: return isPlayerAttack ? kPlayerDamageStyle : kMonsterDamageStyle;
    }
}

Data::CurrencyType Define::EquipmentTypeToCurrencyType(Data::EquipmentType equipmentType) {
    // The position is the number of the equipment type, so 0 gives the weapon currency and 2 the
    // skill currency. A new type needs its entry at its own number.
    static constexpr std::array kItemCurrencies{currency::Weapon, currency::Accessory, currency::Skill, currency::Pet};
    const int value = static_cast<int>(equipmentType);
    if (value < 0 || value >= static_cast<int>(kItemCurrencies.size())) {
        throw std::out_of_range("Specified argument was out of the range of valid values. (Parameter 'equipmentType')"
                                " Actual value was " + std::to_string(value) + ".");
    }
    return Currency(kItemCurrencies[value]);
}

Data::CurrencyType Define::SummonTypeToTicket(Data::SummonType summonType) {
    // Indexed by the number of the summon type. The ticket numbers jump from 58 to 62, so an
    // offset from the first ticket would not do.
    static constexpr std::array kTickets{currency::WeaponSummonTicket, currency::AccessorySummonTicket,
                                         currency::SkillSummonTicket, currency::RelicSummonTicket,
                                         currency::NecklaceSummonTicket};
    const int value = static_cast<int>(summonType);
    if (value < 0 || value >= static_cast<int>(kTickets.size())) {
        // Every named kind has a ticket, so the kind here has no name: its number stands in.
        throw std::runtime_error(std::to_string(value) + " has no defined ticket");
    }
    return Currency(kTickets[value]);
}

int Define::GetAttendDia(AttendType attendType) {
    const int value = static_cast<int>(attendType);
    // DDay has to stay the highest attendance type, as everything above it is refused.
    if (value < 0 || value > static_cast<int>(AttendType::DDay)) {
        throw std::runtime_error(Utils::EnumToString(attendType) + "은 정의되지 않은 출석 타입입니다.");
    }
    // Each type gives 5000 more than the one before: 0 gives 5000 and 1 gives 10000.
    return 5000 * (value + 1);
}

std::string Define::LanguageIndexToCode(int language) {
    // A language index is a position in the engine's list of the game's locales.
    const auto& locales = engine::Localization::AvailableLocales();
    // Index 0 gets the fallback locale, just like an index outside the list.
    if (language < 1 || language >= static_cast<int>(locales.size())) {
        return engine::Localization::kFallbackLocale;
    }
    return locales[language];
}

const engine::Material* Define::grayMaterial_ = nullptr;

// Has to run before a grey material is asked for.
void Define::Set() {
    grayMaterial_ = Managers::Manager::Resource()->Load<engine::Material>("Materials/UI_GrayScale");
}

// Until Set has run, a grey request gets null as well and draws like a normal one.
const engine::Material* Define::GetUIMaterial(bool isGray) {
    // A null material draws with the canvas's default.
    return isGray ? grayMaterial_ : nullptr;
}
