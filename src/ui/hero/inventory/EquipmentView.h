#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "data/Enums.h"
#include "platform/bigint/BigInteger.h"

namespace Data {
class IDbEquipment;
class IDbUserEquipment;
}  // namespace Data
namespace engine {
class GameObject;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace UIs {

// How the equipment screens show an item and its costs. Every setter takes a control that may be
// missing from a template and then does nothing.
class EquipmentView {
public:
    EquipmentView() = delete;

    static constexpr int kGrowthLevelText = 210041;
    static constexpr int kAwakeningLevelText = 210081;

    // The item's picture from the "UI" atlas.
    static void ShowIcon(engine::ui::Image* image, const Data::IDbEquipment& meta);
    // The grade frame named after the grade.
    static void ShowGradeFrame(engine::ui::Image* image, Data::GradeType grade);
    static std::string GradeName(Data::GradeType grade);
    static std::string Name(const Data::IDbEquipment& meta);
    static std::string GrowthLevel(int growth);
    static std::string AwakeningLevel(int awakening);
    // A count of copies or stones: three digits and two decimals at most.
    static std::string Amount(const platform::BigInteger& count);

    // An effect at a growth level: base + perLevel x (growth - 1); below the cap followed by the
    // next level's value in colour.
    static std::string StatLine(Data::StatType stat, std::int64_t base, std::int64_t perLevel, int growth, bool atCap);

    static void SetText(engine::ui::Text* text, const std::string& value);
    static void SetActive(engine::GameObject* go, bool active);
    // The grey look; it refuses nothing by itself.
    static void Grey(engine::ui::Image* image, bool grey);

    // The stones the next growth level costs; none at the cap of the current awakening or at
    // the highest level, where the cost table has no row.
    static std::optional<std::int64_t> NextGrowthCost(const Data::IDbUserEquipment& equipment);
    // The kind's growth stones cover the next growth level.
    static bool CanPayGrowth(Data::EquipmentType type, const Data::IDbUserEquipment& equipment);
    // Not at the highest awakening, and the awakening stones and the copies cover the next one.
    static bool CanPayAwakening(const Data::IDbUserEquipment& equipment);
    static platform::BigInteger AwakeningStones();
};

}  // namespace UIs
