/*
 * Builds the popup that lists the dungeons. Init binds the close button, makes a card for each
 * design row except Promotion and Stage, and fills the line about ticket recharging. That line is
 * localized text, so Init also subscribes to locale changes, and OnLanguageChanged writes it
 * again; the subscription is held in a member. When the popup closes, the main bottom bar is told
 * to close its inner popup too.
 */
#include "ui/world/dungeon/UI_Dungeon.h"

#include "core/EnumNames.h"
#include "core/Extension.h"
#include "core/Manager.h"
#include "core/ScreenDeclaration.h"
#include "core/StringMaker.h"
#include "core/UIManager.h"
#include "data/DbDungeonMeta.h"
#include "data/DbPlay.h"
#include "data/FieldText.h"
#include "engine/GameObject.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Text.h"
#include "rules/DesignRow.h"
#include "ui/hud/main/UI_MainBottom.h"
#include "ui/world/dungeon/UI_Dungeon_Item.h"

namespace UIs {

engine::ScreenDecl UI_Dungeon::Declaration() {
    engine::ScreenDecl decl = UIBases::DeclareScreen<UI_Dungeon>(Managers::Base::UIManager::kPopupFolder);
    decl.children = {engine::Child<engine::GameObject>(kClose), engine::Child<engine::GameObject>(kDungeonParent),
                     engine::Child<engine::ui::Text>(kDungeonInfo)};
    return decl;
}

std::string UI_Dungeon::DungeonInfo() {
    // Both numbers are read from the DbPlay rows on each call, so the line follows the design
    // data.
    auto play = [](Data::PlayType type) { return Data::FloatText(Controller::DesignRow<Data::DbPlay>(type).Value); };
    return StringMaker::GetResetTime(kInfoText, play(Data::PlayType::DungeonTicketCharging),
                                     play(Data::PlayType::DungeonTicketMaxHave));
}

bool UI_Dungeon::Init() {
    if (!UI_Popup::Init()) return false;
    BindAll(Bindings{});
    if (engine::GameObject* close = gameObject().FindChild(kClose)) {
        Utils::Extension::BindEvent(
            close, [] { return true; }, [this](auto&) { ClosePopupUI(); }, Utils::UIEffectType::None, false);
    }
    engine::GameObject* parent = gameObject().FindChild(kDungeonParent);
    Data::DbDungeonMeta::ForEach([&](const Data::DbDungeonMeta& row) {
        // The ladder is no dungeon: its row only names the stage runs.
        if (row.Id == Data::FieldType::Promotion || row.Id == Data::FieldType::Stage) return;
        if (auto* card = Managers::Manager::UI()->MakeSubItem<UI_Dungeon_Item>(parent)) {
            card->Set(row);
            // The guide finds a card by its dungeon's name.
            card->gameObject().SetName(UI_Dungeon_Item::kNamePrefix + Utils::EnumToString(row.Id));
        }
    });
    // The locale argument is not read, so an empty one serves for the first fill.
    OnLanguageChanged({});
    // With no current localization there is nothing to subscribe to, and the line keeps the text
    // just written.
    if (engine::Localization::HasCurrent()) {
        languageWatch_ = engine::Localization::Current().SubscribeLocaleChanged(
            [this](const std::string& locale) { OnLanguageChanged(locale); });
    }
    return true;
}

void UI_Dungeon::OnLanguageChanged(const std::string&) {
    engine::GameObject* info = gameObject().FindChild(kDungeonInfo);
    // A missing object or Text component leaves the popup without the line but otherwise working.
    if (auto* text = info ? info->GetComponent<engine::ui::Text>() : nullptr) text->text = DungeonInfo();
}

void UI_Dungeon::WhenPopupClosed() {
    if (auto* bottom = Managers::Manager::UI()->GetSceneUI<UI_MainBottom>()) bottom->CloseInnerPopup();
}

}  // namespace UIs
