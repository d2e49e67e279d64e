/*
 * Runs the summon popup: one card per summon kind, two tabs that choose the currency and a live
 * ticket count per kind. Init builds the cards, opens the diamond tab and then sets up the ticket
 * watchers. A tab click restyles both tabs and passes the currency to the cards, while a watcher
 * rewrites one ticket text when its model changes. The watchers are disposed when the popup is
 * disabled and reconnected when it is enabled.
 */
#include "ui/shop/summon/UI_Summon.h"

#include <cstddef>
#include <utility>

#include "core/Define.h"
#include "core/EnumNames.h"
#include "core/Extension.h"
#include "core/Manager.h"
#include "core/ResourceManager.h"
#include "core/ScreenDeclaration.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/CurrencyController.h"
#include "ui/hud/main/UI_MainBottom.h"
#include "ui/shop/summon/UI_Summon_Item.h"

namespace UIs {

engine::ScreenDecl UI_Summon::Declaration() {
    engine::ScreenDecl decl = UIBases::DeclareScreen<UI_Summon>(Managers::Base::UIManager::kPopupFolder);
    // Both are found by name and are not part of Bindings, so they are declared by hand.
    decl.children = {engine::Child<engine::GameObject>("IMG_Dimmed"), engine::Child<engine::GameObject>(kCardParent)};
    return decl;
}

bool UI_Summon::Init() {
    if (!UI_Popup::Init()) return false;
    BindAll(Bindings{});
    if (auto* resources = Managers::Manager::Resource()) {
        // The order matters: PlaceTab takes index 0 for a plain tab and 1 for the selected one.
        tabSprites_ = {resources->Load<engine::Sprite>(kTabSprite, true),
                       resources->Load<engine::Sprite>(kSelectedTabSprite, true)};
    }
    if (engine::GameObject* dimmed = gameObject().FindChild("IMG_Dimmed")) {
        Utils::Extension::BindEvent(
            dimmed, [] { return true; }, [this](auto&) { ClosePopupUI(); }, Utils::UIEffectType::None, false);
    }
    MakeCards();
    for (Images tab : {Images::B_DiaTab, Images::B_TicketTab}) {
        if (engine::ui::Image* image = Get<engine::ui::Image>(tab)) {
            Utils::Extension::BindEvent(
                &image->gameObject(), [] { return true; }, [this, tab](auto&) { OnTabClicked(tab); });
        }
    }
    // Needs the sprites and cards made above. curOpened_ is still empty, so the call passes the
    // repeat check and gives the cards their first currency.
    OnTabClicked(Images::B_DiaTab);
    MakeTicketWatchers();
    return true;
}

void UI_Summon::MakeCards() {
    engine::GameObject* parent = gameObject().FindChild(kCardParent);
    if (!parent) return;
    for (const auto& member : Utils::EnumMembers<Data::SummonType>()) {
        const auto index = static_cast<std::size_t>(member.value);
        // The kind's value is the child index. With three children, kinds 0 to 2 get cards and
        // kind 3 ends the loop, which relies on the values rising.
        if (index >= parent->childCount()) break;
        auto* card = Utils::Extension::GetOrAddComponent<UI_Summon_Item>(*parent->GetChild(index));
        card->SetInfo(member.value);
        items_.push_back(card);
    }
}

void UI_Summon::MakeTicketWatchers() {
    Controller::CurrencyController& currency = Controller::CurrencyController::I();
    for (const auto& member : Utils::EnumMembers<Data::SummonType>()) {
        const Data::SummonType type = member.value;
        Utils::EventsManager::Config watch;
        watch.handler = [this, type] { WhenTicketChanged(type); };
        watch.updatedField = {&currency.GetTicketModel(Define::SummonTypeToTicket(type))};
        // Indexed by the kind's value, so a new kind needs a larger array and a further entry in
        // Texts.
        auto& handler = ticketHandlers_[static_cast<std::size_t>(type)];
        handler = std::make_unique<Utils::EventsManager>(this, std::move(watch));
        // OnEnable may have run before this handler existed, so an active popup connects it here.
        if (gameObject().activeInHierarchy()) handler->Reconnect(false);
        WhenTicketChanged(type);
    }
}

void UI_Summon::WhenTicketChanged(Data::SummonType type) {
    // The ticket texts follow SummonType's order.
    engine::ui::Text* text = Get<engine::ui::Text>(static_cast<int>(type));
    if (!text) return;
    const auto count = Controller::CurrencyController::I().GetTicketModel(Define::SummonTypeToTicket(type)).Value();
    text->text = Define::AddUnit(platform::BigInteger(count), 3, 2);
}

void UI_Summon::OnEnable() {
    UI_Popup::OnEnable();
    for (auto& handler : ticketHandlers_) {
        // Slots are null until Init has made the watchers.
        if (handler) handler->Reconnect(true);
    }
}

void UI_Summon::OnDisable() {
    for (auto& handler : ticketHandlers_) {
        if (handler) handler->Dispose();
    }
    UI_Popup::OnDisable();
}

void UI_Summon::PlaceTab(Images tab, bool selected) {
    engine::ui::Image* image = Get<engine::ui::Image>(tab);
    if (!image) return;
    // A reference into the transform: changing y moves the tab and leaves x and z alone.
    engine::Vector3& position = image->gameObject().transform().localPosition;
    position.y = selected ? kSelectedTabHeight : kTabHeight;
    image->sprite = tabSprites_[selected ? 1 : 0];
}

void UI_Summon::OnTabClicked(Images clicked) {
    // A click on the open tab changes nothing.
    if (curOpened_ == clicked) return;
    if (curOpened_) PlaceTab(*curOpened_, false);
    curOpened_ = clicked;
    PlaceTab(clicked, true);
    const int currency = clicked == Images::B_DiaTab ? 0 : 1;
    for (UI_Summon_Item* card : items_) card->SetSummonCurrency(currency);
}

void UI_Summon::WhenPopupClosed() {
    if (UI_MainBottom* bottom = Managers::Manager::UI()->GetSceneUI<UI_MainBottom>()) bottom->CloseInnerPopup();
}

}  // namespace UIs
