/*
 * Sells one shop row and tells the caller when the purchase went through. Set finds the row for
 * the asked preset and keeps it in shop_. The button's look and its click condition both come from
 * UnlockCondition, so they follow one rule, and a watch on the dia repaints the look.
 */
#include "ui/hero/skill/UI_UnlockSKillPreset.h"

#include <utility>

#include "core/Define.h"
#include "core/Extension.h"
#include "core/Functions.h"
#include "core/ScreenDeclaration.h"
#include "data/DbInGameShop.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/localization/NumberFormat.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/CurrencyController.h"
#include "ui/hud/notices/UI_Toast.h"

namespace UIs {

using Controller::CurrencyController;
using Utils::Extension;
using Utils::UIEffectType;

engine::ScreenDecl UI_UnlockSKillPreset::Declaration() {
    return UIBases::DeclareScreen<UI_UnlockSKillPreset>(Managers::Base::UIManager::kPopupFolder);
}

bool UI_UnlockSKillPreset::Init() {
    if (!UI_Popup::Init()) return false;
    BindAll(Bindings{});
    Extension::BindEvent(
        Get<engine::GameObject>(GameObjects::IMG_Dimmed), Functions::TrueCondition, [this](auto&) { ClosePopupUI(); },
        UIEffectType::None, false);
    if (engine::ui::Image* unlock = Get<engine::ui::Image>(Images::B_Unlock)) {
        Extension::BindEvent(
            &unlock->gameObject(), [this] { return UnlockCondition(); }, [this](auto&) { OnUnlockButtonClicked(); });
    }
    Utils::EventsManager::Config watch;
    watch.handler = [this] { WhenDiaChanged(); };
    watch.updatedField = {&CurrencyController::I().GetMoneyModel(Data::CurrencyType::Dia)};
    diaEventManager_ = std::make_unique<Utils::EventsManager>(this, std::move(watch));
    return true;
}

void UI_UnlockSKillPreset::OnEnable() {
    UI_Popup::OnEnable();
    if (diaEventManager_) diaEventManager_->Reconnect(true);
}

void UI_UnlockSKillPreset::OnDisable() {
    if (diaEventManager_) diaEventManager_->Dispose();
    UI_Popup::OnDisable();
}

void UI_UnlockSKillPreset::Set(Data::CurrencyType preset, std::function<void()> whenBuy) {
    Init();
    const int shopId = Define::GetShopId(preset);
    shop_ = Data::DbInGameShop::Get(shopId);
    // A missing row leaves the button grey: nothing can be sold without a price.
    if (!shop_) engine::Log::Error("UI_UnlockSKillPreset: no in-game shop row ", shopId);
    if (auto* cost = Get<engine::ui::Text>(Texts::T_Cost)) {
        cost->text = shop_ ? engine::FormatNumber(shop_->Price, 0) : std::string();
    }
    whenBuy_ = std::move(whenBuy);
    // Called by hand because the row changed and not the dia: the same amount may cover one price
    // and not another.
    WhenDiaChanged();
}

// False without a row, so the button is refused before Set and after a failed lookup.
bool UI_UnlockSKillPreset::UnlockCondition() const { return shop_ && CurrencyController::I().CanBuy(*shop_); }

void UI_UnlockSKillPreset::WhenDiaChanged() {
    // The material is chosen by whether to grey the button, hence the negation.
    if (auto* unlock = Get<engine::ui::Image>(Images::B_Unlock))
        unlock->material = Define::GetUIMaterial(!UnlockCondition());
}

void UI_UnlockSKillPreset::OnUnlockButtonClicked() {
    // Buy has the last word: when it answers false the popup stays open, with no callback and no
    // toast.
    if (!shop_ || !CurrencyController::I().Buy(*shop_)) return;
    if (whenBuy_) whenBuy_();
    ShowToast(kUnlockedToast);
    // Closing comes last, since whenBuy_ belongs to this popup and has to exist while it runs.
    ClosePopupUI();
}

}  // namespace UIs
