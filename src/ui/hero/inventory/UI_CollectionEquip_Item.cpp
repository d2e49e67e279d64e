/*
 * Shows one required item inside a collection row. Set stores the item, loads its frame and icon,
 * and shows the required awakening as stars; it then calls SetCondition, which compares the
 * player's own item with that requirement. The row can call SetCondition alone later to renew the
 * cover without loading the sprites again.
 */
#include "ui/hero/inventory/UI_CollectionEquip_Item.h"

#include "core/EnumNames.h"
#include "core/Manager.h"
#include "core/ResourceManager.h"
#include "core/ScreenDeclaration.h"
#include "core/UIManager.h"
#include "data/DbSelector.h"
#include "data/IDbEquipment.h"
#include "engine/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "ui/hud/widgets/UI_Star.h"
#include "userdata/IDbUserEquipment.h"

namespace UIs {

engine::ScreenDecl UI_CollectionEquip_Item::Declaration() {
    engine::ScreenDecl decl =
        UIBases::DeclareScreen<UI_CollectionEquip_Item>(Managers::Base::UIManager::kSubItemFolder);
    decl.children = {engine::Child<engine::GameObject>(kStars)};
    return decl;
}

bool UI_CollectionEquip_Item::Init() {
    if (!UI_Base::Init()) return false;
    BindAll(Bindings{});
    if (engine::GameObject* stars = gameObject().FindChild(kStars)) {
        starUI_ = engine::Handle<UI_Star>(stars->GetOrAddComponent<UI_Star>());
    }
    return true;
}

void UI_CollectionEquip_Item::Set(const Data::IDbEquipment& item, std::int32_t condition) {
    // Only the pointer is kept and SetCondition reads it later, so the item has to outlive this
    // cell's use of it.
    equipment_ = &item;
    // The controls must be bound before the Get calls below, and the row may fill a cell that has
    // not been initialised yet.
    Init();
    Managers::Base::ResourceManager& resources = *Managers::Manager::Resource();
    if (auto* grade = Get<engine::ui::Image>(Images::IMG_Grade)) {
        grade->sprite = resources.Load<engine::Sprite>(Utils::EnumToString(item.GetGrade()));
    }
    if (auto* icon = Get<engine::ui::Image>(Images::IMG_Equipment)) {
        icon->sprite = resources.Load<engine::Sprite>(item.GetResource());
    }
    if (starUI_) starUI_->Set(condition);
    SetCondition(condition);
}

void UI_CollectionEquip_Item::SetCondition(std::int32_t condition) {
    if (!equipment_) return;
    const Data::IDbUserEquipment* owned =
        Data::DbSelector::GetUserEquipment(equipment_->GetEquipmentType(), equipment_->GetId());
    if (engine::GameObject* cover = Get<engine::GameObject>(GameObjects::Disabled)) {
        // With a condition of 3, an owned item at awakening 2 stays covered and one at 3 is
        // uncovered. An item the player does not own is covered whatever the condition.
        cover->SetActive(!owned || owned->GetAwakening() < condition);
    }
}

}  // namespace UIs
