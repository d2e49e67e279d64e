/*
 * Shows a titled list of rewards in reusable cells and, if asked, starts the next run once it
 * closes. The SetReward overloads all go through Set, which resets the state and plays the clip,
 * and then Fill, which writes one cell per reward. A cell has two layouts, currency and equipment,
 * picked by the reward's kind. The clip's events replay particles, allow touches and close the
 * toast; needRestartStage_ carries the wish for a new run from Set to WhenAnimationDone.
 */
#include "ui/hud/notices/UI_RewardToast.h"

#include "core/Define.h"
#include "core/EnumNames.h"
#include "core/Extension.h"
#include "core/Functions.h"
#include "core/LocalString.h"
#include "core/Manager.h"
#include "core/ScreenDeclaration.h"
#include "core/SoundManager.h"
#include "core/StringMaker.h"
#include "core/UIManager.h"
#include "data/DbCurrency.h"
#include "data/DbSelector.h"
#include "data/IDbEquipment.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/anim/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "field/FieldManager.h"
#include "platform/time/TimeSpan.h"
#include "rules/CurrencyController.h"
#include "rules/DesignRow.h"
#include "ui/hud/notices/NoticeParts.h"

namespace UIs {
namespace {

using Data::CurrencyType;
using Managers::Base::UIManager;

std::string Amount(const platform::BigInteger& count) { return Define::AddUnit(count, 3, 2); }

const engine::Sprite* CurrencyIcon(CurrencyType currency, std::int32_t id) {
    return Controller::DesignRow<Data::DbCurrency>(currency).GetResource(id);
}

// What that many minutes of time away pay now, from the best stage.
platform::BigInteger OfflinePay(std::int64_t minutes, Controller::CurrencyController::OfflineRewardType type) {
    // The count is in minutes and the calculation gets it times 60, so 90 minutes go in as 5400.
    // Only the first line of the result is used, and an empty result shows as 0.
    const auto lines = Controller::CurrencyController::I().CalculateOfflineReward(minutes * 60, type);
    return lines.empty() ? platform::BigInteger(0) : lines.front().count;
}

void PlaySound(Managers::Base::SFXType sound) {
    if (Managers::Base::SoundManager* manager = Managers::Manager::Sound()) manager->PlaySFX(sound);
}

}  // namespace

engine::ScreenDecl UI_RewardToast_Item::Declaration() {
    return UIBases::DeclareScreen<UI_RewardToast_Item>(UIManager::kSubItemFolder);
}

bool UI_RewardToast_Item::Init() {
    if (!UI_Base::Init()) return false;
    BindAll(Bindings{});
    return true;
}

engine::ui::Text& UI_RewardToast_Item::TextOf(Texts text) const { return *Get<engine::ui::Text>(text); }
engine::ui::Image& UI_RewardToast_Item::ImageOf(Images image) const { return *Get<engine::ui::Image>(image); }

// These four kinds are looked up as equipment rows and show a grade; the rest use the plain
// currency layout.
bool UI_RewardToast_Item::IsEquip(CurrencyType currency) {
    switch (currency) {
        case CurrencyType::Weapon:
        case CurrencyType::Accessory:
        case CurrencyType::Skill:
        case CurrencyType::Pet: return true;
        default: return false;
    }
}

// The meaning of count depends on the kind. For the three offline kinds it is minutes: 90 becomes
// a span of an hour and a half for OfflineReward, and for OfflineGold or OfflineExp the pay for
// that time, worked out at the moment of showing. For other kinds it is the amount itself.
std::string UI_RewardToast_Item::CountText(const Data::DbReward& reward) {
    using Type = Controller::CurrencyController::OfflineRewardType;
    switch (reward.currencyType) {
        case CurrencyType::OfflineReward:
            return StringMaker::GetDayTimeString(
                platform::TimeSpan(reward.count * platform::TimeSpan::kTicksPerMinute));
        case CurrencyType::OfflineGold: return Amount(OfflinePay(reward.count, Type::Gold));
        case CurrencyType::OfflineExp: return Amount(OfflinePay(reward.count, Type::Exp));
        default: return Amount(platform::BigInteger(reward.count));
    }
}

void UI_RewardToast_Item::Set(const Data::DbReward& reward) {
    Init();
    if (IsEquip(reward.currencyType)) {
        ShowEquip(reward);
    } else {
        ShowCurrency(reward.currencyType, reward.id, CountText(reward));
    }
    // Needed for reused cells, since Fill switches off those that a shorter list left over.
    gameObject().SetActive(true);
}

// Large amounts take the currency layout whatever their kind, and the count is shown as given,
// without the minutes conversion.
void UI_RewardToast_Item::Set(const Data::DbRewardBig& reward) {
    Init();
    ShowCurrency(reward.currencyType, reward.id, Amount(reward.count));
    gameObject().SetActive(true);
}

// Cells are reused, so the fields of the equipment layout are emptied here; otherwise a cell that
// last held a weapon would keep its grade and frame beside the new currency.
void UI_RewardToast_Item::ShowCurrency(CurrencyType currency, std::int32_t id, const std::string& count) {
    TextOf(Texts::T_Count).text = count;
    TextOf(Texts::T_EquipCount).text.clear();
    TextOf(Texts::T_Grade).text.clear();
    NoticeParts::Show(ImageOf(Images::IMG_Reward), CurrencyIcon(currency, id));
    NoticeParts::Show(ImageOf(Images::IMG_Equip), nullptr);
    NoticeParts::Show(ImageOf(Images::IMG_Grade), nullptr);
}

void UI_RewardToast_Item::ShowEquip(const Data::DbReward& reward) {
    const Data::IDbEquipment* item = Data::DbSelector::GetEquipment(reward.currencyType, reward.id);
    // Checked before the cell is touched, so a missing row throws with the old content still
    // intact. The exception passes up through Set and Fill, and the rewards after it are not
    // written.
    if (!item) {
        throw Controller::MissingDesignRowException(Utils::EnumToString(reward.currencyType) + " has no row " +
                                                    std::to_string(reward.id));
    }
    TextOf(Texts::T_Count).text.clear();
    TextOf(Texts::T_EquipCount).text = Amount(platform::BigInteger(reward.count));
    TextOf(Texts::T_Grade).text = NoticeParts::GradeName(item->GetGrade());
    NoticeParts::Show(ImageOf(Images::IMG_Reward), nullptr);
    NoticeParts::Show(ImageOf(Images::IMG_Equip), CurrencyIcon(reward.currencyType, reward.id));
    NoticeParts::Show(ImageOf(Images::IMG_Grade), NoticeParts::GradeFrame(item->GetGrade()));
}

void UI_RewardToast_Item::PlayParticles() { NoticeParts::Replay(Get<engine::ParticleSystem>(Particles::P_MagicDust)); }

engine::ScreenDecl UI_RewardToast::Declaration() {
    return UIBases::DeclareScreen<UI_RewardToast>(UIManager::kSceneFolder, true);
}

bool UI_RewardToast::Init() {
    if (!UI_Scene::Init()) return false;
    BindAll(Bindings{});
    if (auto* canvas = gameObject().GetComponent<engine::ui::Canvas>()) canvas->SetSortingOrder(kSortingOrder);
    engine::AnimationEvents::Register("PlayParticles", &UI_RewardToast::PlayParticles);
    engine::AnimationEvents::Register("EnableTouchClose", &UI_RewardToast::EnableTouchClose);
    engine::AnimationEvents::Register("WhenAnimationDone", &UI_RewardToast::WhenAnimationDone);
    animator_ = gameObject().GetOrAddComponent<engine::Animator>();
    // The dimmer always takes touches, so nothing beneath is touched; it closes only once allowed.
    Utils::Extension::BindEvent(
        &Get<engine::ui::Image>(Images::IMG_Dimmed)->gameObject(), [this] { return touchClose_; },
        [this](engine::ui::PointerEventData&) { WhenAnimationDone(); }, Utils::UIEffectType::None, false);
    return true;
}

// Cells are numbered in order of making; the result is null past the end or when the cell's object
// is gone.
UI_RewardToast_Item* UI_RewardToast::Cell(std::size_t index) const {
    return index < items_.size() ? items_[index].Get() : nullptr;
}

// Shared start of the SetReward overloads. It has to run before Fill, because its Init call binds
// the Rewards object the cells are made under.
void UI_RewardToast::Set(const std::string& title, bool needRestartStage) {
    Init();
    // A toast that replaces a dungeon clear's keeps its restart, or the field would never run again.
    needRestartStage_ = needRestartStage_ || needRestartStage;
    prevPlayed_ = 0;
    // Shut again for each showing, so touches wait for this clip's own EnableTouchClose event.
    touchClose_ = false;
    Get<engine::ui::Text>(Texts::T_RewardInfo)->text = title;
    PlaySound(Managers::Base::SFXType::Reward);
    animator_->Play(kShowClip);
}

// Grows the set of cells on demand and never shrinks it. Five rewards followed by three rewrite
// cells 0 to 2 and hide 3 and 4; six after that bring both back and make one more. The type of
// Reward selects which Set overload of the cell is called.
template <class Reward>
void UI_RewardToast::Fill(const std::vector<Reward>& rewards) {
    engine::GameObject* parent = Get<engine::GameObject>(Objects::Rewards);
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        if (items_.size() < i + 1) {
            UI_RewardToast_Item* made = Managers::Manager::UI()->MakeSubItem<UI_RewardToast_Item>(parent);
            // Reached only when the existing cells are used up, so leaving early skips the
            // remaining rewards but no stale cell that would need hiding.
            if (!made) return;
            items_.emplace_back(made);
        }
        // A cell whose object is gone keeps its place in the list, and the reward at that index is
        // passed over.
        if (UI_RewardToast_Item* cell = items_[i].Get()) cell->Set(rewards[i]);
    }
    for (std::size_t i = rewards.size(); i < items_.size(); ++i) {
        if (UI_RewardToast_Item* cell = items_[i].Get()) cell->gameObject().SetActive(false);
    }
}

// Resolves the title and hands over to the overload that takes a finished string.
void UI_RewardToast::SetReward(std::int32_t textId, const std::vector<Data::DbReward>& rewards, bool needRestartStage) {
    SetReward(Utils::LocalString::Get(textId), needRestartStage, rewards);
}

void UI_RewardToast::SetReward(std::int32_t textId, const std::vector<Data::DbRewardBig>& rewards,
                               bool needRestartStage) {
    Set(Utils::LocalString::Get(textId), needRestartStage);
    Fill(rewards);
}

void UI_RewardToast::SetReward(const std::string& title, bool needRestartStage,
                               const std::vector<Data::DbReward>& rewards) {
    Set(title, needRestartStage);
    Fill(rewards);
}

void UI_RewardToast::PlayParticles(int max) {
    // Here max is a marker, not a number of systems: the cells replay their own particles, and
    // prevPlayed_ stays as it was for the toast's own bursts.
    if (max == kCellParticles) {
        for (const auto& cell : items_) {
            if (cell) cell->PlayParticles();
        }
        return;
    }
    NoticeParts::ReplayUpTo(prevPlayed_, max, kOwnParticles,
                            [this](int index) { return Get<engine::ParticleSystem>(index); });
}

// Runs from the clip's event and from an allowed touch on the dimmer. Touches are shut off before
// the close, so a further one cannot repeat it, and the close comes before the next run is
// started.
void UI_RewardToast::WhenAnimationDone() {
    UIManager::PlayCloseSound();
    touchClose_ = false;
    if (UIManager* ui = Managers::Manager::UI()) ui->CloseSingleUI(this);
    if (!needRestartStage_) return;
    // Cleared before SpawnGame, so a toast set while the run starts does not inherit this request.
    // With no field manager the request is spent as well: it is logged and not tried again.
    needRestartStage_ = false;
    if (Managers::Game::FieldManager* field = Managers::Manager::Field()) {
        field->SpawnGame(false, true, true);
    } else {
        engine::Log::Error("UI_RewardToast: no battle field to start the next run on");
    }
}

}  // namespace UIs
