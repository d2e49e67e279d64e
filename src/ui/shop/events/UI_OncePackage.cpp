/*
 * Presents one package offer, starts its running time and counts it down on screen. The caller
 * declares the screen with a template name and then calls Set, which binds the children, fills the
 * texts and rewards, wires the two buttons and starts both the offer and the countdown routine.
 * The popup closes by the close button, after the product is granted, or when the countdown ends.
 */
#include "ui/shop/events/UI_OncePackage.h"

#include <string>

#include "core/Extension.h"
#include "core/Manager.h"
#include "core/ScreenDeclaration.h"
#include "core/ServerClock.h"
#include "core/StringMaker.h"
#include "core/UIManager.h"
#include "data/DbInAppShop.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/time/TimeSpan.h"
#include "rules/CurrencyController.h"
#include "ui/shop/shop/ShopParts.h"

namespace UIs {
namespace {

using platform::TimeSpan;

// Null when the child is not found.
engine::ui::Text* TextUnder(engine::GameObject& root, const char* name) {
    engine::GameObject* go = root.FindInChildren(name, true);
    return go ? go->GetComponent<engine::ui::Text>() : nullptr;
}

}  // namespace

engine::ScreenDecl UI_OncePackage::Declaration(std::string_view templateName) {
    engine::ScreenDecl decl = UIBases::DeclareScreen<UI_OncePackage>(Managers::Base::UIManager::kPopupFolder);
    // One class serves several templates, so the path ends in the name passed in, such as
    // Shop_Stage100.
    decl.templatePath = Managers::Base::ResourceManager::kPrefabFolder +
                        std::string(Managers::Base::UIManager::kPopupFolder) + std::string(templateName);
    using engine::Child;
    const std::string panel = "Panel/";
    // The cost text sits inside the buy button, which gives the path Panel/B_Buy/T_Cost, while the
    // limit text is directly under the panel.
    decl.children = {Child<engine::ui::Text>(panel + kBuy + "/" + kCost), Child<engine::ui::Text>(panel + kLimit),
                     Child<engine::ui::Image>(panel + kBuy), Child<engine::ui::Image>(panel + kClose)};
    return decl;
}

bool UI_OncePackage::Init() {
    if (!UI_Popup::Init()) return false;
    BindAll(Bindings{});
    return true;
}

void UI_OncePackage::Set(const Data::DbInAppShop& row) {
    // Makes sure the reset time text and the rewards object are bound before they are used below.
    Init();
    item_ = &row;
    engine::GameObject& self = gameObject();
    ShopParts::SetText(TextUnder(self, kCost), row.DisplayPrice);
    ShopParts::SetText(TextUnder(self, kLimit), StringMaker::GetBuyLimitText(row));
    if (engine::GameObject* buy = self.FindInChildren(kBuy, true)) {
        Utils::Extension::BindEvent(
            buy, [] { return true; },
            [alive = engine::Handle<UI_OncePackage>(this), &row](auto&) {
                // The callback holds a handle instead of this, so it does nothing if the popup is
                // gone by the time the product is granted. The row is captured by reference and
                // must outlive the button's binding.
                ShopParts::GrantProduct(row, [alive] {
                    if (UI_OncePackage* popup = alive.Get()) popup->CloseThisPopup();
                });
            },
            Utils::UIEffectType::Bounce, true);
    }
    if (engine::GameObject* close = self.FindInChildren(kClose, true)) {
        Utils::Extension::BindEvent(
            close, [] { return true; }, [this](auto&) { ClosePopupUI(); }, Utils::UIEffectType::None, true);
    }
    // A single reward is drawn by the template itself.
    if (row.GetRewards().size() > 1) ShopParts::FillRewardCells(Get<engine::GameObject>(Objects::G_PackageRewards), row.GetRewards());
    Controller::CurrencyController::I().StartEventPackage(ServerClock::Now(), row);
    engine::Engine::Current().scheduler().Start(CountDown(), {}, Life());
}

// The offer's 24 hours on real time; the popup closes when they have run out.
engine::Routine UI_OncePackage::CountDown() {
    // Starts at one day and takes off one second per wait: 86400 texts, the last showing one
    // second. At zero the loop ends without drawing it.
    for (TimeSpan span(1, 0, 0, 0); span > TimeSpan(); span -= TimeSpan(TimeSpan::kTicksPerSecond)) {
        ShopParts::SetText(Get<engine::ui::Text>(Texts::T_ResetTime), ShopParts::ClockText(span));
        co_await engine::WaitForSecondsRealtime(1);
    }
    CloseThisPopup();
}

}  // namespace UIs
