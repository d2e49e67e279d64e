/*
 * Fills a summary popup with stat totals, one row for each stat. Set asks the necklace controller
 * for the equipped or the owned totals, sorts them by scaled value and writes them into row
 * widgets, which it creates when needed and reuses on later calls. The sort and the row text both
 * scale through the same helper, so the order follows the figures on screen and not the stored
 * integers.
 */
#include "ui/hero/inventory/UI_NecklaceInfo.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "core/Define.h"
#include "core/Extension.h"
#include "core/LocalString.h"
#include "core/Manager.h"
#include "core/ScreenDeclaration.h"
#include "core/UIManager.h"
#include "data/DbStat.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "rules/NecklaceController.h"

namespace UIs {
namespace {

// Has to agree with the "%.4f" in Plain: 1.23456 becomes 12345.6, rounds to 12346 and comes back
// as 1.2346.
constexpr double kDecimals = 10000;
constexpr double kUnitsFrom = 1000;

// A stat type without a table row counts as 0, both in the sort and in the text.
double Shown(Data::StatType type, std::int64_t value) {
    const Data::DbStat* stat = Data::DbStat::Get(type);
    return stat ? static_cast<double>(stat->ShowMultiply) * static_cast<double>(value) : 0;
}

// Four decimals at most, without trailing zeros.
std::string Plain(double x) {
    char digits[64];
    std::snprintf(digits, sizeof digits, "%.4f", x);
    std::string text(digits);
    // The format writes a decimal point, so stripping zeros cannot eat into the whole part:
    // "100.0000" becomes "100." and then "100". A tiny negative ends up as "-0", which is turned
    // into "0".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text == "-0" ? "0" : text;
}

}  // namespace

engine::ScreenDecl UI_NecklaceInfo_Item::Declaration() {
    return UIBases::DeclareScreen<UI_NecklaceInfo_Item>(Managers::Base::UIManager::kSubItemFolder, true);
}

std::string UI_NecklaceInfo_Item::ValueText(Data::StatType type, std::int64_t value) {
    // The default rounding mode sends halves to the even neighbour.
    const double x = std::nearbyint(Shown(type, value) * kDecimals) / kDecimals;
    // The limit is tested after rounding, so 999.99996 counts as 1000 and takes the unit branch.
    // That branch drops the fraction: 1234.9 is passed on as "1234".
    std::string text = x < kUnitsFrom ? Plain(x) : Define::AddUnit(std::to_string(static_cast<std::int64_t>(x)), 3, 2);
    const Data::DbStat* stat = Data::DbStat::Get(type);
    if (stat && stat->IsPercent) text += "%";
    return text;
}

bool UI_NecklaceInfo_Item::Init() {
    if (!UI_Base::Init()) return false;
    BindAll(Bindings{});
    return true;
}

void UI_NecklaceInfo_Item::Set(Data::StatType type, std::int64_t value) {
    Init();
    const Data::DbStat* stat = Data::DbStat::Get(type);
    Get<engine::ui::Text>(Texts::T_StatName)->text = stat ? Utils::LocalString::Get(stat->StaticNameId) : std::string();
    Get<engine::ui::Text>(Texts::T_Stat)->text = ValueText(type, value);
}

engine::ScreenDecl UI_NecklaceInfo::Declaration() {
    engine::ScreenDecl decl = UIBases::DeclareScreen<UI_NecklaceInfo>(Managers::Base::UIManager::kPopupFolder);
    // Init looks this child up by path, apart from the bound enums, so it is declared here.
    decl.children = {engine::Child<engine::GameObject>(kDimmed)};
    return decl;
}

bool UI_NecklaceInfo::Init() {
    if (!UI_Popup::Init()) return false;
    BindAll(Bindings{});
    if (engine::GameObject* dimmed = gameObject().FindChild(kDimmed)) {
        Utils::Extension::BindEvent(
            dimmed, [] { return true; }, [this](auto&) { ClosePopupUI(); }, Utils::UIEffectType::None, true);
    }
    return true;
}

void UI_NecklaceInfo::Set(bool isEquipStat) {
    Init();
    using Controller::NecklaceController;
    const NecklaceController::StatTotals totals =
        isEquipStat ? NecklaceController::GetAllEquipStat() : NecklaceController::GetAllOwnStat();
    std::vector<std::pair<Data::StatType, std::int64_t>> stats(totals.begin(), totals.end());
    // Stats with equal shown values keep the order in which the totals listed them.
    std::stable_sort(stats.begin(), stats.end(),
                     [](const auto& a, const auto& b) { return Shown(a.first, a.second) > Shown(b.first, b.second); });
    Get<engine::ui::Text>(Texts::T_Title)->text = Utils::LocalString::Get(isEquipStat ? kEquipTitle : kOwnTitle);
    Get<engine::ui::Text>(Texts::T_Empty)->text =
        stats.empty() ? Utils::LocalString::Get(isEquipStat ? kNoEquipText : kNoOwnText) : std::string();
    engine::GameObject* parent = Get<engine::GameObject>(GameObjects::V_NecklaceInfo);
    // The list of rows only grows. After a call with five stats, a call with three reuses rows 0
    // to 2 and hides rows 3 and 4.
    while (items_.size() < stats.size()) {
        items_.emplace_back(Managers::Manager::UI()->MakeSubItem<UI_NecklaceInfo_Item>(parent));
    }
    for (std::size_t i = 0; i < items_.size(); ++i) {
        UI_NecklaceInfo_Item* item = items_[i].Get();
        // A handle can come back empty, in which case that row is skipped and the others are still
        // filled.
        if (!item) continue;
        item->gameObject().SetActive(i < stats.size());
        if (i < stats.size()) item->Set(stats[i].first, stats[i].second);
    }
}

}  // namespace UIs
