/*
 * Drives the popup of one necklace: its stats, arrows to neighbouring necklaces, an equip toggle,
 * and a single upgrade button that merges, grows or awakens depending on GetNextUpgrade. Set
 * redraws everything for a necklace and points the watcher at the awakening stones and that
 * necklace's copies, which reruns WhenCurrencyChanged for costs and greying. Upgrade applies one
 * step, redraws the level section and binds the button again for the step that follows. The
 * methods share necklace_, and most of them rely on Set having assigned it.
 */
#include "ui/hero/inventory/UI_NecklaceGrowth.h"

#include <string>
#include <utility>
#include <vector>

#include "core/Define.h"
#include "core/Extension.h"
#include "core/LocalString.h"
#include "core/Manager.h"
#include "core/ResourceManager.h"
#include "core/ScreenDeclaration.h"
#include "core/StringMaker.h"
#include "core/TextFormat.h"
#include "core/UIManager.h"
#include "data/DbCurrency.h"
#include "data/DbNecklace.h"
#include "data/DbNecklaceAwakening.h"
#include "data/DbNecklaceEquipStat.h"
#include "data/DbNecklaceOwnStat.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/CurrencyController.h"
#include "rules/EquipController.h"
#include "ui/hero/UpgradeFeedback.h"
#include "ui/hero/inventory/NecklaceDisplay.h"
#include "ui/hud/notices/UI_AwakeningToast.h"
#include "ui/hud/widgets/UI_Star.h"
#include "userdata/DbUserNecklace.h"

namespace UIs {
namespace {

using Data::DbUserNecklace;

// Current and next value of a stat line; only a growth step shows the next one.
template <class Table>
std::string StatLine(Data::StatType type, std::int32_t growth, std::size_t column, bool growthStep) {
    // A level without a row, or a column past the end of Stats, reads as 0 instead of failing.
    auto valueAt = [column](std::int32_t level) -> std::int64_t {
        const Table* row = Table::Get(level);
        return row && column < row->Stats.size() ? row->Stats[column] : 0;
    };
    const std::int64_t current = valueAt(growth);
    const std::int64_t next = growthStep ? valueAt(growth + 1) : 0;
    // Zero stands for no next value. With 120 now and 150 at the next level, a growth step shows
    // the increase. For a merge or awakening step, or when no higher level has a row, next is 0
    // and only 120 is shown.
    return next != 0 ? StringMaker::GetIncreaseString(type, current, next) : StringMaker::GetFinalString(type, current);
}

// Uses the same two AddUnit arguments as the stones held, so both sides of a cost are shortened
// alike.
std::string Units(std::int64_t n) { return Define::AddUnit(std::to_string(n), 3, 2); }

// Dereferenced without a test, so the currency table must contain the awakening stone.
const Data::DbCurrency& Stones() { return *Data::DbCurrency::Get(Data::CurrencyType::AwakeningStone); }

platform::BigInteger StonesHeld() {
    return Controller::CurrencyController::I().GetStoneModel(Data::CurrencyType::AwakeningStone).Value();
}

}  // namespace

engine::ScreenDecl UI_NecklaceGrowth::Declaration() {
    engine::ScreenDecl decl = UIBases::DeclareScreen<UI_NecklaceGrowth>(Managers::Base::UIManager::kPopupFolder);
    decl.children = {engine::Child<engine::ui::Image>(kDimmed), engine::Child<engine::GameObject>(kStars)};
    return decl;
}

engine::ui::Text* UI_NecklaceGrowth::Text(Texts member) const { return Get<engine::ui::Text>(member); }

engine::ui::Image* UI_NecklaceGrowth::Image(Images member) const { return Get<engine::ui::Image>(member); }

void UI_NecklaceGrowth::Show(GameObjects member, bool shown) const {
    if (engine::GameObject* go = Get<engine::GameObject>(member)) go->SetActive(shown);
}

bool UI_NecklaceGrowth::Init() {
    if (!UI_Popup::Init()) return false;
    BindAll(Bindings{});
    using Utils::Extension;
    // The action dereferences PrevHave untested and relies on this condition having found a
    // neighbour. Both ask again at each tap, because necklace_ changes as the player steps
    // through. The next arrow works the same way.
    Extension::BindEvent(
        Get<engine::GameObject>(GameObjects::B_Prev), [this] { return necklace_ && necklace_->PrevHave(); },
        [this](auto&) { Set(*necklace_->PrevHave()); });
    Extension::BindEvent(
        Get<engine::GameObject>(GameObjects::B_Next), [this] { return necklace_ && necklace_->NextHave(false); },
        [this](auto&) { Set(*necklace_->NextHave(false)); });
    Extension::BindEvent(
        &Image(Images::B_Equip)->gameObject(), [this] { return necklace_ != nullptr; }, [this](auto&) { Equip(); });
    auto* resources = Managers::Manager::Resource();
    // Index 0 is the equip picture and index 1 the unequip picture; SetEquip picks between them by
    // whether the necklace is worn.
    equipBtnImgs_[0] = resources->Load<engine::Sprite>(kEquipSprite);
    equipBtnImgs_[1] = resources->Load<engine::Sprite>(kUnequipSprite);
    if (engine::GameObject* stars = gameObject().FindChild(kStars)) {
        starUI_ = engine::Handle<UI_Star>(Extension::GetOrAddComponent<UI_Star>(*stars));
    }
    if (engine::GameObject* dimmed = gameObject().FindChild(kDimmed)) {
        // A tap on the dimmed area closes the popup, without a press effect.
        Extension::BindEvent(
            dimmed, [] { return true; }, [this](auto&) { ClosePopupUI(); }, Utils::UIEffectType::None, false);
    }
    return true;
}

void UI_NecklaceGrowth::OnEnable() {
    UI_Popup::OnEnable();
    // Null until the first Set, so an enable before that has nothing to reconnect.
    if (currencyEventsManager_) currencyEventsManager_->Reconnect(true);
}

void UI_NecklaceGrowth::OnDisable() {
    if (currencyEventsManager_) currencyEventsManager_->Dispose();
    UI_Popup::OnDisable();
}

void UI_NecklaceGrowth::Set(DbUserNecklace& necklace) {
    Init();
    // Assigned before the helpers below, which read necklace_ rather than take a parameter. The
    // arrows call Set on the open popup, so everything that depends on the necklace has to be
    // redrawn here.
    necklace_ = &necklace;
    Show(GameObjects::B_Prev, necklace.PrevHave() != nullptr);
    Show(GameObjects::B_Next, necklace.NextHave(false) != nullptr);
    Text(Texts::T_Name)->text = Utils::LocalString::Get(necklace.Meta->NameId);
    for (Texts grade : {Texts::T_Grade1, Texts::T_Grade2}) NecklaceDisplay::GradeText(Text(grade), necklace);
    for (Images icon : {Images::IMG_Equipment1, Images::IMG_Equipment2}) NecklaceDisplay::Icon(Image(icon), necklace);
    for (Images frame : {Images::IMG_Grade1, Images::IMG_Grade2}) NecklaceDisplay::GradeFrame(Image(frame), necklace);
    SetEquip();
    LevelInfoSet();
    WhenCurrencyChanged();
    SetUpgradeBtn();
    auto& stones = Controller::CurrencyController::I().GetStoneModel(Data::CurrencyType::AwakeningStone);
    // Count belongs to this particular necklace, so the list is rebuilt on each Set; otherwise the
    // watcher would go on following the copies of the one shown before.
    std::vector<Utils::WatchedField> watched{&stones, &necklace.Count};
    if (currencyEventsManager_) {
        currencyEventsManager_->Set([this] { WhenCurrencyChanged(); }, std::move(watched));
    } else {
        Utils::EventsManager::Config config;
        config.handler = [this] { WhenCurrencyChanged(); };
        config.updatedField = std::move(watched);
        currencyEventsManager_ = std::make_unique<Utils::EventsManager>(this, std::move(config));
    }
}

void UI_NecklaceGrowth::SetEquip() {
    const bool worn = Controller::EquipController::I().IsEquipped(*necklace_);
    Image(Images::B_Equip)->sprite = equipBtnImgs_[worn ? 1 : 0];
    Text(Texts::T_Equip)->text = Utils::LocalString::Get(worn ? kUnequipText : kEquipText);
}

void UI_NecklaceGrowth::Equip() {
    Controller::EquipController& equip = Controller::EquipController::I();
    if (equip.IsEquipped(*necklace_)) {
        equip.RemoveNecklaceEquip(*necklace_);
    } else {
        equip.EquipNecklace(*necklace_);
    }
    // The popup has no watcher on the equipped necklace, so the button's picture and label are
    // refreshed by hand after the toggle.
    SetEquip();
}

void UI_NecklaceGrowth::LevelInfoSet() {
    const DbUserNecklace& necklace = *necklace_;
    const int step = necklace.GetNextUpgrade();
    const bool awakening = step == DbUserNecklace::kAwakening;
    const std::int32_t growth = necklace.Growth.Value();
    Text(Texts::T_Level)->text = NecklaceDisplay::LevelText(necklace);
    const bool growthStep = step == DbUserNecklace::kGrowth;
    // The stat table is read by growth level, and the necklace's EquipIdx selects its column in
    // that row.
    Text(Texts::T_EquipStat)->text = StatLine<Data::DbNecklaceEquipStat>(
        necklace.Meta->EquipStat, growth, static_cast<std::size_t>(necklace.Meta->EquipIdx), growthStep);
    // The owned bonus has one fixed stat type for all necklaces, unlike the equip stat, whose type
    // comes from Meta.
    Text(Texts::T_OwnStat)->text = StatLine<Data::DbNecklaceOwnStat>(
        Data::StatType::NecklaceHpBonus, growth, static_cast<std::size_t>(necklace.Meta->OwnIdx), growthStep);
    NecklaceDisplay::Stars(starUI_.Get(), necklace);
    SetAwakeningLines(step);
    Show(GameObjects::UI_Awk_Item, awakening);
    Image(Images::B_Upgrade)->color = awakening ? Define::ColorFFC34F : engine::Color::White();
    // A step that is neither awakening nor growth is labelled as a merge, which matches the
    // default case in WhenCurrencyChanged.
    const int label = awakening ? kAwakeningText : growthStep ? kGrowthText : kMergeText;
    Text(Texts::T_Upgrade)->text = Utils::LocalString::Get(label);
    // The icon shows what the step uses up: stones for an awakening, copies of the necklace itself
    // otherwise.
    if (awakening) {
        Image(Images::IMG_UpgradeIcon)->sprite = Stones().GetResource(0);
    } else {
        NecklaceDisplay::Icon(Image(Images::IMG_UpgradeIcon), necklace);
    }
}

void UI_NecklaceGrowth::SetAwakeningLines(int step) {
    const bool awakening = step == DbUserNecklace::kAwakening;
    const std::int32_t reached = necklace_->Awakening.Value();
    // The lock appears only while no awakening has been reached and the next step is not one
    // either.
    Show(GameObjects::IMG_AwkLock, !awakening && reached == 0);
    DbUserNecklace::AwakeningStats stats;
    // When neither condition holds, stats stays empty and the loop below hides every line.
    if (awakening || reached > 0) stats = necklace_->GetAwakeningStat(awakening);
    constexpr Texts kLines[kAwakeningLines] = {Texts::T_AwkStat0, Texts::T_AwkStat1, Texts::T_AwkStat2};
    constexpr GameObjects kRows[kAwakeningLines] = {GameObjects::Awk0, GameObjects::Awk1, GameObjects::Awk2};
    for (std::size_t i = 0; i < kAwakeningLines; ++i) {
        // With two stats the first two rows show and the third is hidden. Stats beyond
        // kAwakeningLines are not drawn.
        const bool shown = i < stats.size();
        Show(kRows[i], shown);
        if (!shown) continue;
        const auto& [type, values] = stats[i];
        // A second value of 0 means there is nothing to compare with: 10 and 15 give an increase,
        // 10 and 0 give plain 10.
        Text(kLines[i])->text = values.second != 0 ? StringMaker::GetIncreaseString(type, values.first, values.second)
                                                   : StringMaker::GetFinalString(type, values.first);
    }
}

void UI_NecklaceGrowth::WhenCurrencyChanged() {
    if (!necklace_) return;
    const DbUserNecklace& necklace = *necklace_;
    // Greys by the same CanUpgrade that the button's tap condition tests, so its look and its
    // behaviour agree.
    Image(Images::B_Upgrade)->material = Define::GetUIMaterial(!necklace.CanUpgrade());
    const std::int32_t copies = necklace.Count.Value();
    switch (necklace.GetNextUpgrade()) {
        case DbUserNecklace::kAwakening: {
            // An awakening costs two things: stones, written here, and copies, written to
            // T_AwkCount below.
            Text(Texts::T_UpgradeCost)->text =
                Define::AddUnit(StonesHeld(), 3, 2) + "/" + Units(necklace.GetAwakeningStoneCount());
            const std::int32_t need = necklace.GetAwakeningNeedCount();
            std::string held = Units(copies);
            // Compares the raw counts, since held is already shortened text. With 3 copies of 5
            // needed, only the 3 is coloured and the "/5" keeps the normal colour.
            if (copies < need) held = std::string("<color=") + kShortColor + ">" + held + "</color>";
            Text(Texts::T_AwkCount)->text = held + "/" + Units(need);
            break;
        }
        case DbUserNecklace::kGrowth:
            Text(Texts::T_UpgradeCost)->text = Units(copies) + "/" + Units(necklace.GetGrowthNeedCount());
            break;
        default: Text(Texts::T_UpgradeCost)->text = Units(copies) + "/" + Units(necklace.GetMergeNeedCount()); break;
    }
}

void UI_NecklaceGrowth::SetUpgradeBtn() {
    engine::GameObject* button = &Image(Images::B_Upgrade)->gameObject();
    // The next step may need another kind of event, so the old binding goes first; otherwise a
    // click and a long click could both stay on the button.
    Utils::Extension::UnbindEvent(button);
    const bool awakening = necklace_->GetNextUpgrade() == DbUserNecklace::kAwakening;
    Utils::Extension::BindEvent(
        button, [this] { return necklace_ && necklace_->CanUpgrade(); }, [this](auto&) { Upgrade(); },
        Utils::UIEffectType::Bounce, false, awakening ? Utils::UIEvent::Click : Utils::UIEvent::LongClick);
}

void UI_NecklaceGrowth::Upgrade() {
    DbUserNecklace& necklace = *necklace_;
    // Read before UpgradeIt, because the upgrade can move the necklace on to a different step and
    // the branches below need to know which one was just done.
    const int before = necklace.GetNextUpgrade();
    UpgradeFeedback::PlaySound();
    necklace.UpgradeIt();
    UpgradeFeedback::PlayEffect(Get<engine::GameObject>(GameObjects::EffectPosition));
    // Does not redraw the cost text; that is left to the watcher on stones and copies.
    LevelInfoSet();
    if (before == DbUserNecklace::kAwakening) {
        // Read after the upgrade, so this is the level just reached. If it is 3, the toast
        // receives the entries for levels 2 and 3, plus the option and stat of level 3.
        const std::int32_t level = necklace.Awakening.Value();
        // Looked up by the necklace's id and dereferenced at once, so every necklace that can
        // awaken needs a row in this table.
        const Data::DbNecklaceAwakening& row = *Data::DbNecklaceAwakening::Get(necklace.Id());
        if (auto* toast = Managers::Manager::UI()->ShowSingleUI<UI_AwakeningToast>()) {
            toast->SetInfo(Image(Images::IMG_Equipment1)->sprite, Utils::LocalString::Get(necklace.Meta->NameId), level,
                           row.GetLevel(level - 1), row.GetLevel(level), necklace.Meta->Grade,
                           StringMaker::GetAwakeningStringWithColor(row.GetOption(level),
                                                                    static_cast<float>(row.GetStat(level)), ""));
        }
    }
    if (before == DbUserNecklace::kGrowth && necklace.GetNextUpgrade() == DbUserNecklace::kAwakening) {
        // The awakening takes a tap of its own.
        if (auto* handler = Image(Images::B_Upgrade)->gameObject().GetComponent<UIBases::UI_EventHandler>()) {
            // Ends a press that is still being held. A growth that leads to another growth does
            // not come here, so the hold can carry on through it.
            handler->StopLongClick();
        }
    }
    // Comes after the hold is stopped, and binds the event kind that the new step calls for.
    SetUpgradeBtn();
}

}  // namespace UIs
