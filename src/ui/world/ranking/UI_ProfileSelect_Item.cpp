/*
 * Shows one profile picture and equips it on a click. Set stores the profile, connects the click
 * and the change of the equipped profile, and draws the first state; later redraws come from that
 * change and from OnEnable. SetLock has to run before SetEquip, because both write the tint and
 * only SetEquip takes both states into account.
 */
#include "ui/world/ranking/UI_ProfileSelect_Item.h"

#include "core/Define.h"
#include "core/Extension.h"
#include "core/LocalString.h"
#include "core/Manager.h"
#include "core/ResourceManager.h"
#include "core/ScreenDeclaration.h"
#include "core/TextFormat.h"
#include "core/UIManager.h"
#include "data/DbCostume.h"
#include "data/DbProfile.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "rules/EquipController.h"
#include "ui/hud/notices/UI_Toast.h"
#include "userdata/DbUserEquip.h"

namespace UIs {

using Controller::EquipController;

engine::ScreenDecl UI_ProfileSelect_Item::Declaration() {
    return UIBases::DeclareScreen<UI_ProfileSelect_Item>(Managers::Base::UIManager::kSubItemFolder);
}

bool UI_ProfileSelect_Item::Init() {
    if (!UI_Base::Init()) return false;
    BindAll(Bindings{});
    return true;
}

// A cell coming back into view checks whether its costume was bought meanwhile.
void UI_ProfileSelect_Item::OnEnable() {
    UI_Base::OnEnable();
    if (profile_) {
        SetLock();
        SetEquip();
    }
}

void UI_ProfileSelect_Item::Set(const Data::DbProfile& profile) {
    Init();
    // Only the address is kept, so the table row has to outlive the cell.
    profile_ = &profile;
    if (auto* picture = Get<engine::ui::Image>(Images::UI_ProfileSelect_Item)) {
        picture->sprite = Managers::Manager::Resource()->Load<engine::Sprite>(profile.Resource);
    }
    Utils::Extension::BindEvent(
        &gameObject(), [this] { return CanEquip(); }, [this](auto&) { EquipProfile(); }, Utils::UIEffectType::Bounce,
        true);
    // Every filled cell listens to the same value, so one change clears the mark on the old
    // picture and sets it on the new.
    equipped_ = EquipController::Data().Profile.ValueChanged.Subscribe([this](auto&, auto&) { SetEquip(); });
    SetLock();
    SetEquip();
}

void UI_ProfileSelect_Item::SetLock() {
    // The lock only ever opens: once the condition has passed, it is not checked again for this
    // cell.
    if (!isLocked_ || !profile_) return;
    isLocked_ = !profile_->IsConditionPassed();
    if (auto* lock = Get<engine::GameObject>(Objects::IMG_Lock)) lock->SetActive(isLocked_);
    Tint(isLocked_);
}

void UI_ProfileSelect_Item::SetEquip() {
    if (!profile_) return;
    const bool selected = Selected();
    if (auto* mark = Get<engine::GameObject>(Objects::IMG_Equip)) mark->SetActive(selected);
    // An unlocked picture that is equipped is first tinted white by SetLock and then grey here.
    Tint(selected || isLocked_);
}

bool UI_ProfileSelect_Item::Selected() const { return profile_ && EquipController::I().IsEquipped(*profile_); }

// Locked pictures still accept the click, so that EquipProfile can tell the player what is needed.
bool UI_ProfileSelect_Item::CanEquip() const { return profile_ && !Selected(); }

void UI_ProfileSelect_Item::EquipProfile() {
    if (!profile_) return;
    if (isLocked_) {
        const Data::DbCostume* costume = Data::DbCostume::Get(profile_->Goal);
        // Without a matching costume the toast still appears, with an empty name.
        const std::string name = costume ? Utils::LocalString::Get(costume->NameId) : std::string();
        ShowToast(Utils::FormatText(Utils::LocalString::Get(kLockedToast), name));
        return;
    }
    EquipController::I().Equip(*profile_);
}

void UI_ProfileSelect_Item::Tint(bool grey) {
    if (auto* picture = Get<engine::ui::Image>(Images::UI_ProfileSelect_Item)) {
        picture->color = grey ? Define::Color7D7D7D : engine::Color::White();
    }
}

}  // namespace UIs
