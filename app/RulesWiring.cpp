/*
 * Supplies the rule controllers with what they need from each other and from the HUD. Small
 * adapters without state of their own sit between the controllers' interfaces and the seams of the
 * user rows; they forward each call and convert a value where the two sides differ. InstallRules
 * puts them in place, InitFieldControllers then starts the controllers on the field, and
 * UninstallRules takes everything out in the reverse order of installing. The adapters look most
 * controllers up on each call, so a controller that is reset between logins is not held by an old
 * pointer.
 */
#include "RulesWiring.h"

#include "ItemWiring.h"
#include "LadderWiring.h"
#include "NoticeWiring.h"
#include "ProgressWiring.h"
#include "QuestWiring.h"
#include "SeasonWiring.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/EnumNames.h"
#include "core/Manager.h"
#include "core/UIManager.h"
#include "core/SaveTrigger.h"
#include "core/ServerClock.h"
#include "data/DbInAppShop.h"
#include "data/DbLevelPoint.h"
#include "data/IDbCharacterStat.h"
#include "data/DbSelector.h"
#include "engine/Log.h"
#include "rules/BadgeController.h"
#include "rules/BoughtLevels.h"
#include "rules/CurrencyController.h"
#include "rules/DesignRow.h"
#include "rules/EquipController.h"
#include "rules/LevelController.h"
#include "rules/QuestController.h"
#include "rules/SeasonPassController.h"
#include "rules/WalletParts.h"
#include "rules/StatRules.h"
#include "rules/TotalStatController.h"
#include "ui/hud/notices/UI_Toast.h"
#include "ui/shop/events/UI_OncePackage.h"
#include "ui/hud/widgets/UI_PowerToast.h"
#include "userdata/DbUserLevel.h"
#include "userdata/DbUserLevelPoint.h"
#include "userdata/DbUserStat.h"
#include "userdata/CurrencyRules.h"
#include "userdata/LiveRow.h"
#include "userdata/StatRules.h"
#include "userdata/WalletHooks.h"

namespace Game {
namespace {

using Controller::TotalStatController;
using Data::StatType;
using enum Data::StatType;
using Level = Data::DbField<std::int32_t>;

// Until StatController and LevelPointController land: the value of each bought level, read from
// the user rows and the level tables.
class BoughtStatsFromRows final : public Controller::IBoughtStats {
public:
    std::int64_t GoldStatValue(StatType type) const override {
        const auto level = kGold.find(type);
        // A stat that gold does not buy is worth 0. A stat that is in the map but has no table row
        // for its level throws further down, because that is a gap in the design tables and not an
        // ordinary zero.
        if (level == kGold.end()) return 0;
        const auto& row = Data::LiveRow<Data::DbUserStat>("DbUserStat");
        // The map gives the member of the user row that holds this stat's level. The -> binds
        // before the .*, so the member pointer is taken from the map first and then applied to the
        // row.
        const std::int32_t at = (row.*level->second).Value();
        const Data::IDbCharacterStat* stat = Data::DbSelector::GetCharacterStat(type, at);
        if (!stat) {
            throw Controller::MissingDesignRowException(Utils::EnumToString(type) + " level table has no row " +
                                                        std::to_string(at));
        }
        return stat->GetValue();
    }

    // Level x the row's value per level; a stat never levelled needs no row (the table has
    // rows only for the stats offered so far).
    std::int64_t LevelPointValue(StatType type) const override {
        const auto level = kLevelPoint.find(type);
        if (level == kLevelPoint.end()) return 0;
        const auto& row = Data::LiveRow<Data::DbUserLevelPoint>("DbUserLevelPoint");
        const std::int32_t at = (row.*level->second).Value();
        // The test for 0 comes first so that the design row is looked up only for a level that was
        // bought. Level 3 with a value of 50 per level gives 150. The level is widened before
        // multiplying, which keeps the product in 64 bits: 100000 x 50000 gives 5000000000.
        return at == 0 ? 0 : std::int64_t{at} * Controller::DesignRow<Data::DbLevelPoint>(type).Value;
    }

private:
    // The maps pair a stat with the row field that holds its bought level. They are references,
    // bound further down in this namespace.
    static const std::map<StatType, Level Data::DbUserStat::*>& kGold;
    static const std::map<StatType, Level Data::DbUserLevelPoint::*>& kLevelPoint;
};

// The rise of the combat power shows on the HUD's power toast.
class HudPowerToast final : public Controller::IPowerToast {
public:
    void Set(const platform::BigInteger& power, const platform::BigInteger& rise) override {
        Managers::Base::UIManager* ui = Managers::Manager::UI();
        // With no UI manager, or when the toast cannot be shown, the rise is dropped without a
        // message.
        if (auto* toast = ui ? ui->ShowSingleUI<UIs::UI_PowerToast>() : nullptr) toast->Set(power, rise);
    }
};

// The final stats as the user rows and the ranking display ask for them.
class TotalStats final : public Data::IStatRules {
public:
    void Apply(StatType type) override { TotalStatController::I().Apply(type); }
    void Disapply(StatType type) override { TotalStatController::I().Disapply(type); }
    // The power is read from a static value of the controller, while the other answers come from
    // its current instance.
    platform::BigInteger CombatPower() const override { return TotalStatController::Power.Value(); }
    platform::BigInteger Attack() const override { return TotalStatController::I().GetAttack(false, false, 0); }
    platform::BigInteger Hp() const override { return TotalStatController::I().Hp(); }
};

// Both references bind once, during static initialisation, so the two lookups in
// BoughtStatsFromRows may be used only after that.
const std::map<StatType, Level Data::DbUserStat::*>& BoughtStatsFromRows::kGold =
    Controller::BoughtLevels::GoldStatFields();
const std::map<StatType, Level Data::DbUserLevelPoint::*>& BoughtStatsFromRows::kLevelPoint =
    Controller::BoughtLevels::LevelPointFields();

// The final stats as the wallet and levels read them.
class FinalStats final : public Controller::IFinalStats {
public:
    std::int64_t GetStat(StatType type) const override { return TotalStatController::I().GetStat(type); }
    void Apply(StatType type) override { TotalStatController::I().Apply(type); }
};

// The currency rules as the wallet and the item rows ask for them.
class WalletCurrencyRules final : public Data::ICurrencyRules {
public:
    platform::BigInteger StoneAmount(Data::CurrencyType stone) const override {
        return Controller::CurrencyController::I().GetStoneModel(stone).Value();
    }
    bool TryUse(Data::CurrencyType currency, const platform::BigInteger& count) override {
        return Controller::CurrencyController::I().TryUse(currency, count);
    }
    void GetReward(Data::CurrencyType currency, const platform::BigInteger& count, std::int32_t id,
                   bool doNotDiaQuest) override {
        Controller::CurrencyController::I().GetReward(currency, count, id, doNotDiaQuest);
    }
    void GetRewards(const std::vector<Data::DbReward>& lines) override {
        Controller::CurrencyController::I().GetRewards(lines);
    }
    void GetBookReward(const Data::DbBook& book, std::int32_t count) override {
        Controller::CurrencyController::I().GetReward(book, count);
    }
    // The unnamed first parameter is the source name, such as "Quest" from the quest payouts. The
    // wallet's log takes the amount alone.
    void SetDiaLog(const std::string&, const platform::BigInteger& toIncrease) override {
        Controller::CurrencyController::I().SetDiaLog(toIncrease);
    }
    // This seam also carries three notices from the rows, and they do not all go to the wallet: a
    // book update goes to the badges and the season pass start-up to its own controller.
    void EventPackagesChanged() override { Controller::CurrencyController::I().RaiseEventPackagesChanged(); }
    void OnBookUpdated() override { Controller::BadgeController::I().OnBookUpdated(); }
    void SeasonPassInit() override { Controller::SeasonPassController::I().Init(); }
};

// The one-time package offer is its popup, which opens the offer's window; the toasts are the
// HUD's toast and the reward toast.
class WalletScreens final : public Controller::IWalletScreens {
public:
    void ShowOncePackage(const Data::DbInAppShop& row) override {
        if (auto* popup = Managers::Manager::UI()->ShowPopupUI<UIs::UI_OncePackage>(row.Resource)) popup->Set(row);
    }
    void ShowToast(std::int32_t textId) override { UIs::ShowToast(textId); }
    void ShowRewardToast(std::int32_t textId, const std::vector<Data::DbReward>& lines) override {
        // Goes through the reward toast seam rather than calling the free ShowRewardToast, so the
        // display installed there decides how the lines are shown.
        Data::RewardToast().Call(&Data::IRewardToast::ShowRewardToast, textId, lines);
    }
};

// The wallet's quest reports go to the quests; a state past the 32-bit range saturates.
class QuestsForWallet final : public Controller::IQuests {
public:
    void DoQuests(Data::QuestType type, std::int32_t count) override {
        Controller::QuestController::I().DoQuests(type, count);
    }
    void SetQuest(Data::QuestType type, std::int64_t value) override {
        // A value of 3000000000 becomes 2147483647. Without the clamp the cast below would turn it
        // into -1294967296, and the quest would see a negative state.
        const auto clamped = std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                      std::numeric_limits<std::int32_t>::max());
        Controller::QuestController::I().SetQuest(type, static_cast<std::int32_t>(clamped));
    }
};

// The wallet's and levels' saves by reason name, through the local-save seam.
class SaveByReason final : public Controller::ILocalSave {
public:
    void ForceSave(std::string_view reason) override {
        const std::optional<FORCESAVE> parsed = Utils::ParseEnum<FORCESAVE>(reason);
        // The reason has to match the name of a FORCESAVE value. An unknown name throws, so a
        // misspelt or renamed reason shows up at the first save instead of silently saving
        // nothing.
        if (!parsed) throw std::logic_error("no local save reason " + std::string(reason));
        SaveTrigger().Call(&ISaveTrigger::ForceSave, *parsed);
    }
};

// The equipped pets' bonus to the book unit, asked of the equipment rules when it is needed.
class EquippedPets final : public Controller::IEquippedPets {
public:
    std::int64_t GetPetHpBonus() const override { return Controller::EquipController::I().GetPetHpBonus(); }
};

// The install points below keep the addresses of these objects, so they have static lifetime and
// not that of a login.
FinalStats g_finalStats;
EquippedPets g_pets;
SaveByReason g_save;
QuestsForWallet g_quests;
HudRewards g_rewards;
WalletCurrencyRules g_currencyRules;
BoughtStatsFromRows g_boughtStats;
HudPowerToast g_powerToast;
TotalStats g_totalStats;
WalletScreens g_walletScreens;

}  // namespace

// Starts the controllers one after another: wallet, items, quests, progress, seasons. Call it
// after InstallRules, because the wallet parts, the stat rules and the neighbours of the quests
// are filled in there.
void InitFieldControllers() {
    // Problems in the VIP benefit rows are reported one by one and do not stop the start-up.
    for (const std::string& problem : Controller::LevelController::CheckVipBenefitRows()) {
        engine::Log::Error(problem);
    }
    Controller::CurrencyController& wallet = Controller::CurrencyController::I();
    wallet.Init();
    InitItemControllers();
    // Read after the wallet and item start-up, so the line reports the balance that those two
    // steps leave.
    engine::Log::Info("Level points after the start-up correction: ",
                      wallet.GetEtcModel(Data::CurrencyType::LevelPoint).Value(), "; VIP grade ",
                      Controller::LevelController::I().GetCurrentVipGrade());
    // The quests take the time from the server clock, the same clock that HubQuit passes on, and
    // not from the device's.
    Controller::QuestController::I().Init(ServerClock::Now());
    InitProgressControllers();
    InitSeasonControllers();
}

void InstallRules() {
    // The values are matched by position, so their order has to follow the members of the struct.
    // LevelController's instance is captured by address at this moment, whereas CurrentAbilities
    // gives a forwarding object that finds its instance on each call.
    Controller::StatRules::Installed() = {&g_boughtStats, &Controller::LevelController::I(), &CurrentAbilities(),
                                           &g_powerToast};
    // The assignment replaces the whole set, so a part that is not named here falls back to its
    // default even if it was set before.
    Controller::WalletParts::Installed() = {.stats = &g_finalStats,
                                            .quests = &g_quests,
                                            .rewards = &g_rewards,
                                            .save = &g_save,
                                            .pets = &g_pets,
                                            .screens = &g_walletScreens};
    InstallItems();
    Data::StatRules().Install(g_totalStats);
    // Has to come before WireQuests, since the quests pay their rewards through this seam.
    Data::CurrencyRules().Install(g_currencyRules);
    WireQuests();
    WireLadder();
    WireSeason();
}

// Runs InstallRules backwards, so that a user of a seam is disconnected before the seam is
// emptied. For example, the quests are unwired before the currency rules go.
void UninstallRules() {
    UnwireSeason();
    UnwireLadder();
    UnwireQuests();
    Data::CurrencyRules().Uninstall();
    Data::StatRules().Uninstall();
    UninstallItems();
    Controller::WalletParts::Installed() = {};
    // Emptied before the two releases below: the installed set holds the forwarding object that
    // leads to the ability controller, and that controller's instance is about to be dropped.
    Controller::StatRules::Installed() = {};
    TotalStatController::Reset();
    ReleaseProgressControllers();
}

}  // namespace Game
