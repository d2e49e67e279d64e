#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "data/Enums.h"
#include "ui/hud/guide/GuideStep.h"

namespace UIs {

// The steps of the character popup: the tab, then a button on it.
class UI_Guide_Character : public GuideStep {
public:
    void Open() override;

protected:
    // The tab the step needs, its label and the label's canvas.
    struct Tab {
        std::string_view button;
        std::string_view label;
        bool labelCanvas;
    };
    explicit UI_Guide_Character(Tab tab) : tab_(tab) {}
    void Place(const ContextPtr& context) override;
    // Points at the step's button on its tab.
    virtual void PlaceOnTab(Screen& character) = 0;
    // The promotion steps act only in the stage field.
    virtual bool StageOnly() const { return false; }
    // Points at the direct child of the named row (sibling idx of the first row so named).
    void IndicateRowButton(Screen& screen, std::string_view row, int idx, std::string_view button, bool needFlip,
                           bool isCanvasEnabled);

private:
    Tab tab_;
};

// Step 19: the hero's level-up button.
class UI_Guide_19 final : public UI_Guide_Character {
public:
    UI_Guide_19() : UI_Guide_Character({"B_LevelTab", "T_Level", true}) {}

protected:
    void PlaceOnTab(Screen& character) override;
};

// Step 23: the first level-point row.
class UI_Guide_23 final : public UI_Guide_Character {
public:
    UI_Guide_23() : UI_Guide_Character({"B_LevelTab", "T_Level", false}) {}

protected:
    void PlaceOnTab(Screen& character) override;
};

// A gold-stat row's level-up button.
class UI_Guide_StatLevel : public UI_Guide_Character {
protected:
    explicit UI_Guide_StatLevel(Data::StatType stat) : UI_Guide_Character({"B_StatTab", "T_Stat", true}), statName_(stat) {}
    void PlaceOnTab(Screen& character) override;

private:
    Data::StatType statName_;
};

// A promotion row's enter button, in the stage field only.
class UI_Guide_Promotion : public UI_Guide_Character {
protected:
    explicit UI_Guide_Promotion(int promotionIndex)
        : UI_Guide_Character({"B_PromotionTab", "T_Promotion", true}), promotionIndex_(promotionIndex) {}
    void PlaceOnTab(Screen& character) override;
    bool StageOnly() const override { return true; }

private:
    int promotionIndex_;
};

// A dungeon's entrance, in the stage field only: HUD button, the dungeon's row in the list, the
// entrance's enter button (or the close button of another dungeon's entrance), and back.
class UI_Guide_Dungeon : public GuideStep {
public:
    void Open() override;
    void Next(UIBases::UI_Base* popup) override;

protected:
    explicit UI_Guide_Dungeon(Data::FieldType fieldType) : fieldType_(fieldType) {}
    void Place(const ContextPtr& context) override;

private:
    // The screen expected next.
    static constexpr int kList = 1;
    static constexpr int kEntrance = 2;

    Data::FieldType fieldType_;
    int idx_ = kList;
};

// The steps of the pet popup and its detail, book and action popups.
class UI_Guide_Pet : public GuideStep {
public:
    enum class Action { Equip, Unseal, BookLevel, Growth, Awakening };

    void Open() override;

protected:
    explicit UI_Guide_Pet(Action action) : action_(action) {}
    void Place(const ContextPtr& context) override;

private:
    // The popups that keep the pointer hidden, in the order Open looks for them.
    std::vector<GuideScreen> DisablingPopups() const;
    // The detail popup the step leads into (the pet or the book); none for the book unit.
    std::optional<GuideScreen> DetailPopup() const;
    void PlaceOnPetInventory(Screen& pets);
    // True when the screen belongs to the step's path and was placed on.
    bool PlaceOnAction(Screen& screen, GuideScreen kind);

    Action action_;
};

using UI_Guide_17 = GuideStepOf<UI_Guide_StatLevel, Data::StatType::Attack>;
using UI_Guide_18 = GuideStepOf<UI_Guide_StatLevel, Data::StatType::Hp>;
using UI_Guide_20 = GuideStepOf<UI_Guide_StatLevel, Data::StatType::CriticalProbability>;
using UI_Guide_21 = GuideStepOf<UI_Guide_StatLevel, Data::StatType::CriticalAttackBonus>;
using UI_Guide_24 = GuideStepOf<UI_Guide_Promotion, 0>;
using UI_Guide_25 = GuideStepOf<UI_Guide_Promotion, 1>;
using UI_Guide_11 = GuideStepOf<UI_Guide_Dungeon, Data::FieldType::Awakening>;
using UI_Guide_14 = GuideStepOf<UI_Guide_Dungeon, Data::FieldType::SkillGrowth>;
using UI_Guide_27 = GuideStepOf<UI_Guide_Dungeon, Data::FieldType::Pet>;
using UI_Guide_26 = GuideStepOf<UI_Guide_Pet, UI_Guide_Pet::Action::Equip>;
using UI_Guide_28 = GuideStepOf<UI_Guide_Pet, UI_Guide_Pet::Action::Unseal>;
using UI_Guide_29 = GuideStepOf<UI_Guide_Pet, UI_Guide_Pet::Action::BookLevel>;
using UI_Guide_30 = GuideStepOf<UI_Guide_Pet, UI_Guide_Pet::Action::Growth>;
using UI_Guide_31 = GuideStepOf<UI_Guide_Pet, UI_Guide_Pet::Action::Awakening>;

}  // namespace UIs
