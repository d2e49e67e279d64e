/*
 * Shows one guild of the list and sends the player's application to it. A tap on B_Join opens a
 * question, and a yes starts ITryJoin, which passes the indate stored by Set to the guild backend.
 * JoinGuild runs only when the backend reports success.
 */
#include "ui/world/guild/UI_Guild_Item.h"

#include <utility>

#include "core/ScreenDeclaration.h"
#include "core/UIManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "ui/world/guild/GuildBackend.h"
#include "ui/world/guild/GuildPages.h"
#include "ui/world/guild/GuildTexts.h"
#include "ui/world/guild/UI_GuildPopup.h"

namespace UIs {

engine::ScreenDecl UI_Guild_Item::Declaration() {
    return UIBases::DeclareScreen<UI_Guild_Item>(Managers::Base::UIManager::kSubItemFolder);
}

bool UI_Guild_Item::Init() {
    if (!UI_Base::Init()) return false;
    BindAll(Bindings{});
    BindPress(Get<engine::GameObject>(Objects::B_Join), [this] { OnJoin(); });
    return true;
}

void UI_Guild_Item::Set(const std::string& name, const std::string& joinType, int count, int limit,
                        const std::string& indate, int color, int symbol, int level) {
    Init();
    indate_ = indate;
    Get<engine::ui::Text>(Texts::T_GName)->text = name;
    Get<engine::ui::Text>(Texts::T_GJoin)->text = joinType;
    Get<engine::ui::Text>(Texts::T_GCount)->text = MemberCountText(count, limit, kCountSlash);
    Get<engine::ui::Text>(Texts::T_GLevel)->text = kLevelPrefix + std::to_string(level);
    if (auto* flag = Get<UI_GuildSubFlag>(Flags::UI_GuildSubFlag)) {
        // The two halves are replaced separately: colour 3 with symbol -1 draws the red banner
        // with the hammer, and -1 for both draws blue with the hammer.
        flag->SetFlag(color == -1 ? kNoFlagColor : color, symbol == -1 ? kNoFlagSymbol : symbol);
    }
}

void UI_Guild_Item::OnJoin() {
    engine::Log::Info("===> OnJoin");
    // The list may be rebuilt and this row destroyed while the question is open, so the answer
    // goes through a handle that is tested first, not through a bare this.
    engine::Handle<UI_Guild_Item> self(this);
    ShowGuildPopup(kJoinQuestion, false, [self] {
        if (self) engine::Engine::Current().scheduler().Start(self->ITryJoin(), {}, self->Life());
    });
}

engine::Routine UI_Guild_Item::ITryJoin() {
    bool success = false;
    // The flag lives in the coroutine's frame, so the reference stays valid across the wait. It
    // starts false, so without a reported success nothing runs.
    co_await GuildBackend().Call(&IGuildBackend::ApplyGuild, indate_, [&success](bool ok) { success = ok; });
    if (success) RunCallback(JoinGuild);
}

}  // namespace UIs
