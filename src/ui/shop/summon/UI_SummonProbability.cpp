/*
 * Shows the seven grade chances of one summon kind at one level and lets the player step through
 * the levels. Set(summonType) must come first: it binds the members, stores the kind and the
 * starting level, and ends in the parameterless Set(), which redraws from summonType_ and
 * curLevel_. The arrows change curLevel_ through MoveLevel and reach that same redraw.
 */
#include "ui/shop/summon/UI_SummonProbability.h"

#include <algorithm>

#include "core/Extension.h"
#include "core/LocalString.h"
#include "core/ScreenDeclaration.h"
#include "core/StringMaker.h"
#include "core/TextFormat.h"
#include "core/UIManager.h"
#include "data/DbSelector.h"
#include "data/DbSummonLevel.h"
#include "data/FieldText.h"
#include "data/IDbSummonProbability.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "rules/LevelController.h"

namespace UIs {

engine::ScreenDecl UI_SummonProbability::Declaration() {
    engine::ScreenDecl decl = UIBases::DeclareScreen<UI_SummonProbability>(Managers::Base::UIManager::kPopupFolder);
    decl.children = {engine::Child<engine::GameObject>("IMG_Dimmed")};
    return decl;
}

std::string UI_SummonProbability::PercentText(int weight) {
    // Dividing by a float keeps the fraction: 25 / 10000.f gives 0.0025, where an integer division
    // would give 0.
    return Data::FloatText(static_cast<float>(weight) / 10000.f) + "%";
}

bool UI_SummonProbability::Init() {
    if (!UI_Popup::Init()) return false;
    BindAll(Bindings{});
    if (engine::GameObject* prev = Get<engine::GameObject>(GameObjects::B_Prev)) {
        Utils::Extension::BindEvent(prev, [] { return true; }, [this](auto&) { MoveLevel(-1); });
    }
    if (engine::GameObject* next = Get<engine::GameObject>(GameObjects::B_Next)) {
        Utils::Extension::BindEvent(next, [] { return true; }, [this](auto&) { MoveLevel(1); });
    }
    if (engine::GameObject* dimmed = gameObject().FindInChildren("IMG_Dimmed", true)) {
        Utils::Extension::BindEvent(
            dimmed, [] { return true; }, [this](auto&) { ClosePopupUI(); }, Utils::UIEffectType::None, false);
    }
    return true;
}

void UI_SummonProbability::Set(Data::SummonType summonType) {
    // The bindings have to exist before the title and the redraw look up their members through
    // Get.
    Init();
    summonType_ = summonType;
    if (engine::ui::Text* title = Get<engine::ui::Text>(Texts::T_SummonProbability)) {
        title->text =
            Utils::FormatText(Utils::LocalString::Get(kTitleText), StringMaker::GetSummonName(summonType));
    }
    // The starting level is capped at the number of level rows: with 30 rows, a player at level 31
    // starts on 30.
    curLevel_ = std::min(Data::DbSummonLevel::Count(), Controller::LevelController::I().GetSummonLevel(summonType));
    Set();
}

int UI_SummonProbability::TopLevel() const {
    return summonType_ == Data::SummonType::Necklace ? kNecklaceTopLevel : Data::DbSummonLevel::Count();
}

// There is no range check here. The redraw keeps curLevel_ in bounds by hiding the arrow that
// would step below 1 or past TopLevel().
void UI_SummonProbability::MoveLevel(int add) {
    curLevel_ += add;
    Set();
}

void UI_SummonProbability::Set() {
    // Relics have no levels to browse, so both arrows are hidden and the level text is emptied,
    // while the chances are still filled in.
    const bool browses = summonType_ != Data::SummonType::Relic;
    if (engine::GameObject* prev = Get<engine::GameObject>(GameObjects::B_Prev)) prev->SetActive(browses && curLevel_ > 1);
    if (engine::GameObject* next = Get<engine::GameObject>(GameObjects::B_Next)) {
        next->SetActive(browses && curLevel_ < TopLevel());
    }
    if (engine::ui::Text* level = Get<engine::ui::Text>(Texts::T_Level)) {
        const std::string shown = std::to_string(curLevel_) + (curLevel_ == kOpenEndedLevel ? "+" : "");
        level->text = browses ? Utils::FormatText(Utils::LocalString::Get(kLevelText),
                                                  StringMaker::GetSummonName(summonType_), shown)
                              : std::string();
    }
    const Data::IDbSummonProbability* odds = Data::DbSelector::GetSummonProbability(summonType_, curLevel_);
    for (int grade = 0; grade < 7; ++grade) {
        // Adding the grade to T_Probability0 needs the seven T_Probability members to stay
        // consecutive and in order: grade 3 lands on T_Probability3. Without a row for this kind
        // and level, each text shows a chance of 0.
        auto* text = Get<engine::ui::Text>(static_cast<int>(Texts::T_Probability0) + grade);
        if (text) text->text = PercentText(odds ? odds->GetPr(grade) : 0);
    }
}

}  // namespace UIs
