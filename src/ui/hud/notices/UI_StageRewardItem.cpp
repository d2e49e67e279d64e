/*
 * Fills one fixed reward slot with a currency's icon and its amount. Set runs Init itself and
 * ignores the result, so a caller can fill a new slot or one already in use the same way.
 */
#include "ui/hud/notices/UI_StageRewardItem.h"

#include <string>

#include "core/ScreenDeclaration.h"
#include "data/DbCurrency.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace UIs {

engine::ScreenDecl UI_StageRewardItem::Declaration() {
    return UIBases::DeclareScreen<UI_StageRewardItem>(Managers::Base::UIManager::kSubItemFolder);
}

bool UI_StageRewardItem::Init() {
    if (!UI_Base::Init()) return false;
    BindAll(Bindings{});
    return true;
}

void UI_StageRewardItem::Set(const UIReward& reward) {
    Init();
    if (auto* icon = Get<engine::ui::Image>(Images::IMG_Item)) {
        // A reward without a currency clears the sprite, so a reused slot does not keep its
        // earlier icon.
        icon->sprite = reward.currency ? reward.currency->GetResource(0) : nullptr;
    }
    if (auto* count = Get<engine::ui::Text>(Texts::T_Reward)) count->text = std::to_string(reward.count);
}

}  // namespace UIs
