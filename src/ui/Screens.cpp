#include "ui/Screens.h"

#include <utility>
#include <vector>

#include "core/CIScene.h"
#include "core/ScrollViewComponents.h"
#include "engine/template/ScreenCatalog.h"
#include "ui/hud/UI_FadeOnScene.h"
#include "ui/hud/UI_Login.h"
#include "ui/hud/notices/UI_BossStage.h"
#include "ui/hud/notices/UI_PromotionClear.h"
#include "ui/hud/notices/UI_RewardEffect.h"
#include "ui/hud/notices/UI_StageClear.h"
#include "ui/hud/notices/UI_StageFailed.h"
#include "ui/hud/notices/UI_StageMove.h"
#include "ui/hud/notices/UI_StageMoveReward_Item.h"
#include "ui/hud/notices/UI_StageMove_Item.h"
#include "ui/hud/notices/UI_StageRewardItem.h"

namespace UIs {

void RegisterScreens(engine::ComponentRegistry& components, engine::ScreenCatalog& screens) {
    Features::RegisterScrollViewComponents(components);
    std::vector<engine::ScreenDecl> declarations{
        Scenes::CIScene::Declaration(), UI_Login::Declaration(),           UI_FadeOnScene::Declaration(),
        UI_StageClear::Declaration(),   UI_StageRewardItem::Declaration(), UI_StageFailed::Declaration(),
        UI_BossStage::Declaration(),    UI_PromotionClear::Declaration(),  UI_RewardEffect::Declaration(),
        UI_StageMove::Declaration(),    UI_StageMove_Item::Declaration(),  UI_StageMoveReward_Item::Declaration()};
    for (engine::ScreenDecl& decl : declarations) screens.Register(std::move(decl));
}

}  // namespace UIs
