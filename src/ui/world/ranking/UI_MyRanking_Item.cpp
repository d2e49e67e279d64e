/*
 * Fills the player's own ranking row in two parts: enabling it writes nickname, level, title and
 * picture from the user data, while Set writes the rank and the best value of the open tab. Both
 * parts go through Init first, so either may come first. The rank is drawn by the same ShowRank
 * that UI_Ranking_Item offers.
 */
#include "ui/world/ranking/UI_MyRanking_Item.h"

#include <string>

#include "core/Define.h"
#include "core/Manager.h"
#include "core/ResourceManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/EquipController.h"
#include "rules/LevelController.h"
#include "rules/SettingController.h"
#include "ui/PlayerLook.h"
#include "ui/hero/character/CharacterTexts.h"
#include "ui/hero/inventory/EquipmentView.h"
#include "ui/hud/notices/NoticeParts.h"
#include "ui/world/ranking/UI_Ranking_Item.h"
#include "userdata/DbUserEquip.h"
#include "userdata/DbUserLevel.h"

namespace UIs {

bool UI_MyRanking_Item::Init() {
    UI_Base::Init();
    // The result of the base Init is not used; this flag alone keeps a repeated call from binding
    // the children again.
    if (!bound_) {
        BindAll(Bindings{});
        bound_ = true;
    }
    return true;
}

void UI_MyRanking_Item::OnEnable() {
    UI_Base::OnEnable();
    Init();
    const Data::DbUserEquip& equip = Controller::EquipController::Data();
    EquipmentView::SetText(Get<engine::ui::Text>(Texts::T_Nickname), Controller::SettingController::Nickname);
    EquipmentView::SetText(Get<engine::ui::Text>(Texts::T_Level),
                           CharacterTexts::LevelText(Controller::LevelController::Data().Level.Value()));
    EquipmentView::SetText(Get<engine::ui::Text>(Texts::T_Title), PlayerLook::TitleText(equip.Title.Value()));
    // A row without the picture child still shows its texts.
    if (auto* picture = Get<engine::ui::Image>(Images::IMG_Profile)) {
        NoticeParts::Show(*picture,
                          Managers::Manager::Resource()->Load<engine::Sprite>(PlayerLook::ProfileSprite(equip.Profile.Value())));
    }
}

void UI_MyRanking_Item::Set(int rank, RankingType type) {
    Init();
    const Data::DbUserLevel& level = Controller::LevelController::Data();
    // The best stage is written out as a plain number, while power and training use the unit
    // format. Training is the fallback, so a type other than Stage and Power would show the
    // training value.
    EquipmentView::SetText(Get<engine::ui::Text>(Texts::T_Value),
                           type == RankingType::Stage   ? std::to_string(level.MaxStage.Value())
                           : type == RankingType::Power ? Define::AddUnit(level.MaxPower.Value(), 3, 2)
                                                        : Define::AddUnit(level.MaxTraining.Value(), 3, 2));
    UI_Ranking_Item::ShowRank(Get<engine::ui::Text>(Texts::T_Ranking), Get<engine::ui::Image>(Images::IMG_Ranking), rank);
}

}  // namespace UIs
