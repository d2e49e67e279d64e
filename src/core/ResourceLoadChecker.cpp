/*
 * Warms up the UI templates behind the login screen by making and releasing each listed one, a
 * template per frame. StartLoad fixes the number of steps and starts Load as a routine, which
 * walks the three name lists and hands every entry to LoadOne. LoadOne does the work through the
 * resource manager, advances the shared step count and passes the new fraction to the login
 * screen. When the lists are done, Load tells that screen to finish.
 */
#include "core/ResourceLoadChecker.h"

#include "core/ILoginScreen.h"
#include "core/LoginSeams.h"
#include "core/Manager.h"
#include "core/ResourceManager.h"
#include "core/UIManager.h"
#include "engine/Engine.h"

namespace UIs::Utils {
namespace {

using Folder = Managers::Base::UIManager;

// Asked for again at each step instead of being held across frames; the callers take null to mean
// there is nobody to report to.
UIs::ILoginScreen* LoginScreen() { return Scenes::LoginScreen(); }

}  // namespace

// The list a name stands in decides the folder it is loaded from, so a name moved to another list
// is looked up under another path. The number beside a row is passed on as the instance count and
// does not add steps: the 120 of UI_Inventory_Item is still one step.
ResourceLoadChecker::ResourceLoadChecker()
    : popups_{"UI_AdBuff", "UI_AppUpdate", "UI_Book", "UI_Character", "UI_DefaultPopup", "UI_Dungeon",
              "UI_DungeonClear", "UI_DungeonLevel", "UI_DungeonStage", "UI_EquipAwakening", "UI_EquipGrowth",
              "UI_EquipMerge", "UI_ForceQuit", "UI_Inventory", "UI_Nickname", "UI_OfflineReward", "UI_Pass",
              "UI_Pet", "UI_PetInventory", "UI_PlayerInfo", "UI_PowerSaving", "UI_Promotion", "UI_Quest", "UI_Quit",
              "UI_Ranking", "UI_ResetLevelPoint", "UI_Setting", "UI_Shop", "UI_AdShop", "UI_SkillEquipGrowth",
              "UI_SkillInventory", "UI_StageMove", "UI_Story", "UI_Summon", "UI_SummonBonus", "UI_SummonResult",
              "UI_UnlockBookshelf", "UI_UnlockSKillPreset", "UI_Mail", "UI_MailInfo", "UI_Chat", "UI_Attend",
              "UI_SummonProbability", "UI_DungeonTrainingGround", "UI_ProfileSelect", "UI_TrainingGroundClear",
              "UI_TrainingGroundReward", "UI_EventShop", "UI_NecklaceInfo", "UI_NecklaceGrowth", "UI_WisdomGrowth",
              "UI_Collection", "UI_UnlimitedGroundClear", "UI_UnlimitedGroundReward", "UI_PetBattle"},
      scenesUIs_{"UI_AwakeningToast", "UI_BossStage", "UI_Fade", "UI_Guide", "UI_Joystick", "UI_MainBottom",
                 "UI_MainLeft", "UI_MainRight", "UI_MainSkill", "UI_MainStage", "UI_MainTop", "UI_PetSummonEffect",
                 "UI_PowerToast", "UI_RewardEffect", "UI_RewardLog", "UI_RewardToast", "UI_StageClear",
                 "UI_StageFailed", "UI_StoryToast", "UI_Toast", "UI_UpdateToast", "UI_Loading",
                 "UI_TrainingGroundCount"},
      items_{{"UI_AdBuff_Item", 2}, {"UI_Book_Item", 5}, {"UI_Dungeon_Item", 5}, {"UI_DungeonStage_Item", 5},
             {"UI_DungeonStageReward_Item", 5}, {"UI_Inventory_Item", 120}, {"UI_LevelPoint_Item", 5},
             {"UI_Package_Item", 20}, {"UI_PackageEquip_Item", 5}, {"UI_Pass_Item", 20}, {"UI_Promotion_Item", 5},
             {"UI_PromotionSalary_Item", 3}, {"UI_Quest_Item", 16}, {"UI_Ranking_Item", 20},
             {"UI_RewardLog_Item", 5}, {"UI_RewardToast_Item", 5}, {"UI_ShopDiaNormal_Item", 10},
             {"UI_ShopDiaSale_Item", 5}, {"UI_ShopDiaMileage_Item", 5}, {"UI_ShopNormal_Item", 10},
             {"UI_ShopAd_Item", 6}, {"UI_ShopPackage_Item", 12}, {"UI_ShopCostume_Item", 2},
             {"UI_StageMove_Item", 10}, {"UI_Stat_Item", 5}, {"UI_Summon_Item", 3}, {"UI_SummonBonus_Item", 8},
             {"UI_SummonResult_Item", 32}, {"UI_Title_Item", 10}, {"UI_Mail_Item", 5}, {"UI_MailReward_Item", 20},
             {"UI_OfflineReward_Item", 6}, {"UI_StageMoveReward_Item", 32}, {"UI_Costume_Item", 10},
             {"UI_ProfileSelect_Item", 15}, {"UI_Normal_Item", 3}, {"UI_TrainingGroundReward", 10},
             {"UI_Relic_Item", 23}, {"UI_SeasonPassQuest_Item", 8}, {"UI_SeasonPassReward_Item", 20},
             {"UI_TrainingGroundReward_Item", 10}, {"UI_EventShop_Item", 9}, {"UI_NecklaceInfo_Item", 5},
             {"UI_Necklace_Item", 35}, {"UI_Collection_Item", 10}, {"UI_WisdomHave_Item", 8},
             {"UI_WisdomUse_Item", 8}, {"UI_UnlimitedGroundReward_Item", 10}} {}

// The checker must already be owned by a shared_ptr, or shared_from_this throws. loadCount_ is not
// reset here, so each load takes a new checker.
void ResourceLoadChecker::StartLoad() {
    // One step for each name: 55 popups, 23 scene screens and 48 rows give 126. It is set before
    // the routine starts because LoadOne divides by it.
    totalCount_ = static_cast<int>(popups_.size() + scenesUIs_.size() + items_.size());
    engine::Engine::Current().scheduler().Start(Load(shared_from_this()));
}

// Static, with the owner passed by value: the routine's frame holds that shared_ptr, so the lists
// it iterates over stay valid between frames even if the caller drops its own reference.
engine::Routine ResourceLoadChecker::Load(std::shared_ptr<ResourceLoadChecker> self) {
    for (const std::string& name : self->scenesUIs_) {
        self->LoadOne(Folder::kSceneFolder + name, 1);
        co_await engine::NextFrame{};
    }
    for (const std::string& name : self->popups_) {
        self->LoadOne(Folder::kPopupFolder + name, 1);
        co_await engine::NextFrame{};
    }
    for (const auto& [name, count] : self->items_) {
        self->LoadOne(Folder::kSubItemFolder + name, count);
        co_await engine::NextFrame{};
    }
    // Reached one frame after the last step, so the full bar has been reported before the screen
    // is told to finish.
    if (UIs::ILoginScreen* screen = LoginScreen()) screen->FinishLoading();
}

// Must walk the lists in the same order as Load. The prefab folder is added here because these are
// full paths, while Load leaves it off and Instantiate puts it in front.
std::vector<std::string> ResourceLoadChecker::TemplatePaths() const {
    const std::string prefabs = Managers::Base::ResourceManager::kPrefabFolder;
    std::vector<std::string> paths;
    for (const std::string& name : scenesUIs_) paths.push_back(prefabs + Folder::kSceneFolder + name);
    for (const std::string& name : popups_) paths.push_back(prefabs + Folder::kPopupFolder + name);
    for (const auto& [name, count] : items_) paths.push_back(prefabs + Folder::kSubItemFolder + name);
    return paths;
}

void ResourceLoadChecker::LoadOne(const std::string& path, int count) {
    // A name without a template makes nothing; the step still counts, so the bar reaches the end.
    Managers::Base::ResourceManager* resource = Managers::Manager::Resource();
    // For a poolable template, Instantiate hands out one instance and count sizes the pool if this
    // call makes it; Destroy then puts that instance back. Destroy ignores null, so a failed
    // Instantiate needs no check.
    if (resource) resource->Destroy(resource->Instantiate(path, count));
    // Raised before the report, so the first of 126 steps shows 1/126, about 0.008, and the last
    // shows exactly 1.
    ++loadCount_;
    if (UIs::ILoginScreen* screen = LoginScreen()) {
        // Both counts are cast because integer division would give 0 until the final step.
        screen->SetLoadingPercent(static_cast<float>(loadCount_) / static_cast<float>(totalCount_));
    }
}

}  // namespace UIs::Utils
