/*
 * Wires the business page together: Init gives the four player slots a listener, links the state
 * panel back to the page and writes the guild name. An entering player only raises a counter, and
 * starting or ending business only shows or hides the panel. Leaving goes through the closed
 * callback.
 */
#include "ui/world/guild/UI_GuildBusiness.h"

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "ui/world/guild/GuildPageDecl.h"
#include "ui/world/guild/GuildPages.h"
#include "ui/world/guild/GuildTexts.h"
#include "ui/world/guild/UI_BusinessPlayer_Item.h"
#include "ui/world/guild/UI_GuildBusinessState.h"

namespace UIs {

engine::ScreenDecl UI_GuildBusiness::Declaration() { return DeclareGuildPage<UI_GuildBusiness>(); }

bool UI_GuildBusiness::Init() {
    if (!UI_Base::Init()) return false;
    BindAll(Bindings{});
    engine::GameObject* stateObject = Get<engine::GameObject>(Objects::UI_GuildBusinessState);
    // Stays hidden until B_StartBusiness shows it.
    if (stateObject) stateObject->SetActive(false);
    BindPress(Get<engine::GameObject>(Objects::B_Return), [this] { OnClosed(); });
    BindPress(Get<engine::GameObject>(Objects::B_StartBusiness), [this] { OnStartBusiness(); });
    for (int slot = 0; slot < kSlots; ++slot) {
        // Adding the slot to the first item needs the four enumerators to stay consecutive: slot 2
        // gives UI_BusinessPlayer_Item_2.
        const auto member = static_cast<Objects>(static_cast<int>(Objects::UI_BusinessPlayer_Item_0) + slot);
        if (auto* go = Get<engine::GameObject>(member)) {
            go->GetOrAddComponent<UI_BusinessPlayer_Item>()->listenerEnter = [this] { OnEnterListener(); };
        }
    }
    if (stateObject) stateObject->GetOrAddComponent<UI_GuildBusinessState>()->closed = [this] { ClosedBusiness(); };
    InitSetting();
    return true;
}

void UI_GuildBusiness::OnDisable() {
    // Callbacks last for one showing, so they have to be set again after the page was hidden.
    closed = nullptr;
    info = nullptr;
    UI_Base::OnDisable();
}

void UI_GuildBusiness::InitSetting() {
    SetText(Get<engine::ui::Text>(Texts::T_TitleGuild), SavedGuild().guildName.value_or(std::string()));
}

void UI_GuildBusiness::OnEnterListener() {
    // The count stops at kSlots: a fifth entry gives min(5, 4) and the text stays "4 / 4". Hiding
    // the page does not reset it.
    count_ = std::min(count_ + 1, kSlots);
    if (auto* text = Get<engine::ui::Text>(Texts::T_PCount)) text->text = std::to_string(count_) + " / 4";
}

void UI_GuildBusiness::OnStartBusiness() {
    if (auto* state = Get<engine::GameObject>(Objects::UI_GuildBusinessState)) state->SetActive(true);
}

void UI_GuildBusiness::ClosedBusiness() {
    if (auto* state = Get<engine::GameObject>(Objects::UI_GuildBusinessState)) state->SetActive(false);
}

void UI_GuildBusiness::OnClosed() { RunCallback(closed); }

void UI_GuildBusiness::OnInfo() {
    engine::Log::Info(kInfoLog);
    RunCallback(info);
}

}  // namespace UIs
