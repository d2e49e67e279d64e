/*
 * Draws one reward cell from what the stage entrance hands it. The count arrives as finished text,
 * so an amount and a percentage look alike here, and Set rewrites each part so that a reused cell
 * keeps nothing of its previous reward.
 */
#include "ui/world/dungeon/UI_DungeonStageReward_Item.h"

#include "core/ScreenDeclaration.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace UIs {

engine::ScreenDecl UI_DungeonStageReward_Item::Declaration() {
    return UIBases::DeclareScreen<UI_DungeonStageReward_Item>(Managers::Base::UIManager::kSubItemFolder);
}

bool UI_DungeonStageReward_Item::Init() {
    if (!UI_Base::Init()) return false;
    BindAll(Bindings{});
    return true;
}

void UI_DungeonStageReward_Item::Set(bool isFirst, const engine::Sprite* sprite, const std::string& count,
                                     bool isReceived) {
    // The lookups below need the bindings, so Init comes first.
    Init();
    if (engine::GameObject* first = Get<engine::GameObject>(Objects::IMG_FirstClearBG)) first->SetActive(isFirst);
    if (engine::ui::Image* icon = Get<engine::ui::Image>(Images::IMG_Reward)) icon->sprite = sprite;
    if (engine::ui::Text* text = Get<engine::ui::Text>(Texts::T_Reward)) text->text = count;
    // Only a first-clear reward is ever received.
    if (engine::GameObject* received = Get<engine::GameObject>(Objects::IMG_Received)) {
        received->SetActive(isReceived && isFirst);
    }
    // SetRewards turns spare cells off, so a cell filled again must be turned back on.
    gameObject().SetActive(true);
}

}  // namespace UIs
