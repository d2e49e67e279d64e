/*
 * Builds one descriptor per enumeration, holding its type name and its members' names and numbers,
 * and hands it out through an overloaded DescribeEnum. The overload is picked by the argument's
 * type, so generic code that knows just a column's enum type can reach the right descriptor.
 * MakeEnumDescriptor fills it from the member list that the enumeration itself carries, so a
 * member added in Enums.h shows up here without further work. A new enumeration, though, needs its
 * own line in the list below, and EnumTypeName fails to compile for a type that has no
 * DescribeEnum overload.
 */
#pragma once

// How the design-table reader and the table tool see the shared enumerations: by type name and
// members, found through DescribeEnum beside each enumeration.

#include <string_view>

#include "core/EnumNames.h"
#include "data/Enums.h"
#include "platform/nrbf/Schema.h"

namespace Data {

// Copies the members in the order EnumMembers gives them, without sorting or filling gaps. A
// member's position in the result is therefore not its number, and a lookup by number has to
// compare values: CurrencyType has 68 and then nothing until 999.
template <Utils::NamedEnum E>
platform::nrbf::EnumDescriptor MakeEnumDescriptor(std::string_view typeName) {
    // The name is copied into a string, so the descriptor doesn't depend on how long the caller's
    // view stays valid.
    platform::nrbf::EnumDescriptor descriptor{std::string(typeName), {}};
    for (const auto& member : Utils::EnumMembers<E>()) {
        // The number is stored as a 32-bit integer whatever the enumeration's underlying type is,
        // so members must fit that range.
        descriptor.members.push_back({std::string(member.name), static_cast<std::int32_t>(member.value)});
    }
    return descriptor;
}

// The parameter has no name because its value is never read; it is there to select the overload.
// The descriptor is built on the first call and kept, and since the function is inline, every
// source file that includes this header shares the same one, so the returned reference stays good
// while the program runs. #Type gives the bare name, "CurrencyType" without "Data::", and that is
// the text messages and schemas see.
#define IDLE_DESCRIBE_ENUM_(Type)                                                                    \
    inline const platform::nrbf::EnumDescriptor& DescribeEnum(Type) {                                \
        static const platform::nrbf::EnumDescriptor descriptor = MakeEnumDescriptor<Type>(#Type);    \
        return descriptor;                                                                           \
    }

// These stand in namespace Data beside the enumerations, which is what lets an unqualified
// DescribeEnum call in a template find them through the argument's type.
IDLE_DESCRIBE_ENUM_(FieldType)
IDLE_DESCRIBE_ENUM_(StageType)
IDLE_DESCRIBE_ENUM_(StatType)
IDLE_DESCRIBE_ENUM_(StatConditionType)
IDLE_DESCRIBE_ENUM_(CurrencyType)
IDLE_DESCRIBE_ENUM_(CurrencyCategoryType)
IDLE_DESCRIBE_ENUM_(CostType)
IDLE_DESCRIBE_ENUM_(AdBuffType)
IDLE_DESCRIBE_ENUM_(PassType)
IDLE_DESCRIBE_ENUM_(PassCondition)
IDLE_DESCRIBE_ENUM_(RenewalType)
IDLE_DESCRIBE_ENUM_(ShopCategoryType)
IDLE_DESCRIBE_ENUM_(PlatformType)
IDLE_DESCRIBE_ENUM_(CostumeCategoryType)
IDLE_DESCRIBE_ENUM_(CostumePositionType)
IDLE_DESCRIBE_ENUM_(ProfileConditionType)
IDLE_DESCRIBE_ENUM_(QuestType)
IDLE_DESCRIBE_ENUM_(QuestCycleType)
IDLE_DESCRIBE_ENUM_(LockType)
IDLE_DESCRIBE_ENUM_(LockConditionType)
IDLE_DESCRIBE_ENUM_(PlayType)
IDLE_DESCRIBE_ENUM_(GradeType)
IDLE_DESCRIBE_ENUM_(FullGradeType)
IDLE_DESCRIBE_ENUM_(EquipmentType)
IDLE_DESCRIBE_ENUM_(SummonType)
IDLE_DESCRIBE_ENUM_(SummonFullType)
IDLE_DESCRIBE_ENUM_(SkillType)
IDLE_DESCRIBE_ENUM_(TargetRangeType)
IDLE_DESCRIBE_ENUM_(TargetBaseType)
IDLE_DESCRIBE_ENUM_(HitTimingType)
IDLE_DESCRIBE_ENUM_(EffectPositionType)
IDLE_DESCRIBE_ENUM_(SpeakType)
IDLE_DESCRIBE_ENUM_(ScenarioAnimationType)

#undef IDLE_DESCRIBE_ENUM_

// The enumeration's name, for messages.
template <Utils::NamedEnum E>
const std::string& EnumTypeName() {
    // E{} is the value zero, used just to pick the overload, so it works even where no member is
    // zero: PassType starts at 16. The string belongs to the kept descriptor, so returning a
    // reference to it is sound.
    return DescribeEnum(E{}).typeName;
}

}  // namespace Data
