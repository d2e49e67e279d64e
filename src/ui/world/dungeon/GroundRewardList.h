/*
 * Provides the popup that lists a ground's level rewards and the row type it recycles, both shaped
 * by a Ground type that supplies the reward table, the level reached, the row template and the
 * information line. Init turns the table into list items once, and Set scrolls to the player's
 * place and redraws. The level reached is not stored in the items: rows ask Ground for it while
 * they draw, so a change shows after the next redraw.
 */
#pragma once

#include <string>
#include <vector>

#include "core/DynamicScroll.h"
#include "core/DynamicScrollObject.h"
#include "core/DynamicScrollRect.h"
#include "core/Extension.h"
#include "core/LocalString.h"
#include "core/ScreenDeclaration.h"
#include "core/TextFormat.h"
#include "core/UI_Popup.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/world/UI_Normal_Item.h"
#include "ui/world/dungeon/GroundRecord.h"

namespace UIs {

// One level reward of a ground's list.
template <class Reward>
struct GroundRewardItem {
    // Points at the table's own row and does not own it, so the row must stay where it is as long
    // as the list holds the item. A row given null keeps what it showed before.
    const Reward* reward = nullptr;
};

// One row of a ground's level rewards: the reward cell, the level's title, a line on the level
// and the received mark of the levels reached. Ground gives the reward table, the level reached
// and the information line.
template <class Ground>
class GroundRewardRow : public Features::DynamicScrollObject<GroundRewardItem<typename Ground::Reward>> {
public:
    using Item = GroundRewardItem<typename Ground::Reward>;
    // Used both in the row's declaration and in the lookups of Awake, so one change here covers
    // the two.
    static constexpr const char* kCell = "UI_Normal_Item";
    static constexpr const char* kLevelTitle = "Gift/T_LevelTitle";
    static constexpr const char* kLevelInfo = "T_LevelInfo";
    static constexpr const char* kReceived = "IMG_Received";

    // The caller passes the class name because a template instance has no plain name of its own to
    // declare.
    static engine::ScreenDecl DeclareRow(const char* className) {
        using engine::Child;
        return {.className = className,
                .templatePath = Ground::kRowTemplate,
                .poolable = true,
                .children = {Child<engine::GameObject>(kCell), Child<engine::ui::Text>(kLevelTitle),
                             Child<engine::ui::Text>(kLevelInfo), Child<engine::GameObject>(kReceived)}};
    }

    void Awake() override {
        Features::DynamicScrollObject<Item>::Awake();
        engine::GameObject& row = this->gameObject();
        if (engine::GameObject* cell = row.FindInChildren(kCell, true)) {
            // Adds the cell component if the object lacks it, so the template needs just the child
            // object.
            reward_ = engine::Handle<UI_Normal_Item>(cell->template GetOrAddComponent<UI_Normal_Item>());
        }
        levelText_ = TextAt(kLevelTitle);
        levelInfoText_ = TextAt(kLevelInfo);
        isReceived_ = engine::Handle<engine::GameObject>(row.FindChild(kReceived));
    }

    void UpdateScrollObject(const Item& item, int index) override {
        Features::DynamicScrollObject<Item>::UpdateScrollObject(item, index);
        if (!item.reward) return;
        const auto& reward = *item.reward;
        if (UI_Normal_Item* cell = reward_.Get()) cell->Set(reward.RewardType, reward.RewardCount, reward.RewardId);
        if (engine::ui::Text* title = levelText_.Get()) {
            title->text =
                Utils::FormatText(Utils::LocalString::Get(GroundRecord::kLevelText), std::to_string(reward.Id));
        }
        if (engine::ui::Text* info = levelInfoText_.Get()) info->text = Ground::LevelInfo(reward.Id);
        // Goes by position, not by reward.Id: with 3 levels reached, rows 0, 1 and 2 carry the
        // mark and row 3 does not. The table must therefore run in level order from the first
        // level.
        if (engine::GameObject* received = isReceived_.Get()) received->SetActive(index < Ground::Reached());
    }

    // Reads the mark's own flag, so a hidden parent does not change the answer; false if the mark
    // was not found.
    bool IsReceived() const { return isReceived_ && isReceived_->activeSelf(); }

private:
    // Gives an empty handle when either the child or its text component is missing, which the
    // update then skips.
    engine::Handle<engine::ui::Text> TextAt(const char* path) {
        engine::GameObject* go = this->gameObject().FindChild(path);
        return engine::Handle<engine::ui::Text>(go ? go->template GetComponent<engine::ui::Text>() : nullptr);
    }

    engine::Handle<UI_Normal_Item> reward_;
    engine::Handle<engine::ui::Text> levelText_;
    engine::Handle<engine::ui::Text> levelInfoText_;
    engine::Handle<engine::GameObject> isReceived_;
};

// The list of a ground's level rewards, opened at the first level not yet reached. Self names
// its scroll view as kScroll.
template <class Self, class Ground, class Row>
class GroundRewardList : public UIBases::UI_Popup {
public:
    static constexpr const char* kDimmed = "IMG_Dimmed";
    static constexpr float kScrollSeconds = 0.1f;

    static engine::ScreenDecl Declaration() {
        engine::ScreenDecl decl = UIBases::DeclareScreen<Self>(Managers::Base::UIManager::kPopupFolder);
        decl.children = {engine::Child<engine::GameObject>(kDimmed)};
        return decl;
    }

    // Set calls this on each opening, so the base check is what keeps the click binding and the
    // list from being set up again.
    bool Init() override {
        if (!UI_Popup::Init()) return false;
        BindAll(typename Self::Bindings{});
        if (engine::GameObject* dimmed = gameObject().FindInChildren(kDimmed)) {
            Utils::Extension::BindEvent(
                dimmed, [] { return true; }, [this](auto&) { ClosePopupUI(); }, Utils::UIEffectType::None, false);
        }
        std::vector<GroundRewardItem<typename Ground::Reward>> items;
        // Takes the address of the table row, not of a copy, which is what lets the items stay a
        // single pointer.
        Ground::Reward::ForEach([&](const typename Ground::Reward& row) { items.push_back({&row}); });
        rewards_.Initiate(Get<Features::DynamicScrollRect>(Self::kScroll), std::move(items), 0, Ground::kRowTemplate,
                          true);
        return true;
    }
    bool NeedRaycast() override { return true; }
    void WhenPopupClosed() override {}

    // Scrolls to the first level not yet reached (the recycling list clamps it to the last row)
    // and redraws the rows in view.
    void Set() {
        // Lets Set be called on a popup that is not set up yet. The result is ignored because the
        // scroll and redraw are needed either way.
        Init();
        // The count of reached levels is also the index of the next one: with 3 reached, index 3
        // is the fourth row.
        rewards_.MoveToIndex(Ground::Reached(), kScrollSeconds);
        // Rows already in view may still carry marks drawn for an earlier level.
        rewards_.ForceUpdateList();
    }

    Features::DynamicScroll<GroundRewardItem<typename Ground::Reward>, Row>& Rewards() { return rewards_; }

private:
    Features::DynamicScroll<GroundRewardItem<typename Ground::Reward>, Row> rewards_;
};

}  // namespace UIs
