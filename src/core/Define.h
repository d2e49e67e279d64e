#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/DefineTypes.h"
#include "core/EnumNames.h"
#include "engine/Math.h"
#include "engine/render/Material.h"
#include "platform/bigint/BigInteger.h"
#include "platform/time/DateTime.h"
#include "platform/time/TimeSpan.h"

// Weekdays numbered as the calendar helpers count them, Sunday first.
enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// Constants and small conversions shared by every part of the game. Never instantiated.
class Define {
public:
    Define() = delete;

#define IDLE_MEMBERS_(X) X(Normal, 0) X(Critical, 1) X(Skill, 2) X(SkillCritical, 3)
    IDLE_MEMBER_ENUM(AttackType, IDLE_MEMBERS_)
#undef IDLE_MEMBERS_

#define IDLE_MEMBERS_(X) X(Weekday, 0) X(Weekend, 1) X(DDay, 2)
    IDLE_MEMBER_ENUM(AttendType, IDLE_MEMBERS_)
#undef IDLE_MEMBERS_

    // Local scales that face a sprite left or right.
    static constexpr engine::Vector3 LookLeft{-1, 1, 1};
    static constexpr engine::Vector3 LookRight{1, 1, 1};
    static constexpr engine::Vector2 Zero2{0, 0};
    static constexpr engine::Vector2 PivotLeftHigh2{0.2f, 0.6f};
    static constexpr engine::Vector2 PivotMiddle2{0.5f, 0.5f};
    static constexpr engine::Vector3 Zero3{0, 0, 0};
    // Reference resolution of every UI canvas.
    static constexpr engine::Vector3 Resolution{1000, 2165, 0};
    static constexpr engine::Vector3 Shrink{0.9f, 0.9f, 1};
    // Local scale of every pooled row.
    static constexpr engine::Vector3 One{1, 1, 1};
    static constexpr engine::Vector3 Ten{10, 10, 1};
    static constexpr engine::Vector3 OnePointFive{1.5f, 1.5f, 1};
    static constexpr engine::Vector3 HitParticlePositionDiff{0, 0.4f, 0};
    static constexpr engine::Vector3 SlightDown{0, -1, 0};
    static constexpr engine::Vector3 Rotate90{0, 0, 90};
    static constexpr engine::Vector3 RotateNegative90{0, 0, -90};
    static constexpr engine::Vector3 PointTwo{0.2f, 0.2f, 0.2f};

    // The hexadecimal in a name is the designers' label; the channels are their chosen decimals.
    static constexpr engine::Color AttackedColor{0.9f, 0.9f, 0.9f, 1};
    static constexpr engine::Color BlackClear{0, 0, 0, 0};
    static constexpr engine::Color Color878787{0.53f, 0.53f, 0.53f, 1};
    static constexpr engine::Color ColorCFCFCF{0.81f, 0.81f, 0.81f, 1};
    static constexpr engine::Color ColorFF454A{1, 0.27f, 0.29f, 1};
    static constexpr engine::Color Color49FFE9{0.29f, 1, 0.91f, 1};
    static constexpr engine::Color Color009AFF{0, 0.6f, 1, 1};
    static constexpr engine::Color ColorDC3B38{0.86f, 0.23f, 0.22f, 1};
    static constexpr engine::Color ColorBE00DE{0.75f, 0, 0.87f, 1};
    static constexpr engine::Color ColorFFB700{1, 0.72f, 0, 1};
    static constexpr engine::Color ColorFFE400{1, 0.89f, 0, 1};
    static constexpr engine::Color Color808080{0.5f, 0.5f, 0.5f, 1};
    static constexpr engine::Color ColorFFF8AA{1, 0.97f, 0.67f, 1};
    static constexpr engine::Color ColorE4E4F1{0.89f, 0.89f, 0.95f, 1};
    static constexpr engine::Color Color5D6682{0.36f, 0.4f, 0.51f, 1};
    static constexpr engine::Color ColorF5C959{0.96f, 0.79f, 0.35f, 1};
    static constexpr engine::Color ColorFFED8D{1, 0.93f, 0.55f, 1};
    static constexpr engine::Color Color5E5E5E{0.37f, 0.37f, 0.37f, 1};
    static constexpr engine::Color Color3D4365{0.24f, 0.26f, 0.4f, 1};
    static constexpr engine::Color ColorA5AECF{0.65f, 0.68f, 0.81f, 1};
    static constexpr engine::Color ColorFF4F40{1, 0.31f, 0.25f, 1};
    static constexpr engine::Color ColorD0D7F1{0.82f, 0.84f, 0.95f, 0.7f};
    static constexpr engine::Color Color8A00FF{0.54f, 0, 1, 1};
    static constexpr engine::Color Color00C0FF{0, 0.75f, 1, 1};
    static constexpr engine::Color ColorFF000E{1, 0, 0.05f, 1};
    static constexpr engine::Color Color00FF13{0, 1, 0.07f, 1};
    static constexpr engine::Color Color2B3143{0.17f, 0.19f, 0.26f, 1};
    static constexpr engine::Color ColorTransparent{1, 1, 1, 0};
    static constexpr engine::Color Color88E9FF{0.53f, 0.91f, 1, 1};
    static constexpr engine::Color ColorF7D25E{0.97f, 0.82f, 0.37f, 1};
    static constexpr engine::Color ColorE76A6A{0.91f, 0.42f, 0.42f, 1};
    static constexpr engine::Color Color58CFE0{0.35f, 0.81f, 0.88f, 1};
    static constexpr engine::Color Color2492A4{0.14f, 0.57f, 0.64f, 1};
    static constexpr engine::Color ColorB4B4B4{0.71f, 0.71f, 0.71f, 1};
    static constexpr engine::Color ColorD0D2D9{0.82f, 0.82f, 0.85f, 1};
    static constexpr engine::Color ColorE3CFAA{0.89f, 0.81f, 0.67f, 1};
    static constexpr engine::Color Color87E590{0.53f, 0.9f, 0.56f, 1};
    static constexpr engine::Color Color6CC4FF{0.42f, 0.77f, 1, 1};
    static constexpr engine::Color ColorFF999C{1, 0.6f, 0.61f, 1};
    static constexpr engine::Color ColorEF8DFF{0.94f, 0.55f, 1, 1};
    static constexpr engine::Color ColorFFE345{1, 0.89f, 0.27f, 1};
    static constexpr engine::Color ColorA1A1A1{0.63f, 0.63f, 0.63f, 1};
    static constexpr engine::Color Color7D7D7D{0.49f, 0.49f, 0.49f, 1};
    static constexpr engine::Color ColorFFC34F{1, 0.76f, 0.31f, 1};
    static constexpr engine::Color Color3E382B{0.243f, 0.219f, 0.168f, 1};
    // Grade glows, above 1 on purpose: they are drawn as high-intensity colours.
    static constexpr engine::Color Unique{0, 34.78f, 65.22f, 1};
    static constexpr engine::Color Heroic{1, 0, 0, 1};
    static constexpr engine::Color Lenendary{31.11f, 0, 64.89f, 1};
    static constexpr engine::Color Mythic{68.55f, 31.45f, 0, 1};

    // Tags of timed routines.
    static constexpr const char* KillWhenGameStop = "killWhenGameStop";
    static constexpr const char* KillWhenGetMail = "killWhenGetMail";
    static constexpr const char* KillWhenPlayerDieTag = "killWhenDiePlayer";
    static constexpr const char* KillSaveTag = "killWhenSave";
    static constexpr const char* KillPowerSavingTimer = "killWhenMove";

    // Sprite names.
    static constexpr const char* StarIcon = "Icon_AwakeningGrade";
    static constexpr const char* LockIcon = "Icon_Lock_128x128";
    static constexpr const char* EmptySprite = "none";
    static constexpr const char* NoneEquipSprite = "None";

    static constexpr platform::TimeSpan ASecond{0, 0, 0, 1};
    static constexpr int AdRemovalID = 7011;
    static constexpr int AdRemovalWarningTextID = 700000;
    static constexpr const char* chatSplit = ">:<]";

    // The currency of each tier of a pass, in tier order; the season pass has none.
    static const std::map<Data::PassType, std::vector<Data::CurrencyType>> passToCurrency;

    // A short text of a large amount: at most `digit` leading digits (more only past the last
    // unit), then up to `behindPoint` truncated decimals unless they are all zero, then the
    // unit of 1000 to the power of the dropped groups ("1.23M"). Needs digit >= 3 and
    // behindPoint 0..4 (std::invalid_argument otherwise). A negative amount shows '-' and its
    // magnitude. Reads only the leading digits, so it costs far less than the full decimal text.
    static std::string AddUnit(const platform::BigInteger& number, int digit, int behindPoint);
    // The same from the plain decimal text of the amount, as BigInteger::ToString writes it.
    static std::string AddUnit(std::string_view digits, int digit, int behindPoint);
    // ',' between groups of three digits counted from the right: "1234567" -> "1,234,567".
    static std::string AddChunkSeparator(std::string_view digits);

    // Calendar days from prev's date to now's date, negative when now's date is earlier; the
    // time of day never counts. Callers pass server times, so days change at 00:00 UTC.
    static int GetDayDiff(platform::DateTime prev, platform::DateTime now);
    // Calendar months from prev's month to now's month.
    static int GetMonthDiff(platform::DateTime prev, platform::DateTime now);
    // Whether a week that starts on resetDay has begun since prev; dayDiff is GetDayDiff(prev, now).
    // A clock that went back (dayDiff < 0) never starts a week.
    static bool IsWeekDiff(platform::DateTime prev, platform::DateTime now, int dayDiff, DayOfWeek resetDay);

    // The server time before it is known: 1945-08-15 00:00 UTC.
    static platform::DateTime NotKnownTime();
    // Whether the time falls on the not-yet-known date.
    static bool IsNotKnown(platform::DateTime time);

    // The canvas scaler's width-or-height match (0..1) for a screen of this shape.
    static float GetCanvasRatio(int screenWidth, int screenHeight);

    static engine::Color GetGradeTextColor(Data::GradeType grade);
    static engine::Color GetDungeonColor(Data::FieldType field);
    static engine::Color SummonParticleColor(Data::GradeType grade);
    static engine::Color SummonFxColor(Data::GradeType grade);

    // Size and style of a floating damage number; the style is the path of its text gradient.
    static float DamageSize(bool isPlayerAttack);
    static const char* DamageColor(bool isPlayerAttack, AttackType attackType);

    // Throws std::out_of_range for a kind outside Weapon..Pet.
    static Data::CurrencyType EquipmentTypeToCurrencyType(Data::EquipmentType equipmentType);
    // Throws std::runtime_error for a kind outside Weapon..Necklace.
    static Data::CurrencyType SummonTypeToTicket(Data::SummonType summonType);
    // Throws std::runtime_error for a kind outside Weekday..DDay.
    static int GetAttendDia(AttendType attendType);
    // Locale code of a language index; English for any index without one.
    static std::string LanguageIndexToCode(int language);

    // Loads the grey UI material through the resource manager; the hub calls it as it starts.
    static void Set();
    // The grey material when isGray, else the canvas's default one.
    static const engine::Material* GetUIMaterial(bool isGray);

    // These three live with the design tables, whose errors and reward types they use.
    // The in-game shop row selling a preset or shelf slot; other kinds raise NotDefinedCurrencyException.
    static int GetShopId(Data::CurrencyType currency);
    // The growth stone of Weapon..Pet; other kinds raise NotDefinedEquipmentException.
    static Data::CurrencyType EquipmentToGrowthStone(Data::EquipmentType equipment);
    // The same rewards with big-integer counts, in order.
    static std::vector<Data::DbRewardBig> SmallToBigReward(const std::vector<Data::DbReward>& rewards);

private:
    static const engine::Material* grayMaterial_;
};
