/*
 * Fills one player card from either of two sources: Set() reads the player's own controllers, and
 * Set(info) takes another player's record. The UI manager's IsOther flag keeps them apart: while
 * it is set, Init and OnEnable do not fill in own data, a change of the own picture is ignored,
 * and the clicks for rename and picture do nothing. Both Set overloads run Init first and share
 * the helpers for level, picture, cells and guild. Init creates the watcher on the own picture;
 * OnDisable disconnects it and OnEnable connects it again.
 */
#include "ui/world/ranking/UI_PlayerInfo.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <utility>

#include "core/Define.h"
#include "core/Extension.h"
#include "core/Functions.h"
#include "core/LocalString.h"
#include "core/Manager.h"
#include "core/ResourceManager.h"
#include "core/ScreenDeclaration.h"
#include "core/TextFormat.h"
#include "core/UIManager.h"
#include "data/DbStat.h"
#include "engine/GameObject.h"
#include "engine/localization/NumberFormat.h"
#include "engine/ui/CanvasUpdate.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "rules/EquipController.h"
#include "rules/LevelController.h"
#include "rules/SettingController.h"
#include "rules/TotalStatController.h"
#include "ui/PlayerLook.h"
#include "ui/hero/character/CharacterTexts.h"
#include "ui/hud/notices/NoticeParts.h"
#include "ui/world/guild/UI_GuildSubFlag.h"
#include "ui/world/ranking/UI_ProfileSelect.h"
#include "ui/world/ranking/UI_Ranking_Item.h"
#include "ui/world/settings/UI_Nickname.h"
#include "userdata/DbUserEquip.h"
#include "userdata/DbUserLevel.h"
#include "userdata/DbUserSetting.h"
#include "userdata/UserInfo.h"

namespace UIs {
namespace {

using Data::EquipmentType;
using Data::StatType;

// The position in this array is the slot number, both in the player's own skill preset and in the
// skill list of another player's record. Reordering the cells would move the skills on the card.
constexpr std::array kSkillCells{UI_PlayerInfo::Cells::G_Skill1, UI_PlayerInfo::Cells::G_Skill2,
                                 UI_PlayerInfo::Cells::G_Skill3, UI_PlayerInfo::Cells::G_Skill4};
constexpr std::array kPetCells{UI_PlayerInfo::Cells::G_Pet1, UI_PlayerInfo::Cells::G_Pet2,
                               UI_PlayerInfo::Cells::G_Pet3, UI_PlayerInfo::Cells::G_Pet4};

// Without a UI manager this is false, so the card then counts as the player's own.
bool IsOther() {
    const auto* ui = Managers::Manager::UI();
    return ui && ui->IsOther;
}

std::string Unit(const platform::BigInteger& value) { return Define::AddUnit(value, 3, 2); }

// Another player's power, attack and HP arrive packed in 32 bits each. The ranking's Decode turns
// them back into a big number before the unit format is applied.
std::string Decoded(std::int32_t packed) { return Unit(UI_Ranking_Item::Decode(packed)); }

// The culture's general form of a float: seven significant digits at most, no grouping.
std::string General(float value) {
    // The longest text %.7g gives for a float is 13 characters, as in -1.234567e-38, so the buffer
    // never cuts a value.
    std::array<char, 32> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%.7g", static_cast<double>(value));
    std::string text(buffer.data());
    // snprintf knows nothing of the game's culture, so the point is exchanged afterwards: 12.5
    // becomes 12,5 where the separator is a comma.
    std::replace(text.begin(), text.end(), '.', engine::NumberFormat::Current().decimalSeparator);
    return text;
}

std::string Trimmed(std::string text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    // Text of blanks only, or none at all, ends here; past this line a last character is sure to
    // exist. For " ab " first is 1 and last is 2, so two characters are kept.
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

}  // namespace

// The list is built on the first call and kept, so the returned reference stays valid. Its order
// is the order of the lines on the card.
const std::vector<StatType>& UI_PlayerInfo::ShowStat() {
    static const std::vector<StatType> stats{
        StatType::Attack, StatType::Hp, StatType::CriticalProbability, StatType::CriticalAttackBonus,
        StatType::AttackBonus, StatType::PetAttackBonus, StatType::AwakeningAttackBonus, StatType::FinalAttackBonus,
        StatType::PotentialAttackBonus, StatType::RelicAttackBonus, StatType::NecklaceAttackBonus,
        StatType::WisdomAttackBonus, StatType::SoulAttackBonus, StatType::HpBonus, StatType::PetHpBonus,
        StatType::AwakeningHpBonus, StatType::FinalHpBonus, StatType::PotentialHpBonus, StatType::RelicHpBonus,
        StatType::NecklaceHpBonus, StatType::WisdomHpBonus, StatType::SoulHpBonus, StatType::NormalAttackBonus,
        StatType::DashAttackBonus, StatType::SkillAttackBonus, StatType::BossAttackBonus,
        StatType::DebuffMonsterAttack, StatType::DebuffMonsterHp, StatType::AttackSpeedBonus,
        StatType::MoveSpeedBonus, StatType::StageGoldEarn, StatType::AbilityGoldEarn, StatType::StageExpEarn,
        StatType::AbilityExpEarn, StatType::StageGrowthEarn, StatType::StageItemRate,
        StatType::WeaponGrowthDungeonEarn, StatType::AccessoryGrowthDungeonEarn, StatType::SkillGrowthDungeonEarn,
        StatType::AwakeningDungeonEarn};
    return stats;
}

engine::ScreenDecl UI_PlayerInfo::Declaration() {
    engine::ScreenDecl decl = UIBases::DeclareScreen<UI_PlayerInfo>(Managers::Base::UIManager::kPopupFolder);
    decl.children = {engine::Child<engine::GameObject>(kDimmed), engine::Child<engine::GameObject>(kNicknameEdit),
                     engine::Child<engine::ui::ScrollRect>(kScrollView), engine::Child<engine::ui::Text>(kLevel)};
    // The cell paths are made from the names of the Cells enum, just as Init makes them when it
    // looks the cells up. A new cell in the enum therefore has to exist under the panel with the
    // same name.
    for (const std::string_view cell : engine::ui::BindNames<Cells>()) {
        decl.children.push_back(engine::Child<engine::GameObject>(kPanel + std::string(cell)));
    }
    return decl;
}

std::string UI_PlayerInfo::StatValue(float shown, bool isPercent) {
    std::string text;
    // Negative values also take this branch, so the conversion below needs no lower bound.
    if (shown < 1000) {
        text = General(shown);
    } else {
        // Rounded down; a value past the 64-bit range shows the largest one instead of wrapping.
        constexpr auto kTop = static_cast<float>(std::numeric_limits<std::int64_t>::max());
        // As a float the 64-bit maximum rounds up to 2^63, one more than the integer can hold.
        // Comparing with >= therefore also catches 2^63 itself, whose cast would be undefined. A
        // value such as 1234.9 is floored to 1234 before the unit format.
        const std::int64_t whole = shown >= kTop ? std::numeric_limits<std::int64_t>::max()
                                                 : static_cast<std::int64_t>(std::floor(shown));
        text = Unit(platform::BigInteger(whole));
    }
    return isPercent ? text + "%" : text;
}

// The length is counted in UTF-16 units, not in UTF-8 bytes, so a name in a script with multi-byte
// characters is not split early. A name of 35 units stays whole; one of 40 gives a line of 35 and
// a line of 5. Only the second line is trimmed, so that a space at the break does not indent it.
std::vector<std::string> UI_PlayerInfo::NameLines(const std::string& name) {
    const std::u16string units = Utils::Utf16Units(name);
    if (units.size() <= kNameUnits) return {name};
    return {Utils::Utf8Text(std::u16string_view(units).substr(0, kNameUnits)),
            Trimmed(Utils::Utf8Text(std::u16string_view(units).substr(kNameUnits)))};
}

bool UI_PlayerInfo::Init() {
    // Set() calls Init and Init calls Set() at its end. The two do not recurse only because a
    // repeated call to the base Init returns false and leaves here.
    if (!UI_Popup::Init()) return false;
    BindAll(Bindings{});
    // The cells are not part of Bindings because their component is attached here first; the Bind
    // after the loop then looks for that component.
    for (const std::string_view cell : engine::ui::BindNames<Cells>()) {
        if (engine::GameObject* go = gameObject().FindChild(kPanel + std::string(cell))) {
            go->GetOrAddComponent<UI_PlayerInfoEquip_Item>();
        }
    }
    Bind<UI_PlayerInfoEquip_Item>(Cells{});
    using Utils::Extension;
    Extension::BindEvent(
        gameObject().FindChild(kDimmed), Functions::TrueCondition, [this](auto&) { ClosePopupUI(); },
        Utils::UIEffectType::None, false);
    Extension::BindEvent(
        gameObject().FindChild(kNicknameEdit), Functions::TrueCondition,
        [](auto&) {
            // IsOther is asked at the click, not when the handler is bound, so the same card can
            // serve both kinds of player.
            if (!IsOther()) ShowNickname(false);
        },
        Utils::UIEffectType::None, true);
    if (auto* profile = Get<engine::ui::Image>(Images::IMG_Profile)) {
        Extension::BindEvent(
            &profile->gameObject(), Functions::TrueCondition,
            [this](auto&) {
                if (!IsOther()) OpenProfileSelection();
            },
            Utils::UIEffectType::Bounce, true);
    }
    Utils::EventsManager::Config watch;
    watch.handler = [this] { WhenProfileChanged(); };
    // The watcher gets the address of the Profile value rather than its current number, so it
    // follows later changes of that one field.
    watch.updatedField = {&Controller::EquipController::Data().Profile};
    profileEventManager_ = std::make_unique<Utils::EventsManager>(this, std::move(watch));
    // Shows the current picture at once; the watcher serves the changes that come afterwards.
    WhenProfileChanged();
    if (!IsOther()) Set();
    return true;
}

void UI_PlayerInfo::OnEnable() {
    UI_Popup::OnEnable();
    // Before Init has made the watcher there is nothing to reconnect, and Init does the first fill
    // itself. On later openings the own data is read again, since it may have changed while the
    // card was hidden.
    if (!profileEventManager_) return;
    profileEventManager_->Reconnect(true);
    if (!IsOther()) Set();
}

void UI_PlayerInfo::OnDisable() {
    // Only the connection is given up while the card is hidden. The watcher object stays, because
    // OnEnable reconnects it and takes a null pointer as not yet initialized.
    if (profileEventManager_) profileEventManager_->Dispose();
    UI_Popup::OnDisable();
}

void UI_PlayerInfo::SetText(Texts text, const std::string& value) {
    if (auto* shown = Get<engine::ui::Text>(text)) shown->text = value;
}

void UI_PlayerInfo::SetLevel(std::int32_t level) {
    engine::GameObject* go = gameObject().FindChild(kLevel);
    if (auto* text = go ? go->GetComponent<engine::ui::Text>() : nullptr) text->text = CharacterTexts::LevelText(level);
}

void UI_PlayerInfo::Set() {
    Init();
    auto& stats = Controller::TotalStatController::I();
    const Data::DbUserEquip& equip = Controller::EquipController::Data();
    SetText(Texts::T_Power, Utils::LocalString::Get(kPowerText) + " " + Unit(Controller::TotalStatController::Power.Value()));
    SetText(Texts::T_Title, PlayerLook::TitleText(equip.Title.Value()));
    SetNickname();
    SetLevel(Controller::LevelController::Data().Level.Value());

    // Names and values are two separate multi-line texts shown side by side, so both must have the
    // same number of lines. Whatever adds a line to one has to add a line to the other.
    std::string names = Utils::LocalString::Get(kAttackName) + "\n" + Utils::LocalString::Get(kHpName);
    std::string values = Unit(stats.GetAttack(false, false, 0)) + "\n" + Unit(stats.Hp());
    for (const StatType stat : ShowStat()) {
        const Data::DbStat* row = Data::DbStat::Get(stat);
        // A stat without a table row adds to neither text, which keeps the lines level.
        if (!row) continue;
        const std::vector<std::string> lines = NameLines(Utils::LocalString::Get(row->StaticNameId));
        for (const std::string& line : lines) names += "\n" + line;
        // The multiplier turns the stored stat into the figure shown: with a multiplier of 100, a
        // stat of 0.25 becomes 25, and a percent stat then reads 25%.
        const float shown = row->ShowMultiply * static_cast<float>(stats.GetStat(stat));
        values += "\n" + StatValue(shown, row->IsPercent);
        // A name on two lines needs an empty line under its value, or all later values would stand
        // one line too high. A long name with 12% followed by a stat of 5 gives "12%", an empty
        // line, then "5".
        if (lines.size() > 1) values += "\n";
    }
    SetText(Texts::T_StatInfo, names);
    SetText(Texts::T_Stat, values);

    auto showItem = [this](Cells cell, EquipmentType type, std::int32_t id) {
        UI_PlayerInfoEquip_Item* item = Cell(cell);
        if (!item) return;
        // Zero and negative ids both mean that nothing is equipped. The loops below pass -1 for a
        // slot that does not exist, so it ends in the same empty cell.
        if (id <= 0) return item->SetNull();
        item->SetInfo(type, id);
    };
    showItem(Cells::G_Weapon, EquipmentType::Weapon, equip.Weapon.Value());
    showItem(Cells::G_Accessory, EquipmentType::Accessory, equip.Accessory.Value());
    // As an unsigned number a negative preset becomes very large, so the single comparison below
    // rejects it together with one past the end. All four skill cells are then empty.
    const auto preset = static_cast<std::size_t>(Controller::SettingController::Data().NormalSkillPreset.Value());
    const auto* skills = preset < equip.Skills.size() ? equip.Skills[preset].get() : nullptr;
    for (std::size_t slot = 0; slot < kSkillCells.size(); ++slot) {
        const bool filled = skills && slot < skills->Count();
        showItem(kSkillCells[slot], EquipmentType::Skill, filled ? skills->Value()[slot]->Value() : -1);
    }
    for (std::size_t slot = 0; slot < kPetCells.size(); ++slot) {
        const bool filled = slot < equip.Pets.Count();
        showItem(kPetCells[slot], EquipmentType::Pet, filled ? equip.Pets.Value()[slot]->Value() : -1);
    }

    const auto& guild = Data::UserInfo::saved.guild;
    // Here a guild name only has to be present; the overload for another player also takes an
    // empty name as no guild.
    if (guild && guild->guildName) {
        ShowGuild(*guild->guildName, guild->flagColor, guild->flagSymbol, guild->level);
    } else {
        HideGuild();
    }
}

// Every part of the card is overwritten or cleared, because it may still show the player it was
// filled with before. The stat texts shrink to attack and HP, the two stats read from the record
// here.
void UI_PlayerInfo::Set(const Data::PlayerDisplayInfo& info) {
    Init();
    SetText(Texts::T_Power, Utils::LocalString::Get(kPowerText) + " " + Decoded(info.playerPower));
    SetText(Texts::T_Title, PlayerLook::TitleText(info.playerTitle));
    SetText(Texts::T_Nickname, info.playerName.value_or(std::string()));
    SetLevel(info.playerLevel);
    // The former picture is dropped before the new one is loaded, so clearing it does not depend
    // on the load.
    if (auto* picture = Get<engine::ui::Image>(Images::IMG_Profile)) picture->sprite = nullptr;
    ShowProfile(info.playerProfile);
    SetText(Texts::T_StatInfo, Utils::LocalString::Get(kAttackName) + "\n" + Utils::LocalString::Get(kHpName));
    SetText(Texts::T_Stat, Decoded(info.playerAttack) + "\n" + Decoded(info.playerHp));

    auto showItem = [this](Cells cell, EquipmentType type, const auto* record) {
        UI_PlayerInfoEquip_Item* item = Cell(cell);
        if (!item) return;
        // A missing record and an id of -1 both mean an empty cell. Other ids go on to SetInfo,
        // which itself falls back to the empty cell when the item table has no such item.
        if (!record || record->id == -1) return item->SetNull();
        item->SetInfo(type, record->id, record->gr, record->aw);
    };
    showItem(Cells::G_Weapon, EquipmentType::Weapon, info.playerWeapon ? &*info.playerWeapon : nullptr);
    showItem(Cells::G_Accessory, EquipmentType::Accessory, info.playerAccessory ? &*info.playerAccessory : nullptr);
    auto showList = [&showItem](const auto& cells, EquipmentType type, const auto& list) {
        for (std::size_t slot = 0; slot < cells.size(); ++slot) {
            // A missing list or one shorter than the cells leaves the remaining cells empty: with
            // two pets, cells three and four are cleared. Entries beyond the fourth are not shown.
            const bool filled = list && slot < list->size();
            showItem(cells[slot], type, filled ? &(*list)[slot] : nullptr);
        }
    };
    showList(kSkillCells, EquipmentType::Skill, info.playerSkill);
    showList(kPetCells, EquipmentType::Pet, info.playerPet);

    engine::GameObject* scrollView = gameObject().FindChild(kScrollView);
    if (auto* scroll = scrollView ? scrollView->GetComponent<engine::ui::ScrollRect>() : nullptr) {
        // Any movement left from an earlier scroll is stopped before the position is reset;
        // otherwise it could carry the list away from its start again.
        scroll->StopMovement();
        if (auto* content = scroll->content.Get()) content->SetAnchoredPosition({0, 0});
    }
    if (info.guildName && !info.guildName->empty()) {
        ShowGuild(*info.guildName, info.guildFlagColor, info.guildFlagSymbol, info.guildLevel);
    } else {
        HideGuild();
    }
}

// IsOther is not checked here, so a call while another player's card is open would put the own
// nickname on it.
void UI_PlayerInfo::SetNickname() { SetText(Texts::T_Nickname, Controller::SettingController::Nickname); }

void UI_PlayerInfo::WhenProfileChanged() {
    // The own picture can change while another player's card is open; this check keeps it from
    // replacing that player's picture.
    if (!IsOther()) ShowProfile(Controller::EquipController::Data().Profile.Value());
}

void UI_PlayerInfo::ShowProfile(std::int32_t profile) {
    if (auto* picture = Get<engine::ui::Image>(Images::IMG_Profile)) {
        NoticeParts::Show(*picture,
                          Managers::Manager::Resource()->Load<engine::Sprite>(PlayerLook::ProfileSprite(profile)));
    }
}

void UI_PlayerInfo::SetGuildFlag(std::int32_t color, std::int32_t symbol) {
    engine::GameObject* flag = Get<engine::GameObject>(Objects::UI_GuildSubFlag);
    // Without the flag object or its component the guild is still shown, just with the flag left
    // as it was.
    if (auto* widget = flag ? flag->GetComponent<UI_GuildSubFlag>() : nullptr) widget->SetFlag(color, symbol);
}

void UI_PlayerInfo::SetGuildInfo(const std::string& name, std::int32_t level) {
    SetText(Texts::T_GName, name);
    SetText(Texts::T_GLevel, "Lv." + std::to_string(level));
}

// The group is switched on first and laid out last, because the rebuild has to measure the name
// and level already written. Forcing it now avoids waiting for the next layout pass with the sizes
// of the former guild.
void UI_PlayerInfo::ShowGuild(const std::string& name, std::int32_t color, std::int32_t symbol, std::int32_t level) {
    engine::GameObject* group = Get<engine::GameObject>(Objects::Guild_Group);
    if (group) group->SetActive(true);
    SetGuildFlag(color, symbol);
    SetGuildInfo(name, level);
    if (auto* rect = group ? group->GetComponent<engine::ui::RectTransform>() : nullptr) {
        engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    }
}

void UI_PlayerInfo::HideGuild() {
    // The flag, name and level keep their old contents while hidden; ShowGuild writes them all
    // before the next guild is displayed.
    if (engine::GameObject* group = Get<engine::GameObject>(Objects::Guild_Group)) group->SetActive(false);
}

// The check that the card is the player's own sits in the click handler, not here.
void UI_PlayerInfo::OpenProfileSelection() { Managers::Manager::UI()->ShowPopupUI<UI_ProfileSelect>(); }

}  // namespace UIs
