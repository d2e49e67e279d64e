/*
 * Holds the display and cost helpers that the equipment screens share, all static and without
 * state. The setters write to one control each and skip a null one. The cost checks build on
 * NextGrowthCost, whose empty result stands for a level that cannot be bought, and compare prices
 * with the stocks in CurrencyController.
 */
#include "ui/hero/inventory/EquipmentView.h"

#include "core/Define.h"
#include "core/LocalString.h"
#include "core/Manager.h"
#include "core/ResourceManager.h"
#include "core/StringMaker.h"
#include "core/TextFormat.h"
#include "data/IDbEquipment.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/CurrencyController.h"
#include "ui/hud/notices/NoticeParts.h"
#include "userdata/IDbUserEquipment.h"

namespace UIs {

using Controller::CurrencyController;

void EquipmentView::ShowIcon(engine::ui::Image* image, const Data::IDbEquipment& meta) {
    if (image) NoticeParts::Show(*image, Managers::Manager::Resource()->Load<engine::Sprite>(meta.GetResource()));
}

void EquipmentView::ShowGradeFrame(engine::ui::Image* image, Data::GradeType grade) {
    if (image) NoticeParts::Show(*image, NoticeParts::GradeFrame(grade));
}

std::string EquipmentView::GradeName(Data::GradeType grade) { return NoticeParts::GradeName(grade); }

std::string EquipmentView::Name(const Data::IDbEquipment& meta) { return Utils::LocalString::Get(meta.GetNameId()); }

std::string EquipmentView::GrowthLevel(int growth) {
    return Utils::FormatText(Utils::LocalString::Get(kGrowthLevelText), std::to_string(growth));
}

std::string EquipmentView::AwakeningLevel(int awakening) {
    return Utils::FormatText(Utils::LocalString::Get(kAwakeningLevelText), std::to_string(awakening));
}

std::string EquipmentView::Amount(const platform::BigInteger& count) { return Define::AddUnit(count, 3, 2); }

std::string EquipmentView::StatLine(Data::StatType stat, std::int64_t base, std::int64_t perLevel, int growth,
                                    bool atCap) {
    // Growth counts from 1, so level 1 gives the plain base. With base 100, perLevel 10 and growth
    // 5 the value now is 100 + 10 x 4 = 140, and below the cap 150 is shown as the next one.
    const std::int64_t now = base + perLevel * (growth - 1);
    return atCap ? StringMaker::GetFinalString(stat, now) : StringMaker::GetIncreaseString(stat, now, now + perLevel);
}

void EquipmentView::SetText(engine::ui::Text* text, const std::string& value) {
    if (text) text->text = value;
}

void EquipmentView::SetActive(engine::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}

void EquipmentView::Grey(engine::ui::Image* image, bool grey) {
    if (image) image->material = Define::GetUIMaterial(grey);
}

std::optional<std::int64_t> EquipmentView::NextGrowthCost(const Data::IDbUserEquipment& equipment) {
    // Either cap ends the search before the cost is read, so GetGrowthStoneCount is asked only
    // when a next level can be bought.
    if (equipment.IsMaxGrowth(true) || equipment.IsMaxGrowth(false)) return std::nullopt;
    return equipment.GetGrowthStoneCount();
}

bool EquipmentView::CanPayGrowth(Data::EquipmentType type, const Data::IDbUserEquipment& equipment) {
    const std::optional<std::int64_t> cost = NextGrowthCost(equipment);
    // No cost means no next level, which counts as not payable; a stock equal to the cost is
    // enough.
    return cost && CurrencyController::I().GetEquipGrowthStoneCount(type) >= platform::BigInteger(*cost);
}

bool EquipmentView::CanPayAwakening(const Data::IDbUserEquipment& equipment) {
    // The highest awakening is ruled out first, so the costs of a next one are not read when there
    // is none.
    return !equipment.IsMaxAwakening() &&
           AwakeningStones() >= platform::BigInteger(equipment.GetAwakeningStoneCount()) &&
           equipment.GetCount() >= equipment.GetAwakeningEquipCount();
}

platform::BigInteger EquipmentView::AwakeningStones() {
    return CurrencyController::I().GetStoneModel(Data::CurrencyType::AwakeningStone).Value();
}

}  // namespace UIs
