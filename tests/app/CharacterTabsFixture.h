#pragma once

// The promotion and ability tabs of the character popup in the running game: the popup opened by
// the bottom menu, the toast on screen and scripted grade draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "FieldFixture.h"
#include "core/Manager.h"
#include "core/SaveTrigger.h"
#include "core/UIManager.h"
#include "core/UI_EventHandler.h"
#include "data/DbAbilityOptionSummon.h"
#include "data/DbLock.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "rules/CurrencyController.h"
#include "rules/LevelController.h"
#include "ui/hero/character/UI_Character.h"
#include "ui/hud/main/UI_MainBottom.h"
#include "ui/hud/notices/UI_Toast.h"
#include "userdata/DbUserLevel.h"

namespace AppTest {

// The ability grades come from the queued draws (per million, 0 Normal, 999999 Mythic) until
// they run out; every other draw of the game stays random.
class GradeDraws final : public engine::Random {
public:
    explicit GradeDraws(std::deque<int> draws) : draws_(std::move(draws)) { SetShared(this); }
    ~GradeDraws() override { SetShared(nullptr); }
    GradeDraws(const GradeDraws&) = delete;
    GradeDraws& operator=(const GradeDraws&) = delete;

    using engine::Random::Range;
    int Range(int minInclusive, int maxExclusive) override {
        if (maxExclusive != Data::DbAbilityOptionSummon::kTotal || draws_.empty()) {
            return engine::Random::Range(minInclusive, maxExclusive);
        }
        const int draw = draws_.front();
        draws_.pop_front();
        return draw;
    }
    void Queue(int draw, int times) { draws_.insert(draws_.end(), static_cast<std::size_t>(times), draw); }

    static constexpr int kNormal = 0;
    static constexpr int kMythic = 999'999;

private:
    std::deque<int> draws_;
};

class CharacterTabsFixture : public FieldFixture {
protected:
    using Tabs = UIs::UI_Character::Tabs;

    static Data::DbUserLevel& Level() { return Controller::LevelController::Data(); }
    static Controller::CurrencyController& Wallet() { return Controller::CurrencyController::I(); }

    // The character popup as the menu's character button opens it, on the tab given; the menu
    // button and the ability tab are open by then.
    UIs::UI_Character& OpenTab(Tabs tab) {
        Level().MaxStage.SetValue(
            std::max(Level().MaxStage.Value(), Data::DbLock::Get(Data::LockType::Character)->Goal));
        Level().Promotion.SetValue(std::max(Level().Promotion.Value(), 1));
        RunFrames(2);
        auto* menu = Managers::Manager::UI()->GetSceneUI<UIs::UI_MainBottom>();
        Tap(*menu->Get<engine::GameObject>(UIs::UI_MainBottom::Buttons::B_Character));
        RunFrames(2);
        auto* popup = Managers::Manager::UI()->GetPopupUI<UIs::UI_Character>();
        if (!popup) throw std::logic_error("the character button opened no character popup");
        Tap(popup->Get<engine::ui::Image>(tab)->gameObject());
        RunFrames(2);
        if (popup->CurOpened() != tab) throw std::logic_error("the tab did not open");
        return *popup;
    }

    static void SetMoney(Data::CurrencyType currency, std::int64_t amount) {
        Wallet().GetMoneyModel(currency).SetValue(platform::BigInteger(amount));
    }

    // The toast on screen; empty when none shows.
    static std::string ToastText() {
        engine::GameObject* toast = engine::GameObject::Find("UI_Toast");
        if (!toast || !toast->activeInHierarchy()) return {};
        return toast->GetComponent<UIs::UI_Toast>()->Get<engine::ui::Text>(UIs::UI_Toast::Texts::T_Toast)->text;
    }
    static void ClearToast() {
        if (engine::GameObject* toast = engine::GameObject::Find("UI_Toast")) {
            toast->GetComponent<UIs::UI_Toast>()->WhenAnimationDone();
        }
    }

    // A click as the control's touch handler takes it, for a control that another one covers.
    static void Click(engine::GameObject& control) {
        engine::ui::PointerEventData data;
        control.GetComponent<UIBases::UI_EventHandler>()->OnClickHandler.Invoke(data);
    }

    template <class Popup>
    static Popup* Top() {
        return Managers::Manager::UI()->GetPopupUI<Popup>();
    }
};

}  // namespace AppTest
