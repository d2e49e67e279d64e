/*
 * Draws one equipment cell as either a filled or an empty one. The two overloads that take an id
 * look the item up, one through the player's owned items and the other through the item table, and
 * pass its table data to the last overload; a failed lookup ends in SetNull. SetNull and that last
 * overload write the same parts, so a reused cell keeps nothing of its former item.
 */
#include "ui/world/ranking/UI_PlayerInfoEquip_Item.h"

#include "core/Define.h"
#include "core/Manager.h"
#include "core/ResourceManager.h"
#include "core/ScreenDeclaration.h"
#include "core/UIManager.h"
#include "data/DbSelector.h"
#include "data/IDbEquipment.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/hero/inventory/EquipmentView.h"
#include "ui/hud/notices/NoticeParts.h"
#include "ui/hud/widgets/UI_Star.h"
#include "userdata/IDbUserEquipment.h"

namespace UIs {

engine::ScreenDecl UI_PlayerInfoEquip_Item::Declaration() {
    engine::ScreenDecl decl = UIBases::DeclareScreen<UI_PlayerInfoEquip_Item>(Managers::Base::UIManager::kSubItemFolder);
    decl.children = {engine::Child<engine::GameObject>(kStars)};
    return decl;
}

bool UI_PlayerInfoEquip_Item::Init() {
    if (!UI_Base::Init()) return false;
    BindAll(Bindings{});
    // The stars component is added if the child lacks it. Without the child the handle stays
    // empty, which is why it is checked at each use.
    if (engine::GameObject* stars = Get<engine::GameObject>(kStars)) {
        starUI_ = engine::Handle<UI_Star>(stars->GetOrAddComponent<UI_Star>());
    }
    return true;
}

void UI_PlayerInfoEquip_Item::SetNull() {
    Init();
    auto* resources = Managers::Manager::Resource();
    if (auto* item = Get<engine::ui::Image>(Images::IMG_Equipment)) {
        NoticeParts::Show(*item, resources->Load<engine::Sprite>(Define::EmptySprite));
    }
    if (auto* frame = Get<engine::ui::Image>(Images::IMG_Grade)) {
        NoticeParts::Show(*frame, resources->Load<engine::Sprite>(Define::NoneEquipSprite));
    }
    EquipmentView::SetText(Get<engine::ui::Text>(Texts::T_Level), {});
    EquipmentView::SetText(Get<engine::ui::Text>(Texts::T_Grade), {});
    if (UI_Star* stars = starUI_.Get()) stars->Set(0);
}

void UI_PlayerInfoEquip_Item::SetInfo(Data::EquipmentType type, std::int32_t id) {
    const Data::IDbUserEquipment* owned = Data::DbSelector::GetUserEquipment(type, id);
    const Data::IDbEquipment* meta = owned ? owned->GetMeta() : nullptr;
    // An item the player does not own has no row and so no table data; it ends as an empty cell.
    // Past this line the owned row is known to exist, since the table data came from it.
    if (!meta) return SetNull();
    SetInfo(*meta, owned->GetGrowth(), owned->GetAwakening());
}

void UI_PlayerInfoEquip_Item::SetInfo(Data::EquipmentType type, std::int32_t id, std::int32_t level,
                                      std::int32_t awaken) {
    // The player's own items are not asked here, as another player's item need not be among them;
    // level and stars come from the caller.
    const Data::IDbEquipment* meta = Data::DbSelector::GetEquipment(type, id);
    if (!meta) return SetNull();
    SetInfo(*meta, level, awaken);
}

void UI_PlayerInfoEquip_Item::SetInfo(const Data::IDbEquipment& equipment, std::int32_t level, std::int32_t awaken) {
    // A cell may be filled before it has started, so the children are bound here at the latest.
    Init();
    EquipmentView::ShowIcon(Get<engine::ui::Image>(Images::IMG_Equipment), equipment);
    EquipmentView::ShowGradeFrame(Get<engine::ui::Image>(Images::IMG_Grade), equipment.GetGrade());
    EquipmentView::SetText(Get<engine::ui::Text>(Texts::T_Level), EquipmentView::GrowthLevel(level));
    EquipmentView::SetText(Get<engine::ui::Text>(Texts::T_Grade), EquipmentView::GradeName(equipment.GetGrade()));
    if (UI_Star* stars = starUI_.Get()) stars->Set(awaken);
}

}  // namespace UIs
