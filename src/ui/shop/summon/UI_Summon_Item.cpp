/*
 * Drives the shop entry of one summon kind: two products, the level and exp bar, the level reward
 * and the info popups. SetInfo stores the kind and then binds, because the lock, the bonus and the
 * watched fields all depend on it. From then on two watchers keep the entry current, one redrawing
 * the product buttons when a balance changes and one redrawing the level, bar and reward when the
 * exp changes. OnEnable connects the watchers and OnDisable releases them, so a hidden entry does
 * not react.
 */
#include "ui/shop/summon/UI_Summon_Item.h"

#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "core/Define.h"
#include "core/EnumNames.h"
#include "core/Extension.h"
#include "core/LocalString.h"
#include "core/Manager.h"
#include "core/ScreenDeclaration.h"
#include "core/StringMaker.h"
#include "core/TextFormat.h"
#include "core/UIManager.h"
#include "core/Util.h"
#include "data/DbSummonLevel.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/ShineEffect.h"
#include "engine/ui/Text.h"
#include "rules/CurrencyController.h"
#include "rules/LevelController.h"
#include "ui/hud/widgets/UI_Locked.h"
#include "ui/shop/summon/SummonProducts.h"
#include "ui/shop/summon/UI_SummonBonus.h"
#include "ui/shop/summon/UI_SummonProbability.h"
#include "userdata/DbUserLevel.h"

namespace UIs {
namespace {

using Controller::CurrencyController;
using Controller::LevelController;
using Data::SummonType;

// Builds the front of an error message that names the kind; the caller passes the end of the
// sentence.
std::string Undefined(SummonType type, const char* what) {
    return "소환타입 " + Utils::EnumToString(type) + " 에 정의된 " + what;
}

// The kind's exp and claimed-reward fields; relics have none.
std::vector<Utils::WatchedField> ExpFields(SummonType type) {
    // Has to be a reference: the lists below hold addresses of the row's fields, and with a copy
    // they would point into a local that is gone on return.
    Data::DbUserLevel& row = LevelController::Data();
    switch (type) {
        case SummonType::Weapon: return {&row.WeaponSummonExp, &row.WeaponSummonReward};
        case SummonType::Accessory: return {&row.AccessorySummonExp, &row.AccessorySummonReward};
        case SummonType::Skill: return {&row.SkillSummonExp, &row.SkillSummonReward};
        // Necklaces have exp but no claimed-reward field, which is why WhenSummonExpChanged stops
        // before the reward part for them.
        case SummonType::Necklace: return {&row.NecklaceSummonExp};
        case SummonType::Relic: return {};
    }
    throw std::invalid_argument(Undefined(type, "경험치가 없습니다."));
}

// Picks the exp column of the level row: weapons and accessories share one, skills and necklaces
// have their own. Relics throw here, so SetInfo must not let them reach the exp watcher.
std::int32_t NeedOf(SummonType type, const Data::DbSummonLevel& next) {
    switch (type) {
        case SummonType::Weapon:
        case SummonType::Accessory: return next.NeedExp;
        case SummonType::Skill: return next.SkillNeedExp;
        case SummonType::Necklace: return next.NecklaceNeedExp;
        case SummonType::Relic: break;
    }
    throw std::invalid_argument(Undefined(type, "경험치가 없습니다."));
}

}  // namespace

engine::ScreenDecl UI_Summon_Item::Declaration() {
    engine::ScreenDecl decl = UIBases::DeclareScreen<UI_Summon_Item>(Managers::Base::UIManager::kSubItemFolder);
    // Both product buttons carry a lock icon of the same name, so each is declared with its
    // button's path.
    decl.children = {engine::Child<engine::ui::Text>(kName), engine::Child<engine::GameObject>(kBonus),
                     engine::Child<engine::GameObject>(kProbability),
                     engine::Child<engine::GameObject>(std::string("B_Summon1/") + kLockIcon),
                     engine::Child<engine::GameObject>(std::string("B_Summon2/") + kLockIcon)};
    return decl;
}

// No value means that the kind is open from the start, and BindProducts then binds its buttons at
// once. The throw is reached only by a value outside the listed kinds.
std::optional<Data::LockType> UI_Summon_Item::LockOf(SummonType type) {
    switch (type) {
        case SummonType::Weapon: return std::nullopt;
        case SummonType::Accessory: return Data::LockType::AccessorySummon;
        case SummonType::Skill: return Data::LockType::SkillSummon;
        case SummonType::Relic: return Data::LockType::Relic;
        case SummonType::Necklace: return Data::LockType::Necklace;
    }
    throw std::invalid_argument(Undefined(type, "LockType이 없습니다."));
}

bool UI_Summon_Item::HaveBonus(SummonType type) {
    return type == SummonType::Weapon || type == SummonType::Accessory || type == SummonType::Skill;
}

// summonType_ must be set before this runs, since the lock is chosen from it while binding. The
// parts bound here are not bound again by a later SetInfo once the base Init answers false.
bool UI_Summon_Item::Init() {
    if (!UI_Base::Init()) return false;
    BindAll(Bindings{});
    BindProducts();
    if (HaveBonus()) {
        if (engine::ui::Image* reward = ImageAt(Images::B_Reward)) {
            Utils::Extension::BindEvent(
                &reward->gameObject(), [this] { return RewardCondition(); }, [this](auto&) { GetReward(); },
                Utils::UIEffectType::Bounce, false);
        }
        if (engine::GameObject* bonus = Util::FindChild(&gameObject(), kBonus, true)) {
            Utils::Extension::BindEvent(bonus, [] { return true; }, [this](auto&) { OpenBonusInfo(); });
        }
    }
    if (engine::GameObject* probability = Util::FindChild(&gameObject(), kProbability, true)) {
        Utils::Extension::BindEvent(probability, [] { return true; }, [this](auto&) { OpenProbabilityInfo(); });
    }
    // Without a localization the entry still gets its texts, because SetInfo calls
    // OnLanguageChanged itself; they just do not follow a change of language.
    if (engine::Localization::HasCurrent()) {
        languageWatch_ =
            engine::Localization::Current().SubscribeLocaleChanged([this](const std::string&) { OnLanguageChanged(); });
    }
    return true;
}

// A kind without a lock gets its buttons and watcher at once. For the others the binding is handed
// to UI_Locked as a callback, so until that runs a button has no summon handler from here.
void UI_Summon_Item::BindProducts() {
    const std::optional<Data::LockType> lock = LockOf(summonType_);
    if (!lock) {
        BindProduct(Images::B_Summon1, 0);
        BindProduct(Images::B_Summon2, 1);
        MakeCurrencyWatcher();
        return;
    }
    const std::pair<Images, int> products[] = {{Images::B_Summon1, 0}, {Images::B_Summon2, 1}};
    for (const auto& [button, number] : products) {
        engine::ui::Image* image = ImageAt(button);
        if (!image) continue;
        const bool last = number == 1;
        Utils::Extension::GetOrAddComponent<UI_Locked>(image->gameObject())
            ->Set(*lock, image, Util::FindChild(&image->gameObject(), kLockIcon, false), nullptr,
                  [this, button, number, last] {
                      BindProduct(button, number);
                      if (last) MakeCurrencyWatcher();
                  });
    }
}

// The product number is fixed per button, while the currency is read at the moment of the check or
// summon, so switching the currency needs no new binding.
void UI_Summon_Item::BindProduct(Images button, int summonNumber) {
    engine::ui::Image* image = ImageAt(button);
    if (!image) return;
    Utils::Extension::BindEvent(
        &image->gameObject(), [this, summonNumber] { return Condition(summonNumber); },
        [this, summonNumber](auto&) { Summon(summonNumber); });
}

void UI_Summon_Item::MakeCurrencyWatcher() {
    // One watcher serves both buttons, and a repeated call keeps the existing one.
    if (currencyEventHandler_) return;
    // The buttons are drawn once right away, so that they look right before any balance has
    // changed.
    WhenCurrencyChanged();
    CurrencyController& currency = CurrencyController::I();
    Utils::EventsManager::Config watch;
    watch.handler = [this] { WhenCurrencyChanged(); };
    // Both balances are watched whatever currency is chosen, so SetSummonCurrency can switch
    // between them without rebuilding the watcher.
    watch.updatedField = {&currency.GetMoneyModel(Data::CurrencyType::Dia),
                          &currency.GetTicketModel(Define::SummonTypeToTicket(summonType_))};
    currencyEventHandler_ = std::make_unique<Utils::EventsManager>(this, std::move(watch));
    // An inactive entry is left unconnected here; OnEnable connects it when it is shown.
    if (gameObject().activeInHierarchy()) currencyEventHandler_->Reconnect(false);
}

void UI_Summon_Item::MakeExpWatcher() {
    Utils::EventsManager::Config watch;
    watch.handler = [this] { WhenSummonExpChanged(); };
    watch.updatedField = ExpFields(summonType_);
    // Unlike the currency watcher this one is replaced on each call, so a second SetInfo watches
    // the fields of the new kind and the old watcher is destroyed.
    expEventHandler_ = std::make_unique<Utils::EventsManager>(this, std::move(watch));
    if (gameObject().activeInHierarchy()) expEventHandler_->Reconnect(false);
    WhenSummonExpChanged();
}

void UI_Summon_Item::OnEnable() {
    UI_Base::OnEnable();
    // Either watcher may still be missing: the currency one waits for the unlock and relics never
    // get an exp watcher.
    if (currencyEventHandler_) currencyEventHandler_->Reconnect(true);
    if (expEventHandler_) expEventHandler_->Reconnect(true);
}

void UI_Summon_Item::OnDisable() {
    // The watchers are only disconnected, not destroyed, so the next OnEnable can connect them
    // again. The order mirrors OnEnable, with the base class last.
    if (currencyEventHandler_) currencyEventHandler_->Dispose();
    if (expEventHandler_) expEventHandler_->Dispose();
    UI_Base::OnDisable();
}

void UI_Summon_Item::SetInfo(SummonType summonType) {
    // Stored before Init, which reads it to choose the lock and the bonus buttons.
    summonType_ = summonType;
    Init();
    OnLanguageChanged();
    // Relics have no exp to watch, and going on would make NeedOf throw.
    if (summonType_ == SummonType::Relic) return;
    MakeExpWatcher();
}

// Also does the first fill from SetInfo. It sets only the name and the two product counts; the
// level text comes from WhenSummonExpChanged.
void UI_Summon_Item::OnLanguageChanged() {
    if (engine::ui::Text* name = Util::FindChild<engine::ui::Text>(&gameObject(), kName, false)) {
        name->text = StringMaker::GetSummonName(summonType_);
    }
    if (engine::ui::Text* text = TextAt(Texts::T_Summon1Count)) {
        text->text = SummonProducts::CountText(SummonProducts::Get(summonType_, 0));
    }
    if (engine::ui::Text* text = TextAt(Texts::T_Summon2Count)) {
        text->text = SummonProducts::CountText(SummonProducts::Get(summonType_, 1));
    }
}

// 0 stands for diamonds, any other value for the kind's own payment. Prices and icons change
// first, then the buttons are checked again, because a product affordable in one currency may not
// be in the other.
void UI_Summon_Item::SetSummonCurrency(int currency) {
    summonCurrency_ = currency;
    const bool isDia = currency == 0;
    if (engine::ui::Text* cost = TextAt(Texts::T_CostSummon1)) {
        cost->text = SummonProducts::CostText(SummonProducts::Get(summonType_, 0), isDia);
    }
    if (engine::ui::Text* cost = TextAt(Texts::T_CostSummon2)) {
        cost->text = SummonProducts::CostText(SummonProducts::Get(summonType_, 1), isDia);
    }
    const engine::Sprite* icon = SummonProducts::Icon(SummonProducts::Payment(summonType_, isDia));
    for (Images member : {Images::IMG_Cost1, Images::IMG_Cost2}) {
        if (engine::ui::Image* image = ImageAt(member)) image->sprite = icon;
    }
    WhenCurrencyChanged();
}

// Despite its name, the argument is the product number, 0 or 1 for the two buttons, and not a
// summon kind.
bool UI_Summon_Item::Condition(int summonTypeIdx) const {
    return CurrencyController::I().CheckSummonCurrency(summonType_, PaidWith(), summonTypeIdx);
}

void UI_Summon_Item::Summon(int summonNumber) {
    // The result is not used: when the summon is paid, the changed balance reaches the buttons
    // through the currency watcher.
    CurrencyController::I().TrySummon(summonType_, PaidWith(), summonNumber);
}

bool UI_Summon_Item::RewardCondition() const { return LevelController::I().CanGetSummonReward(summonType_); }

void UI_Summon_Item::GetReward() { LevelController::I().GetSummonLevelReward(summonType_); }

void UI_Summon_Item::OpenBonusInfo() {
    if (summonType_ == SummonType::Relic) return;
    // The popup shows nothing of this kind until Set is called, so opening and setting belong
    // together; if no popup comes back, the click has no effect.
    if (auto* bonus = Managers::Manager::UI()->ShowPopupUI<UI_SummonBonus>()) bonus->Set(summonType_);
}

void UI_Summon_Item::OpenProbabilityInfo() {
    if (auto* probability = Managers::Manager::UI()->ShowPopupUI<UI_SummonProbability>()) {
        probability->Set(summonType_);
    }
}

void UI_Summon_Item::WhenCurrencyChanged() {
    if (engine::ui::Image* button = ImageAt(Images::B_Summon1)) button->material = Define::GetUIMaterial(!Condition(0));
    if (engine::ui::Image* button = ImageAt(Images::B_Summon2)) button->material = Define::GetUIMaterial(!Condition(1));
}

void UI_Summon_Item::WhenSummonExpChanged() {
    LevelController& levels = LevelController::I();
    // The need belongs to the next level, whereas the level text further down shows the current
    // one.
    const std::int32_t need = NeedOf(summonType_, levels.GetNextSummonLevelMeta(summonType_));
    const platform::BigInteger& exp = levels.GetSummonExp(summonType_);
    if (engine::ui::Text* level = TextAt(Texts::T_Level)) {
        level->text = Utils::FormatText(Utils::LocalString::Get(kLevelText),
                                        std::to_string(levels.GetSummonLevel(summonType_)));
    }
    engine::ui::Text* expText = TextAt(Texts::T_Exp);
    engine::ui::Image* bar = ImageAt(Images::IMG_Exp);
    // A need of 0 means that there is nothing left to fill: the numbers are cleared and the bar
    // stands full. The branch also keeps the division below from dividing by zero.
    if (need != 0) {
        if (expText) expText->text = Define::AddUnit(exp, 3, 2) + "/" + Define::AddUnit(platform::BigInteger(need), 3, 2);
        // The exp becomes a double before the division: 150 of 200 fills 0.75 of the bar, where
        // whole numbers would give 0.
        if (bar) bar->SetFillAmount(static_cast<float>(static_cast<double>(exp) / need));
    } else {
        if (expText) expText->text.clear();
        if (bar) bar->SetFillAmount(1);
    }
    if (summonType_ == SummonType::Necklace) return;
    // Asked once so that the look, the animation and the shine agree. The reward button uses the
    // same check for its clicks, so it draws attention only when a claim would be accepted.
    const bool claimable = RewardCondition();
    if (engine::ui::Image* reward = ImageAt(Images::B_Reward)) reward->material = Define::GetUIMaterial(!claimable);
    if (engine::Animator* animator = Get<engine::Animator>(Animators::B_Reward)) animator->SetEnabled(claimable);
    if (auto* shine = Get<engine::ui::ShineEffect>(Shines::B_Reward)) shine->SetEnabled(claimable);
}

}  // namespace UIs
