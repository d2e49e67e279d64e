/*
 * Runs one player slot: Init binds the controls and empties the slot, and a tap fills it from the
 * player's settings and then tells the business page through listenerEnter.
 */
#include "ui/world/guild/UI_BusinessPlayer_Item.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/SettingController.h"
#include "ui/world/guild/GuildPageDecl.h"
#include "ui/world/guild/GuildPages.h"
#include "ui/world/guild/UI_GuildBusiness.h"

namespace UIs {

engine::ScreenDecl UI_BusinessPlayer_Item::Declaration() {
    // The part helper puts the panel's name in front, so the object path becomes
    // "IMG_PagePanel/UI_BusinessPlayer_Item_0".
    return DeclareGuildPagePart<UI_BusinessPlayer_Item, UI_GuildBusiness>("UI_BusinessPlayer_Item_0");
}

bool UI_BusinessPlayer_Item::Init() {
    if (!UI_Base::Init()) return false;
    BindAll(Bindings{});
    BindPress(Get<engine::GameObject>(Objects::IMG_BusinessEnterBG), [this] { OnEnter(); });
    // Has to follow BindAll, because it finds the picture and the label through the bindings.
    InitSetting();
    return true;
}

void UI_BusinessPlayer_Item::InitSetting() {
    if (auto* profile = Get<engine::ui::Image>(Images::IMG_BusinessProfile)) profile->gameObject().SetActive(false);
    if (auto* label = Get<engine::ui::Text>(Texts::T_BusinessLabel)) label->text.clear();
}

void UI_BusinessPlayer_Item::OnEnter() {
    if (auto* profile = Get<engine::ui::Image>(Images::IMG_BusinessProfile)) profile->gameObject().SetActive(true);
    if (auto* label = Get<engine::ui::Text>(Texts::T_BusinessLabel)) label->text = Controller::SettingController::Nickname;
    // Called last, so the listener finds the slot already filled. A slot without a listener still
    // fills.
    if (listenerEnter) listenerEnter();
}

}  // namespace UIs
