#pragma once

#include <vector>

#include "core/UI_Base.h"
#include "data/DbReward.h"
#include "engine/Object.h"
#include "engine/template/ScreenCatalog.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace UIs {

// One reward of a mail: its icon, its count (time away as one unit of time) and the claimed mark.
class UI_MailReward_Item : public UIBases::UI_Base {
public:
    IDLE_BIND_ENUM(Images, IMG_Reward)
    IDLE_BIND_ENUM(Texts, T_Count)
    IDLE_BIND_ENUM(Objects, IMG_Complete)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::ui::Image, Images>, UIBases::Binds<engine::ui::Text, Texts>,
                             UIBases::Binds<engine::GameObject, Objects>>;

    static engine::ScreenDecl Declaration();
    // The count as the cell shows it: minutes of time away as whole days or hours, any other
    // currency in units.
    static std::string CountText(const Data::DbRewardBig& reward);

    bool Init() override;
    void Set(const Data::DbRewardBig& reward);
    void SetRewarded(bool isRewarded);
};

// The reward cells of a mail under its reward parent; filling them again with another mail's
// rewards reuses the cells there are and releases the ones left over, from the last.
class MailRewardCells {
public:
    void SetParent(engine::GameObject* parent) { parent_ = engine::Handle<engine::GameObject>(parent); }
    void Fill(const std::vector<Data::DbReward>& rewards);
    void SetRewarded(bool isRewarded);
    std::size_t Count() const { return cells_.size(); }

private:
    engine::Handle<engine::GameObject> parent_;
    std::vector<engine::Handle<UI_MailReward_Item>> cells_;
};

}  // namespace UIs
