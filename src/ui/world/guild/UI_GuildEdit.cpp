/*
 * Edits the flag selection in ServerLists, which the creation page reads when it draws its flag
 * and founds a guild. The mode has to be set before the editor is shown, because OnEnable uses it
 * to choose what the preview starts from. Closing compares the selection with the saved guild in
 * information mode, sends a difference, and then tells the shell.
 */
#include "ui/world/guild/UI_GuildEdit.h"

#include "core/ScreenDeclaration.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"
#include "services/ServerLists.h"
#include "ui/world/guild/GuildBackend.h"
#include "ui/world/guild/GuildPages.h"
#include "userdata/UserInfo.h"

namespace UIs {
namespace {

using Managers::ServerLists;

// Points into the saved record, null without a guild; fetch it anew instead of keeping it, since
// the record can change.
const Data::GuildItem* SavedGuild() {
    const auto& guild = Data::UserInfo::saved.guild;
    return guild ? &*guild : nullptr;
}

}  // namespace

engine::ScreenDecl UI_GuildEdit::Declaration() {
    return UIBases::DeclareScreen<UI_GuildEdit>(Managers::Base::UIManager::kSubItemFolder);
}

bool UI_GuildEdit::Init() {
    if (!UI_Base::Init()) return false;
    BindAll(Bindings{});
    const auto bind = [this](Objects button, std::function<void()> action) {
        BindPress(Get<engine::GameObject>(button), std::move(action));
    };
    bind(Objects::B_Return, [this] { OnClosed(); });
    for (int color = 0; color < kGuildColorCount; ++color) {
        // The index is captured by value for each button. The cast needs consecutive enumerators:
        // color 7 gives B_Color8.
        bind(static_cast<Objects>(static_cast<int>(Objects::B_Color1) + color), [this, color] { OnSelectColor(color); });
    }
    for (int symbol = 0; symbol < kGuildSymbolCount; ++symbol) {
        bind(static_cast<Objects>(static_cast<int>(Objects::B_Type1) + symbol),
             [this, symbol] { OnSelectSymbol(symbol); });
    }
    return true;
}

void UI_GuildEdit::OnEnable() {
    UI_Base::OnEnable();
    if (!isInit_) return;
    const Data::GuildItem* guild = SavedGuild();
    // Without this, a selection left over from elsewhere would differ from the saved flag, and
    // OnClosed would send it as a change the player never made.
    if (editMode == kInformationMode && guild) {
        ServerLists::guildColor = guild->flagColor;
        ServerLists::guildSymbol = guild->flagSymbol;
    }
    SetFlag();
}

void UI_GuildEdit::OnDisable() {
    closedCallback = nullptr;
    UI_Base::OnDisable();
}

void UI_GuildEdit::SetFlag() {
    UI_GuildSubFlag* preview = Preview();
    if (!preview) return;
    // The initial mode, -1, matches neither branch and leaves the preview as it is.
    if (editMode == kInformationMode) {
        if (const Data::GuildItem* guild = SavedGuild()) preview->SetFlag(guild->flagColor, guild->flagSymbol);
    } else if (editMode == kCreationMode) {
        preview->SetFlag(ServerLists::guildColor, ServerLists::guildSymbol);
    }
}

void UI_GuildEdit::OnSelectColor(int color) {
    if (UI_GuildSubFlag* preview = Preview()) preview->SetFlagColor(color);
    ServerLists::guildColor = color;
}

void UI_GuildEdit::OnSelectSymbol(int symbol) {
    if (UI_GuildSubFlag* preview = Preview()) preview->SetFlagSymbol(symbol);
    ServerLists::guildSymbol = symbol;
}

void UI_GuildEdit::OnClosed() {
    const Data::GuildItem* guild = SavedGuild();
    // Only the final selection counts: going from colour 2 to 3 and back to 2 sends nothing.
    if (editMode == kInformationMode && guild &&
        (guild->flagColor != ServerLists::guildColor || guild->flagSymbol != ServerLists::guildSymbol)) {
        // A refusal shows the service's toast, and the page below draws the saved flag again.
        GuildBackend().Call(&IGuildBackend::ChangeMetaData, ServerLists::guildColor, ServerLists::guildSymbol,
                            guild->level);
    }
    // Runs without waiting for the answer to the flag change.
    RunCallback(closedCallback);
}

}  // namespace UIs
