#pragma once

// The pass screens' fixture: the equipment fixture's shipped tables, templates and wallet rules,
// the pass records of a day in the first season, the season record, and a recorder for the
// season claims' reward toast.
#include <cstdint>
#include <optional>
#include <vector>

#include "core/Seam.h"
#include "core/ServerTimeStub.h"
#include "data/DbReward.h"
#include "engine/ui/Image.h"
#include "rules/CurrencyController.h"
#include "rules/SeasonPassController.h"
#include "ui/hero/inventory/EquipmentFixture.h"
#include "ui/shop/pass/UI_Pass.h"
#include "userdata/DbUserCurrency.h"
#include "userdata/DbUserPass.h"
#include "userdata/DbUserSeasonPass.h"
#include "userdata/WalletHooks.h"

namespace PassTest {

using Data::CurrencyType;
using Data::PassType;
using platform::BigInteger;
using UIs::UI_Pass;

class ToastRecorder final : public Data::IRewardToast {
public:
    void ShowRewardToast(std::int32_t textId, const std::vector<Data::DbReward>& rewards) override {
        toasts.emplace_back(textId, rewards);
    }
    std::vector<std::pair<std::int32_t, std::vector<Data::DbReward>>> toasts;
};

class PassFixture : public EquipmentTest::EquipmentFixture {
protected:
    // Inside the shipped first season (2026.1.1, 28 days).
    static inline const platform::DateTime kInSeason{2026, 1, 10, 12, 0, 0, 0, platform::DateTimeKind::Utc};

    PassFixture() {
        CoreTest::SetServerTime([] { return kInSeason; });
        Data::DbUserSeasonPass().Set(std::nullopt);
        Data::DbUserCurrency::Wallet().SetPass(kInSeason);
    }
    ~PassFixture() override { CoreTest::SetServerTime({}); }

    static Controller::CurrencyController& Wallet() { return Controller::CurrencyController::I(); }
    static Controller::SeasonPassController& Season() { return Controller::SeasonPassController::I(); }
    static Data::DbUserSeasonPass& SeasonRow() { return Controller::SeasonPassController::Data(); }
    static Data::DbUserPass& Record(PassType pass) { return *Wallet().GetPassInfo(pass); }

    // The first shipped season, with fresh quests.
    static void StartSeason() {
        SeasonRow().CurrentId.SetValue(1);
        SeasonRow().InitQuest();
        Season().Init();
    }
    // Claims and progress of a pass, with its flags derived again.
    static void Progress(PassType pass, std::int32_t lastFree, std::int32_t progress) {
        Data::DbUserPass& record = Record(pass);
        record.LastFreeRewarded = lastFree;
        record.Progress = progress;
        record.SetGetCondition();
    }
    static void Dia(std::int64_t amount) { Wallet().GetMoneyModel(CurrencyType::Dia).SetValue(BigInteger(amount)); }
    static BigInteger DiaHeld() { return Wallet().GetMoneyModel(CurrencyType::Dia).Value(); }

    // The popup shown as the HUD shows it, set up on the next frame.
    UI_Pass& Open(std::optional<PassType> category = std::nullopt) {
        UI_Pass* popup = UI().ShowPopupUI<UI_Pass>();
        if (category) popup->OpenCategory(*category);
        engine_.RunFrame();
        engine_.RunFrame();
        return *popup;
    }
    void TapImage(UI_Pass& popup, UI_Pass::Images member) {
        Click(&popup.Get<engine::ui::Image>(member)->gameObject());
        engine_.RunFrame();
    }
    static bool Shown(const UI_Pass& popup, UI_Pass::GameObjects member) {
        return popup.Get<engine::GameObject>(member)->activeSelf();
    }
    static std::string Text(const UI_Pass& popup, UI_Pass::Texts member) {
        return popup.Get<engine::ui::Text>(member)->text;
    }

    ToastRecorder toasts_;
    Utils::SeamInstall<Data::IRewardToast> toastSeam_{Data::RewardToast(), toasts_};
};

}  // namespace PassTest
