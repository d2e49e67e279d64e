/*
 * Shows on the HUD whether an ad buff is running. Init fetches the three buff rows, gives each its
 * item widget and subscribes to its IsUsing value. Every change leads to WhenBuffChanged, which
 * works out the whole look again from all rows: the candle, its flame and the icon shown while no
 * buff runs. A touch opens the ad buff popup through the HudScreens seam.
 */
#include "ui/hud/main/UI_MainAdBuff.h"

#include <algorithm>

#include "core/Manager.h"
#include "core/ResourceManager.h"
#include "engine/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/CurrencyController.h"
#include "ui/hud/main/HudScreens.h"
#include "ui/hud/main/OnClick.h"
#include "ui/hud/main/UI_MainAdBuff_Item.h"
#include "ui/hud/main/UI_MainLeft.h"
#include "ui/hud/notices/UI_Toast.h"
#include "ui/hud/widgets/UI_Badge.h"
#include "ui/hud/widgets/UI_Locked.h"
#include "userdata/DbUserAdBuff.h"

namespace UIs {
namespace {

// Init pairs these with its kItems list by index, so both must keep the same order.
constexpr Data::AdBuffType kBuffs[] = {Data::AdBuffType::GoldBuff, Data::AdBuffType::GrowthStoneBuff,
                                       Data::AdBuffType::HunterSpeedBuff};

const engine::Sprite* LoadSprite(const char* name) { return Managers::Manager::Resource()->Load<engine::Sprite>(name); }

}  // namespace

engine::ScreenDecl UI_MainAdBuff::Declaration() { return UI_MainLeft::DeclareWidget<UI_MainAdBuff>(kObjectName); }

bool UI_MainAdBuff::Init() {
    if (!UI_Base::Init()) return false;
    BindAll(Bindings{});
    OnClick(
        &gameObject(), [] { HudScreens().Call(&IHudScreens::Open, "UI_MainAdBuff", HudPopup::UI_AdBuff); },
        Utils::UIEffectType::Bounce);
    auto& currency = Controller::CurrencyController::I();
    constexpr GameObjects kItems[] = {GameObjects::GoldBuff, GameObjects::GrowthStoneBuff,
                                      GameObjects::HunterSpeedBuff};
    for (std::size_t i = 0; i < adBuff_.size(); ++i) {
        adBuff_[i] = currency.GetAdBuff(kBuffs[i]);
        engine::GameObject* go = Get<engine::GameObject>(kItems[i]);
        // A slot without its object or its row gets no item and no subscription. A row that was
        // found stays in adBuff_ all the same and still counts when the candle is worked out.
        if (!go || !adBuff_[i]) continue;
        go->GetOrAddComponent<UI_MainAdBuff_Item>()->Set(*adBuff_[i]);
        subscriptions_.push_back(adBuff_[i]->IsUsing.ValueChanged.Subscribe([this](auto&&...) { WhenBuffChanged(); }));
    }
    // Index 0 is the unlit candle and 1 the lit one. They must be loaded before the call below,
    // which picks from them.
    candleSprites_ = {LoadSprite(kOffSprite), LoadSprite(kLitSprite)};
    WhenBuffChanged();
    return true;
}

void UI_MainAdBuff::WhenBuffChanged() {
    // One running buff is enough to light the candle, and a missing row counts as not running.
    const bool any = std::any_of(adBuff_.begin(), adBuff_.end(),
                                 [](const Data::DbUserAdBuff* buff) { return buff && buff->IsUsing.Value(); });
    if (auto* candle = gameObject().GetComponent<engine::ui::Image>()) candle->sprite = candleSprites_[any ? 1 : 0];
    if (engine::GameObject* off = Get<engine::GameObject>(GameObjects::IMG_AdIcon)) {
        off->SetActive(!any);
        // Owning AdSkip swaps the ad mark for the gift mark. It is asked again on each buff
        // change, so a purchase shows here at the next one.
        const bool adFree = Controller::CurrencyController::I().Have(Data::CurrencyType::AdSkip);
        if (auto* mark = off->GetComponent<engine::ui::Image>())
            mark->sprite = LoadSprite(adFree ? kGiftSprite : kAdSprite);
    }
    if (auto* flame = Get<engine::ParticleSystem>(Particles::CandleLight2)) {
        if (any) {
            // Runs on every change that leaves a buff on, so a second buff starting also replays
            // the flame from its beginning.
            flame->Restart();
        } else {
            flame->Stop();
        }
    }
}

}  // namespace UIs
