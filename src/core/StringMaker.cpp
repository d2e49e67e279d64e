/*
 * Turns times, stats, buy limits, reset hours and summon kinds into localised display text. The
 * common path is to choose a text id, load its format with Text, turn the numbers into strings and
 * let FormatText put them into the placeholders. Stat texts first ask the StatFormats seam for the
 * format's id and factor, and limit texts ask the BuyCounts seam how many purchases are left, so
 * both sources must be in place before such texts are built.
 */
#include "core/StringMaker.h"

#include <cstdio>
#include <ctime>
#include <stdexcept>
#include <utility>
#include <vector>

#include "core/TextFormat.h"
#include "engine/localization/LocalizedString.h"
#include "engine/localization/NumberFormat.h"
#include "platform/time/TimeText.h"

namespace {

namespace text {
constexpr int Days = 210137, Hours = 210138, Minutes = 210139;
constexpr int NoCostumeOption = 216064;
constexpr int DailyLimit = 210287, WeeklyLimit = 210360, MonthlyLimit = 210288, OtherLimit = 210111;
constexpr int WeaponSummon = 210094, AccessorySummon = 210095, SkillSummon = 210096, RelicSummon = 210384,
              NecklaceSummon = 210395;
}  // namespace text

// Values of the design tables' kinds that the texts tell apart.
namespace stat {
constexpr int Attack = 0, Hp = 1, SpecificSkillAttackBonus = 14;
}
namespace renewal {
constexpr int Infinite = 0, Daily = 2, Weekly = 3, Monthly = 4;
}
namespace summon {
constexpr int Weapon = 0, Accessory = 1, Skill = 2, Relic = 3;
}
namespace currency {
constexpr int Weapon = 12, Accessory = 13;
}

constexpr const char* kIncreaseColor = "<color=#FFD53B> > ";
// Ends in the opening brace that ColorLastPlaceholder removes when it splits the format.
constexpr const char* kAwakeningColor = "<color=#F8EF66>{";
constexpr const char* kColorEnd = "</color>";

Utils::Seam<const IStatFormats> g_statFormats("StringMaker::StatFormats");
Utils::Seam<const IBuyCounts> g_buyCounts("StringMaker::BuyCounts");

std::string Text(int id) { return engine::LocalizedString("Strings", id).GetLocalizedString(); }

std::string TextWith(int id, std::int64_t number) { return Utils::FormatText(Text(id), std::to_string(number)); }

StatFormat FormatOf(Data::StatType type) { return g_statFormats.Call(&IStatFormats::GetStatFormat, type); }

// Attack and Hp are plain amounts, never scaled.
bool IsPlainStat(Data::StatType type) {
    const int value = static_cast<int>(type);
    return value == stat::Attack || value == stat::Hp;
}

float Shown(const StatFormat& format, float value) { return format.showMultiply * value; }

// "N0" for whole-number stats, "N1" for the scaled ones.
std::string ShownText(const StatFormat& format, float value) {
    // A factor above 0.9 counts as whole. With a factor of 0.1, a stored 125 is shown as 12.5;
    // with a factor of 1 it stays 125.
    return engine::FormatNumber(Shown(format, value), format.showMultiply > 0.9f ? 0 : 1);
}

// A float in its default text form: up to seven significant digits, exponent beyond them.
std::string FloatText(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7G", static_cast<double>(value));
    std::string text = buffer;
    // Puts in the selected locale's separator, so 12.5 becomes 12,5 where a comma is used.
    for (char& c : text) {
        if (c == '.') c = engine::NumberFormat::Current().decimalSeparator;
    }
    return text;
}

std::string TwoDigits(int value) {
    std::string text = value < 0 ? "-" : "";
    // Widened before the sign is dropped, because negating the smallest int would overflow.
    const std::int64_t wide = value;
    platform::timetext::AppendPadded(text, static_cast<std::uint64_t>(wide < 0 ? -wide : wide), 2);
    return text;
}

// Colours the last placeholder of the format and everything after it.
std::string ColorLastPlaceholder(const std::string& format) {
    // Splitting at each opening brace gives one part more than there are placeholders. "{0} +{1}%"
    // becomes "", "0} +" and "1}%", and is rejoined as "{0} +<color=#F8EF66>{1}%</color>". A
    // format with no placeholder, or with more than two, comes back unchanged.
    std::vector<std::string> parts{""};
    for (const char c : format) {
        if (c == '{') {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    if (parts.size() == 3) return parts[0] + "{" + parts[1] + kAwakeningColor + parts[2] + kColorEnd;
    if (parts.size() == 2) return parts[0] + kAwakeningColor + parts[1] + kColorEnd;
    return format;
}

std::string AwakeningText(const std::string& format, Data::StatType type, float value, std::string_view value2) {
    if (IsPlainStat(type)) return Utils::FormatText(format, FloatText(value));
    // Here the skill's name fills {0} and the number {1}. The number is shown as given, without
    // the stat's factor.
    if (static_cast<int>(type) == stat::SpecificSkillAttackBonus) return Utils::FormatText(format, value2, FloatText(value));
    return Utils::FormatText(format, ShownText(FormatOf(type), value));
}

// The local hour of 00:00 UTC, when the daily resets happen: the device's UTC offset in whole
// hours, rounded down, within 0..23.
int LocalResetHour() {
    // localtime_r need not read the time zone settings by itself, so they are loaded first.
    tzset();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const long offset = local.tm_gmtoff;
    long hours = offset / 3600;
    // Division truncates towards zero, so a negative offset with a part hour needs one more step
    // down. At UTC-3:30 the offset is -12600: the quotient -3 becomes -4, and the wrap below makes
    // it 20, the hour of 20:30 local time.
    if (offset % 3600 < 0) --hours;
    return static_cast<int>((hours % 24 + 24) % 24);
}

}  // namespace

Utils::Seam<const IStatFormats>& StringMaker::StatFormats() { return g_statFormats; }
Utils::Seam<const IBuyCounts>& StringMaker::BuyCounts() { return g_buyCounts; }

std::string StringMaker::SecondsToTimeFull(int time) {
    // For example, 3725 gives "01:02:05" and 90000 gives "25:00:00".
    return TwoDigits(time / 3600) + ":" + TwoDigits(time % 3600 / 60) + ":" + TwoDigits(time % 60);
}

std::string StringMaker::GetTimeString(platform::TimeSpan time) {
    std::string result;
    if (time.Days() > 0) result += TextWith(text::Days, time.Days());
    if (time.Hours() > 0) result += TextWith(text::Hours, time.Hours());
    // Minutes are dropped once there is a full day, so 1 day and 30 minutes reads as one day.
    if (time.Days() == 0 && time.Minutes() > 0) result += TextWith(text::Minutes, time.Minutes());
    if (time.Days() == 0 && time.Hours() == 0 && time.Minutes() == 0) result = TextWith(text::Minutes, 1);
    return result;
}

// Shows a single unit, rounded down: 5400 seconds reads as one hour, and zero reads as one minute.
std::string StringMaker::GetTimeString(int time) {
    if (time >= 3600) return TextWith(text::Hours, time / 3600);
    if (time % 3600 >= 60) return TextWith(text::Minutes, time % 3600 / 60);
    return TextWith(text::Minutes, 1);
}

std::string StringMaker::GetDayTimeString(platform::TimeSpan time) {
    if (time.Days() > 0) return TextWith(text::Days, time.Days());
    if (time.Hours() > 0) return TextWith(text::Hours, time.Hours());
    // Zero and negative durations read as zero hours.
    return TextWith(text::Hours, time > platform::TimeSpan() ? 1 : 0);
}

std::string StringMaker::GetFinalString(Data::StatType type, std::int64_t value) {
    const StatFormat format = FormatOf(type);
    const std::string formatText = Text(format.nameId);
    if (IsPlainStat(type)) return Utils::FormatText(formatText, std::to_string(value));
    // A scaled value that ends in 0 has no tenths to show.
    const int decimals = format.showMultiply > 0.9f || value % 10 == 0 ? 0 : 1;
    // With a factor of 0.1, a stored 120 is shown as 12 and 125 as 12.5.
    return Utils::FormatText(formatText, engine::FormatNumber(Shown(format, static_cast<float>(value)), decimals));
}

std::string StringMaker::GetFinalStringWithColor(Data::StatType type, std::int64_t value, std::string_view color) {
    const StatFormat format = FormatOf(type);
    const std::string formatText = Text(format.nameId);
    const std::string open = "<color=#" + std::string(color) + ">";
    if (IsPlainStat(type)) return Utils::FormatText(formatText, open + std::to_string(value) + kColorEnd);
    // The percent sign goes inside the colour, so the code replaces "{0}%" as a whole instead of
    // filling {0}. ShownText keeps a zero tenth, unlike GetFinalString: with a factor of 0.1, a
    // stored 120 gives 12.0%.
    const std::string colored = open + ShownText(format, static_cast<float>(value)) + "%" + kColorEnd;
    constexpr std::string_view kPercentPlaceholder = "{0}%";
    const std::size_t at = formatText.find(kPercentPlaceholder);
    // A format without that exact run keeps its text and gets the coloured value at its end.
    if (at == std::string::npos) return formatText + colored;
    return formatText.substr(0, at) + colored + formatText.substr(at + kPercentPlaceholder.size());
}

std::string StringMaker::GetIncreaseString(Data::StatType type, std::int64_t value1, std::int64_t value2) {
    const StatFormat format = FormatOf(type);
    const std::string formatText = Text(format.nameId);
    if (IsPlainStat(type)) {
        // The second value follows the finished text instead of filling a placeholder. With the
        // format "Attack {0}", 100 and 120 give "Attack 100<color=#FFD53B> > 120</color>".
        return Utils::FormatText(formatText, std::to_string(value1)) + kIncreaseColor + std::to_string(value2) + kColorEnd;
    }
    return Utils::FormatText(formatText, ShownText(format, static_cast<float>(value1))) + kIncreaseColor +
           ShownText(format, static_cast<float>(value2)) + kColorEnd;
}

std::string StringMaker::GetAwakeningString(Data::StatType type, float value, std::string_view value2) {
    return AwakeningText(Text(FormatOf(type).nameId), type, value, value2);
}

std::string StringMaker::GetAwakeningStringWithColor(Data::StatType type, float value, std::string_view value2) {
    // The colour has to go in before the values do, since filling the format removes the braces
    // that mark the placeholders.
    return AwakeningText(ColorLastPlaceholder(Text(FormatOf(type).nameId)), type, value, value2);
}

int StringMaker::CanBuyCount(const Data::IDbShop& shop) {
    // The lambda lets the argument pick the overload, which a bare pointer to the member would
    // leave open.
    return g_buyCounts.Call([&shop](const IBuyCounts& counts) { return counts.CanBuyCount(shop); });
}

int StringMaker::CanBuyCount(const Data::DbDropEventShop& shop) {
    return g_buyCounts.Call([&shop](const IBuyCounts& counts) { return counts.CanBuyCount(shop); });
}

std::string StringMaker::BuyLimitText(Data::RenewalType renewal, int buyLimit, const std::function<int()>& canBuyCount) {
    const int kind = static_cast<int>(renewal);
    // Either sign is enough for a row without a limit: the renewal kind or a limit of -1.
    if (kind == renewal::Infinite || buyLimit == -1) return "";
    const int id = kind == renewal::Daily     ? text::DailyLimit
                   : kind == renewal::Weekly  ? text::WeeklyLimit
                   : kind == renewal::Monthly ? text::MonthlyLimit
                                              : text::OtherLimit;
    // {0} is what is left and {1} the limit, so 3 and 5 for a row with three of five purchases
    // left.
    return Utils::FormatText(Text(id), std::to_string(canBuyCount()), std::to_string(buyLimit));
}

std::string StringMaker::GetResetTime(int stringId) {
    return Utils::FormatText(Text(stringId), std::to_string(LocalResetHour()));
}

std::string StringMaker::GetResetTime(int stringId, std::string_view text1, std::string_view text2) {
    return Utils::FormatText(Text(stringId), std::to_string(LocalResetHour()), text1, text2);
}

std::string StringMaker::GetSummonName(Data::SummonType summon) {
    switch (static_cast<int>(summon)) {
        case summon::Weapon: return Text(text::WeaponSummon);
        case summon::Accessory: return Text(text::AccessorySummon);
        case summon::Skill: return Text(text::SkillSummon);
        case summon::Relic: return Text(text::RelicSummon);
        // Any kind not listed above reads as the necklace summon.
        default: return Text(text::NecklaceSummon);
    }
}

std::string StringMaker::GetSummonName(Data::CurrencyType currency) {
    switch (static_cast<int>(currency)) {
        case currency::Weapon: return Text(text::WeaponSummon);
        case currency::Accessory: return Text(text::AccessorySummon);
        // Any currency other than the two above reads as the skill summon.
        default: return Text(text::SkillSummon);
    }
}

// Gives the header's template access to a text id that is local to this source file.
std::string StringMaker::NoCostumeOptionText() { return Text(text::NoCostumeOption); }
