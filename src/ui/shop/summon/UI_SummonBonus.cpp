/*
 * Shows the reward list of one summon kind, with a line per summon level. Init turns the level
 * table into one list per kind and hands the current one to the scroll; Set swaps the list if the
 * kind differs, then renews the title and returns to the top. Both read bonusData_ by summonType_,
 * so the two must stay in step.
 */
#include "ui/shop/summon/UI_SummonBonus.h"

#include "core/DynamicScrollRect.h"
#include "core/Extension.h"
#include "core/LocalString.h"
#include "core/ScreenDeclaration.h"
#include "core/StringMaker.h"
#include "core/TextFormat.h"
#include "core/UIManager.h"
#include "data/DbSummonLevel.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"

namespace UIs {

engine::ScreenDecl UI_SummonBonus::Declaration() {
    engine::ScreenDecl decl = UIBases::DeclareScreen<UI_SummonBonus>(Managers::Base::UIManager::kPopupFolder);
    decl.children = {engine::Child<engine::GameObject>("IMG_Dimmed")};
    return decl;
}

std::map<Data::SummonType, std::vector<SummonBonusItem>> UI_SummonBonus::MakeLines() {
    using Data::CurrencyType;
    std::map<Data::SummonType, std::vector<SummonBonusItem>> lines;
    // The count serves as the last id, so ids must run from 1 without gaps. Ten rows give nine
    // lines per kind, ids 2 to 10, with id 10 marked last.
    const int last = Data::DbSummonLevel::Count();
    Data::DbSummonLevel::ForEach([&](const Data::DbSummonLevel& row) {
        // Level 1 is where every player starts; it pays nothing.
        if (row.Id == 1) return;
        const bool isLast = row.Id == last;
        lines[Data::SummonType::Weapon].push_back(
            {isLast, CurrencyType::Weapon, row.Id, row.NeedExp, row.WeaponId, row.WeaponCount});
        lines[Data::SummonType::Accessory].push_back(
            {isLast, CurrencyType::Accessory, row.Id, row.NeedExp, row.AccessoryId, row.AccessoryCount});
        // Skills have their own exp column. A row with SkillId 0 pays growth stones instead, and
        // that 0 later selects the currency icon.
        lines[Data::SummonType::Skill].push_back({isLast,
                                                  row.SkillId != 0 ? CurrencyType::Skill : CurrencyType::SkillGrowthStone,
                                                  row.Id, row.SkillNeedExp, row.SkillId, row.SkillCount});
    });
    return lines;
}

bool UI_SummonBonus::Init() {
    if (!UI_Popup::Init()) return false;
    BindAll(Bindings{});
    if (engine::GameObject* dimmed = gameObject().FindInChildren("IMG_Dimmed", true)) {
        Utils::Extension::BindEvent(
            dimmed, [] { return true; }, [this](auto&) { ClosePopupUI(); }, Utils::UIEffectType::None, false);
    }
    // Must come before Initiate, which is given one of these lists.
    bonusData_ = MakeLines();
    bonus_.Initiate(Get<Features::DynamicScrollRect>(Scrolls::V_SummonBonus), bonusData_[summonType_], -1,
                    kRowTemplate, true);
    return true;
}

void UI_SummonBonus::Set(Data::SummonType summonType) {
    // The scroll must be initiated before ChangeList can swap its list.
    Init();
    if (summonType != summonType_) {
        summonType_ = summonType;
        // A kind without lines gets an empty list, as operator[] adds the missing key.
        bonus_.ChangeList(bonusData_[summonType_], 0);
    }
    if (engine::ui::Text* title = Get<engine::ui::Text>(Texts::T_SummonBonus)) {
        title->text = Utils::FormatText(Utils::LocalString::Get(kTitleText), StringMaker::GetSummonName(summonType));
    }
    bonus_.MoveToIndex(0, kScrollSeconds);
    bonus_.ForceUpdateList();
}

}  // namespace UIs
