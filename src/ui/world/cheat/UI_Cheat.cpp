/*
 * Turns three dropdown choices (category, field, count) into a grant or a state change and shows
 * the outcome as text. Init fills one label list and one position-to-key map per category from the
 * data tables, and a category change swaps the matching labels into the field dropdown. On enter,
 * the chosen position is looked up in the category's map and the key goes to the currency
 * controller; the level category has fixed entries instead. Labels and maps must therefore stay in
 * step, position by position.
 */
#include "ui/world/cheat/UI_Cheat.h"

#include <algorithm>
#include <utility>

#include "core/Extension.h"
#include "core/LocalString.h"
#include "core/ScreenDeclaration.h"
#include "data/DbAccessory.h"
#include "data/DbCurrency.h"
#include "data/DbPet.h"
#include "data/DbSkill.h"
#include "data/DbStageLevel.h"
#include "data/DbWeapon.h"
#include "engine/GameObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "rules/CurrencyController.h"
#include "rules/LevelController.h"
#include "userdata/DbUserLevel.h"
#include "userdata/DbUserSetting.h"
#include "userdata/LiveRow.h"

namespace UIs {
namespace {

using Data::CurrencyType;

// The owned items the panel can grant, with their fixed labels.
const std::pair<CurrencyType, const char*> kOwnedItems[] = {
    {CurrencyType::AdSkip, "광고 제거"},       {CurrencyType::LevelPass1, "레벨패스1"},
    {CurrencyType::LevelPass2, "레벨패스2"},   {CurrencyType::LevelPass3, "레벨패스3"},
    {CurrencyType::StagePass1, "스테이지패스1"}, {CurrencyType::StagePass2, "스테이지패스2"},
    {CurrencyType::StagePass3, "스테이지패스3"}, {CurrencyType::Bookshelf2, "2번 책장"},
    {CurrencyType::Bookshelf3, "3번 책장"},    {CurrencyType::LevelPass4, "레벨패스4"},
    {CurrencyType::LevelPass5, "레벨패스5"},   {CurrencyType::StagePass4, "스테이지패스4"},
    {CurrencyType::StagePass5, "스테이지패스5"},
};

// Takes the size before the push as the map key, so the key equals the label's position in the
// dropdown: the third label gets key 2. Storing the key after the push would shift the lookups by
// one.
template <class Key>
void AddEntry(std::vector<std::string>& options, std::map<int, Key>& keys, std::string label, Key key) {
    keys[static_cast<int>(options.size())] = key;
    options.push_back(std::move(label));
}

// Labels come from the row's localized name while the stored key is the row id, so two rows with
// the same name still grant different items.
template <class Row>
void AddItems(std::vector<std::string>& options, std::map<int, std::int32_t>& ids) {
    Row::ForEach([&](const Row& row) { AddEntry(options, ids, Utils::LocalString::Get(row.NameId), row.Id); });
}

// Null for a position without an entry, as in an empty category; Grant then gives nothing. The
// pointer leads into the map and holds as long as that entry does.
template <class Key>
const Key* EntryOf(const std::map<int, Key>& keys, int entry) {
    const auto found = keys.find(entry);
    return found == keys.end() ? nullptr : &found->second;
}

}  // namespace

// These are the same paths that Init searches for, so the declared children and the click bindings
// cannot drift apart.
engine::ScreenDecl UI_Cheat::Declaration() {
    engine::ScreenDecl decl = UIBases::DeclareScreen<UI_Cheat>(Managers::Base::UIManager::kPopupFolder);
    decl.children = {engine::Child<engine::GameObject>(kEnter), engine::Child<engine::GameObject>(kClose)};
    return decl;
}

// Everything after the base call depends on its returning true. FillEntries appends to the lists,
// so running it twice would double the labels, and the listeners would be added again.
bool UI_Cheat::Init() {
    if (!UI_Popup::Init()) return false;
    BindAll(Bindings{});
    FillEntries();
    if (auto* category = Get<engine::ui::Dropdown>(Dropdowns::Category)) {
        category->onValueChanged.AddListener([this](int value) { OnCategoryChanged(value); });
    }
    if (auto* count = Get<engine::ui::Dropdown>(Dropdowns::Count)) {
        std::vector<std::string> shown;
        // The labels follow the order of counts, which lets OnEnterCheat use the dropdown position
        // directly as an index.
        for (int n : counts) shown.push_back(std::to_string(n));
        count->SetOptions(std::move(shown));
    }
    if (engine::GameObject* enter = gameObject().FindChild(kEnter)) {
        Utils::Extension::BindEvent(
            enter, [] { return true; }, [this](auto&) { OnEnterCheat(); }, Utils::UIEffectType::None);
    }
    if (engine::GameObject* close = gameObject().FindChild(kClose)) {
        Utils::Extension::BindEvent(
            close, [] { return true; }, [this](auto&) { ClosePopupUI(); }, Utils::UIEffectType::None);
    }
    // No change event has fired yet, so the first category's entries are put in by hand. This has
    // to come after FillEntries, or the field would receive an empty list.
    OnCategoryChanged(0);
    return true;
}

// Sorts the currency rows by category into their lists, then adds the four item tables. A currency
// of another category gets no entry and leaves no gap in the positions.
void UI_Cheat::FillEntries() {
    Data::DbCurrency::ForEach([this](const Data::DbCurrency& row) {
        const CurrencyType currency = row.Id;
        const std::string name = Utils::LocalString::Get(row.NameId);
        switch (row.Category) {
            case Data::CurrencyCategoryType::Money: AddEntry(moneyOptions, money, name, currency); break;
            case Data::CurrencyCategoryType::Stone: AddEntry(stoneOptions, stone, name, currency); break;
            case Data::CurrencyCategoryType::Ticket: AddEntry(ticketOptions, ticket, name, currency); break;
            case Data::CurrencyCategoryType::Book: AddEntry(bookOptions, book, name, currency); break;
            // Owned items are limited to those named in kOwnedItems and take their label from
            // there, not from the currency table; other rows of this category are left out.
            case Data::CurrencyCategoryType::Have:
                for (const auto& [owned, label] : kOwnedItems) {
                    if (owned == currency) AddEntry(haveOptions, have, std::string(label), currency);
                }
                break;
            default: break;
        }
    });
    AddItems<Data::DbWeapon>(weaponOptions, weapon);
    AddItems<Data::DbAccessory>(accessoryOptions, accessory);
    AddItems<Data::DbSkill>(skillOptions, skill);
    AddItems<Data::DbPet>(petOptions, pet);
}

const std::vector<std::string>* UI_Cheat::OptionsOf(int category) const {
    switch (category) {
        case Money: return &moneyOptions;
        case Stone: return &stoneOptions;
        case Ticket: return &ticketOptions;
        case Book: return &bookOptions;
        case Have: return &haveOptions;
        case Weapon: return &weaponOptions;
        case Accessory: return &accessoryOptions;
        case Skill: return &skillOptions;
        case Pet: return &petOptions;
        case Level: return &levelOptions;
        default: return nullptr;
    }
}

// Goes back to the first entry before swapping the options, since a position from the old category
// could lie beyond the end of the new list. A category without a list keeps the options already
// shown.
void UI_Cheat::OnCategoryChanged(int category) {
    auto* field = Get<engine::ui::Dropdown>(Dropdowns::Field);
    if (!field) return;
    field->SetValueWithoutNotify(0);
    if (const std::vector<std::string>* options = OptionsOf(category)) field->SetOptions(*options);
}

void UI_Cheat::OnEnterCheat() {
    auto* category = Get<engine::ui::Dropdown>(Dropdowns::Category);
    auto* field = Get<engine::ui::Dropdown>(Dropdowns::Field);
    auto* count = Get<engine::ui::Dropdown>(Dropdowns::Count);
    if (!category || !field || !count) return;
    // Forces the position into the range of counts before indexing: position 3 gives 10, and
    // anything past the end gives the last value, 1000000.
    const int n = counts.at(static_cast<std::size_t>(std::clamp(count->value(), 0, static_cast<int>(counts.size()) - 1)));
    const std::string result = Grant(category->value(), field->value(), field->ChosenText(), n);
    if (auto* text = Get<engine::ui::Text>(Texts::ResultText)) text->text = result;
}

// Returns the message for the result text, or an empty string when nothing matched, which clears
// the earlier message on the panel.
std::string UI_Cheat::Grant(int category, int entry, const std::string& label, int n) {
    Controller::CurrencyController& wallet = Controller::CurrencyController::I();
    const std::string added = label + "을(를) " + std::to_string(n) + "개 추가";
    // Indexed directly by category, so the order must be that of CheatCategory from Money (0) to
    // Have (4).
    const std::map<int, CurrencyType>* currencies[] = {&money, &stone, &ticket, &book, &have};
    if (category >= Money && category <= Have) {
        const CurrencyType* currency = EntryOf(*currencies[category], entry);
        if (!currency) return {};
        wallet.GetReward(*currency, n, 0);
        return category == Have ? label + "을(를) 보유" : added;
    }
    // The wallet needs the kind as well as the row id here, because ids are looked up per table.
    // The order must match CheatCategory from Weapon to Pet, as the index is the distance from
    // Weapon: Accessory is 6 - 5 = 1.
    const std::pair<CurrencyType, const std::map<int, std::int32_t>*> items[] = {
        {CurrencyType::Weapon, &weapon}, {CurrencyType::Accessory, &accessory}, {CurrencyType::Skill, &skill},
        {CurrencyType::Pet, &pet}};
    if (category >= Weapon && category <= Pet) {
        const auto& [kind, ids] = items[category - Weapon];
        const std::int32_t* id = EntryOf(*ids, entry);
        if (!id) return {};
        wallet.GetReward(kind, n, *id);
        return added;
    }
    if (category != Level) return {};
    // These entries have no map: the position itself is the LevelEntry value, so levelOptions must
    // list its labels in the order of that enum.
    switch (entry) {
        case AddExp: wallet.GetReward(CurrencyType::Exp, n, 0); return "경험치 " + std::to_string(n) + " 추가";
        case ResetSetting: Data::LiveRow<Data::DbUserSetting>("DbUserSetting").Reset(); return "모든 설정 초기화";
        case MaxStage: return MoveMaxStage(n);
        default: return {};
    }
}

// Here the count dropdown serves as a stage number, not an amount.
std::string UI_Cheat::MoveMaxStage(int n) {
    // The run moves to the stage after the highest: both must be rows of the stage table, or the
    // move would end the run on a stage that does not exist.
    std::int32_t lastStage = 0;
    // Finds the highest id whatever the order of the rows; an empty table leaves 0, and the clamp
    // below then yields 0.
    Data::DbStageLevel::ForEach([&](const Data::DbStageLevel& row) { lastStage = std::max(lastStage, row.Id); });
    // With 500 as the last stage, a choice of 1000 becomes 499 and the run starts at 500; a choice
    // of 10 stays 10 and the run starts at 11.
    const int stage = std::clamp(n, 0, std::max(0, lastStage - 1));
    Data::LiveRow<Data::DbUserLevel>("DbUserLevel").MaxStage.SetValue(stage);
    Controller::LevelController::I().MoveStage(stage + 1);
    return "최대 스테이지를 " + std::to_string(stage) + "로 변경 후 도전 시작";
}

}  // namespace UIs
