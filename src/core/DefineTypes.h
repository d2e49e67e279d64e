#pragma once

#include <cstdint>

// Kinds of the design tables that the shared helpers take. Only declared here: the core sits
// below the design tables, which define every member (data/Enums.h) with these same types.
namespace Data {

enum class CurrencyType : std::int32_t;
enum class EquipmentType : std::int32_t;
enum class FieldType : std::int32_t;
enum class GradeType : std::int32_t;
enum class PassType : std::int32_t;
enum class RenewalType : std::int32_t;
enum class StatType : std::int32_t;
enum class SummonType : std::int32_t;

class DbDropEventShop;
class DbReward;
class DbRewardBig;
class IDbShop;

}  // namespace Data
