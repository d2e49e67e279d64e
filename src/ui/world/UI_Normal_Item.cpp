/*
 * Fills a reward cell in one of two layouts, chosen from the currency's design row. Equipment and
 * costumes get the framed picture with a grade, while other currencies get a plain icon. Both
 * forms of Set end in the one taking currency, count and id, which binds the children through
 * Init, switches the layout's objects on or off and then writes text and sprites. Child lookups
 * are tested for null, so a template without one of these children still fills the rest.
 */
#include "ui/world/UI_Normal_Item.h"

#include "core/Define.h"
#include "core/ScreenDeclaration.h"
#include "core/UIManager.h"
#include "data/DbCostume.h"
#include "data/DbCurrency.h"
#include "data/DbNecklace.h"
#include "data/DbSelector.h"
#include "data/IDbEquipment.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/bigint/BigInteger.h"
#include "rules/DesignRow.h"
#include "ui/hud/notices/NoticeParts.h"

namespace UIs {
namespace {

using Data::CurrencyType;

// The grade of an item reward; necklaces have rows of their own outside the equipment lookup.
Data::GradeType ItemGrade(CurrencyType currency, std::int32_t id) {
    if (currency == CurrencyType::Necklace) return Controller::DesignRow<Data::DbNecklace>(id).Grade;
    const Data::IDbEquipment* item = Data::DbSelector::GetEquipment(currency, id);
    // A missing row stops the fill with the id in the message, since without a row there is no
    // grade to frame the cell with.
    if (!item) {
        throw Controller::MissingDesignRowException("the reward cell's item " + std::to_string(id) + " has no row");
    }
    return item->GetGrade();
}

}  // namespace

engine::ScreenDecl UI_Normal_Item::Declaration() {
    return UIBases::DeclareScreen<UI_Normal_Item>(Managers::Base::UIManager::kSubItemFolder);
}

bool UI_Normal_Item::Init() {
    if (!UI_Base::Init()) return false;
    BindAll(Bindings{});
    return true;
}

void UI_Normal_Item::Set(const Data::DbReward& reward) { Set(reward.currencyType, reward.count, reward.id); }

void UI_Normal_Item::Set(CurrencyType currency, std::int64_t count, std::int32_t id) {
    // Binding comes first because the lookups below go through the bound children; a caller can
    // therefore fill a cell it has just made.
    Init();
    const Data::DbCurrency& row = Controller::DesignRow<Data::DbCurrency>(currency);
    const bool isCostume = currency == CurrencyType::Costume;
    const bool isItem = row.IsEquipment();
    const bool framed = isItem || isCostume;
    // Each object is set to shown or hidden on every fill, so a cell that goes from a weapon to
    // gold loses its frame and grade again.
    SetShown(Objects::IMG_Grade, framed);
    SetShown(Objects::IMG_EquipmentReward, framed);
    SetShown(Objects::T_Grade, framed);
    SetShown(Objects::IMG_Reward, !framed);
    if (auto* countText = Get<engine::ui::Text>(Texts::T_ItemCount)) {
        // A costume's count is hidden with its object; the text is still written but not seen.
        countText->gameObject().SetActive(!isCostume);
        countText->text = Define::AddUnit(platform::BigInteger(count), 3, 2);
    }
    auto* picture = Get<engine::ui::Image>(Images::IMG_EquipmentReward);
    if (isItem) {
        ShowGrade(ItemGrade(currency, id));
        if (picture) picture->sprite = row.GetResource(id);
    } else if (isCostume) {
        const Data::DbCostume& costume = Controller::DesignRow<Data::DbCostume>(id);
        ShowGrade(costume.Grade);
        if (picture) picture->sprite = costume.GetResource();
    } else if (auto* icon = Get<engine::ui::Image>(Images::IMG_Reward)) {
        icon->sprite = row.GetResource(id);
    }
}

void UI_Normal_Item::ShowGrade(Data::GradeType grade) {
    if (auto* name = Get<engine::ui::Text>(Texts::T_Grade)) name->text = NoticeParts::GradeName(grade);
    if (auto* frame = Get<engine::ui::Image>(Images::IMG_Grade)) frame->sprite = NoticeParts::GradeFrame(grade);
}

void UI_Normal_Item::SetShown(Objects object, bool shown) const {
    if (engine::GameObject* go = Get<engine::GameObject>(object)) go->SetActive(shown);
}

}  // namespace UIs
