#pragma once

#include "core/UI_Base.h"
#include "engine/Event.h"
#include "engine/template/ScreenCatalog.h"

namespace Data {
class DbProfile;
}
namespace engine::ui {
class Image;
}

namespace UIs {

// One picture of the profile choice: locked until its costume is owned, marked while selected.
// A tap on an unlocked picture that is not the selected one selects it; a locked one names the
// costume that unlocks it.
class UI_ProfileSelect_Item : public UIBases::UI_Base {
public:
    static constexpr int kLockedToast = 210382;

    IDLE_BIND_ENUM(Objects, IMG_Lock, IMG_Equip)
    IDLE_BIND_ENUM(Images, UI_ProfileSelect_Item)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::GameObject, Objects>, UIBases::Binds<engine::ui::Image, Images>>;

    static engine::ScreenDecl Declaration();

    bool Init() override;
    void OnEnable() override;

    void Set(const Data::DbProfile& profile);
    void SetLock();
    void SetEquip();
    bool CanEquip() const;
    void EquipProfile();

    bool IsLocked() const { return isLocked_; }

private:
    bool Selected() const;
    void Tint(bool grey);

    const Data::DbProfile* profile_ = nullptr;
    bool isLocked_ = true;
    engine::Subscription equipped_;
};

}  // namespace UIs
