/*
 * Tells the engine which components templates may name, which functions animation clips may call
 * and which screens exist. RegisterScreens is the single entry: it fills the component registry,
 * has the animation events registered, then gathers the screen declarations in one list and moves
 * them into the catalog. A class may need more than one of these steps. UI_GuildEdit, for example,
 * is registered as a component because a template places it, and is also declared as a screen;
 * UI_Prologue has clip events and a declaration. Adding a class here means deciding which of the
 * three it needs.
 */
#include "ui/Screens.h"

#include <utility>
#include <vector>

#include "core/AnimationEventSetter.h"
#include "core/CIScene.h"
#include "core/ScrollViewComponents.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/anim/Animator.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/PropertyReader.h"
#include "engine/template/ScreenCatalog.h"
#include "ui/DeveloperPanel.h"
#include "ui/hero/character/UI_Ability.h"
#include "ui/hero/character/UI_AbilityChangeCheckPopup.h"
#include "ui/hero/character/UI_AbilityPreset_Item.h"
#include "ui/hero/character/UI_AbilityProbability.h"
#include "ui/hero/character/UI_Ability_Item.h"
#include "ui/hero/character/UI_Character.h"
#include "ui/hero/character/UI_Promotion.h"
#include "ui/hero/character/UI_PromotionSalary_Item.h"
#include "ui/hero/character/UI_Promotion_Item.h"
#include "ui/hero/character/UI_Rune.h"
#include "ui/hero/character/UI_Rune_Item.h"
#include "ui/hero/inventory/UI_Collection.h"
#include "ui/hero/inventory/UI_CollectionEquip_Item.h"
#include "ui/hero/inventory/UI_Collection_Item.h"
#include "ui/hero/inventory/UI_CostumeSelected.h"
#include "ui/hero/inventory/UI_Costume_Item.h"
#include "ui/hero/inventory/UI_EquipAwakening.h"
#include "ui/hero/inventory/UI_EquipGrowth.h"
#include "ui/hero/inventory/UI_EquipGrowthSP.h"
#include "ui/hero/inventory/UI_EquipMerge.h"
#include "ui/hero/inventory/UI_Inventory.h"
#include "ui/hero/inventory/UI_InventorySelected.h"
#include "ui/hero/inventory/UI_Inventory_Item.h"
#include "ui/hero/inventory/UI_NecklaceEquip_Item.h"
#include "ui/hero/inventory/UI_NecklaceGrowth.h"
#include "ui/hero/inventory/UI_NecklaceInfo.h"
#include "ui/hero/inventory/UI_Necklace_Item.h"
#include "ui/hero/inventory/UI_Relic_Item.h"
#include "ui/hero/inventory/UI_Wisdom.h"
#include "ui/hero/inventory/UI_WisdomGrowth.h"
#include "ui/hero/inventory/UI_WisdomHave_Item.h"
#include "ui/hero/inventory/UI_WisdomUse_Item.h"
#include "ui/hero/skill/UI_EquipSkill.h"
#include "ui/hero/skill/UI_EquipSkillPreset_Item.h"
#include "ui/hero/skill/UI_SkillInventory.h"
#include "ui/hero/skill/UI_SkillInventorySelected.h"
#include "ui/hero/skill/UI_UnlockSKillPreset.h"
#include "ui/hero/character/UI_Level.h"
#include "ui/hero/character/UI_LevelPoint_Item.h"
#include "ui/hero/character/UI_ResetLevelPoint.h"
#include "ui/hero/character/UI_StatLocked.h"
#include "ui/hero/character/UI_StatUpCount.h"
#include "ui/hero/character/UI_Stat_Item.h"
#include "ui/hero/character/UI_Title.h"
#include "ui/hero/character/UI_Title_Item.h"
#include "ui/hero/pet/UI_Bible.h"
#include "ui/hero/pet/UI_Book.h"
#include "ui/hero/pet/UI_Book_Item.h"
#include "ui/hero/pet/UI_Bookshelf.h"
#include "ui/hero/pet/UI_Bookshelf_Item.h"
#include "ui/hero/pet/UI_EquipPet.h"
#include "ui/hero/pet/UI_Pet.h"
#include "ui/hero/pet/UI_PetBattle.h"
#include "ui/hero/pet/UI_PetBattlePlayerInfo.h"
#include "ui/hero/pet/UI_PetBattlePlayerSelect.h"
#include "ui/hero/pet/UI_PetBattlePlayer_Item.h"
#include "ui/hero/pet/UI_PetBattlePlaying.h"
#include "ui/hero/pet/UI_PetBattleResult.h"
#include "ui/hero/pet/UI_PetBattleReward_Item.h"
#include "ui/hero/pet/UI_PetInventory.h"
#include "ui/hero/pet/UI_PetSummonEffect.h"
#include "ui/hero/pet/UI_PetSyntheticResult.h"
#include "ui/hero/pet/UI_Pet_Item.h"
#include "ui/hero/pet/UI_Pet_MessageBox.h"
#include "ui/hero/pet/UI_Pet_Synthetic_Item.h"
#include "ui/hero/pet/UI_UnlockBookshelf.h"
#include "ui/hud/UI_FadeOnScene.h"
#include "ui/hud/guide/UI_Guide.h"
#include "ui/hud/login/UI_AccountSetting.h"
#include "ui/hud/login/UI_DeleteAccount.h"
#include "ui/hud/login/UI_Login.h"
#include "ui/hud/login/UI_Logout.h"
#include "ui/hud/login/UI_PowerSaving.h"
#include "ui/hud/login/UI_Prologue.h"
#include "ui/hud/main/UI_MainAdBuff.h"
#include "ui/hud/main/UI_MainAdBuff_Item.h"
#include "ui/hud/main/UI_MainBottom.h"
#include "ui/hud/main/UI_MainEvents.h"
#include "ui/hud/main/UI_MainGuild.h"
#include "ui/hud/main/UI_MainLeft.h"
#include "ui/hud/main/UI_MainQuest.h"
#include "ui/hud/main/UI_MainRight.h"
#include "ui/hud/main/UI_MainSkill.h"
#include "ui/hud/main/UI_MainSkillPreset_Item.h"
#include "ui/hud/main/UI_MainSkill_Item.h"
#include "ui/hud/main/UI_MainStage.h"
#include "ui/hud/main/UI_MainStage_Training.h"
#include "ui/hud/main/UI_MainTop.h"
#include "ui/hud/main/UI_TrainingGroundCount.h"
#include "ui/hud/notices/UI_AwakeningToast.h"
#include "ui/hud/notices/UI_BossStage.h"
#include "ui/hud/notices/UI_PromotionClear.h"
#include "ui/hud/notices/UI_RewardEffect.h"
#include "ui/hud/notices/UI_RewardLog.h"
#include "ui/hud/notices/UI_RewardToast.h"
#include "ui/hud/notices/UI_StageClear.h"
#include "ui/hud/notices/UI_StageFailed.h"
#include "ui/hud/notices/UI_StageMove.h"
#include "ui/hud/notices/UI_StageMoveReward_Item.h"
#include "ui/hud/notices/UI_StageMove_Item.h"
#include "ui/hud/notices/UI_StageRewardItem.h"
#include "ui/hud/notices/UI_Toast.h"
#include "ui/hud/story/UI_Story.h"
#include "ui/hud/story/UI_StoryToast.h"
#include "ui/hud/story/UI_Story_Item.h"
#include "ui/hud/widgets/UI_DefaultPopup.h"
#include "ui/hud/widgets/UI_Fade.h"
#include "ui/hud/widgets/UI_Joystick.h"
#include "ui/hud/widgets/UI_MessageBox.h"
#include "ui/hud/widgets/UI_PowerToast.h"
#include "ui/hud/widgets/UI_SettingToggle.h"
#include "ui/hud/widgets/UI_Star.h"
#include "ui/shop/UI_AdBuff.h"
#include "ui/shop/UI_AdBuff_Item.h"
#include "ui/shop/attend/UI_Attend.h"
#include "ui/shop/attend/UI_Attend_Item.h"
#include "ui/shop/events/UI_Attend7Days.h"
#include "ui/shop/events/UI_Attend7Days_Item.h"
#include "ui/shop/shop/UI_BuyPopup.h"
#include "ui/shop/shop/UI_PackageCells.h"
#include "ui/shop/ads/UI_AdShop.h"
#include "ui/shop/ads/UI_AdShopNoAds.h"
#include "ui/shop/ads/UI_AdSkipShop.h"
#include "ui/shop/events/UI_EventShop.h"
#include "ui/shop/events/UI_EventShop_Item.h"
#include "ui/shop/events/UI_NewbiePackage.h"
#include "ui/shop/events/UI_OncePackage.h"
#include "ui/shop/events/UI_OncePackages.h"
#include "ui/shop/shop/UI_Shop.h"
#include "ui/shop/shop/UI_ShopNormal_Item.h"
#include "ui/shop/shop/UI_ShopCostume_Item.h"
#include "ui/shop/shop/UI_ShopPackage_Item.h"
#include "ui/shop/shop/UI_Shop_Item.h"
#include "ui/shop/shop/UI_VIP_Grade.h"
#include "ui/shop/shop/UI_VIP_Item.h"
#include "ui/world/UI_Normal_Item.h"
#include "ui/shop/ads/UI_NoTicket.h"
#include "ui/shop/summon/UI_Summon.h"
#include "ui/shop/summon/UI_SummonBonus.h"
#include "ui/shop/summon/UI_SummonBonus_Item.h"
#include "ui/shop/summon/UI_SummonProbability.h"
#include "ui/shop/summon/UI_SummonResult.h"
#include "ui/shop/summon/UI_SummonResult_Item.h"
#include "ui/shop/summon/UI_Summon_Item.h"
#include "ui/shop/pass/UI_CostumeInfo.h"
#include "ui/shop/pass/UI_Pass.h"
#include "ui/shop/pass/UI_Pass_Item.h"
#include "ui/shop/pass/UI_SeasonPassQuest_Item.h"
#include "ui/shop/pass/UI_SeasonPassReward_Item.h"
#include "ui/world/UI_OfflineReward.h"
#include "ui/world/guild/UI_Guild.h"
#include "ui/world/guild/UI_GuildCreate.h"
#include "ui/world/guild/UI_GuildEdit.h"
#include "ui/world/guild/UI_GuildMain_NoGuild.h"
#include "ui/world/guild/UI_GuildPopup.h"
#include "ui/world/guild/UI_GuildSubFlag.h"
#include "ui/world/guild/UI_Guild_Item.h"
#include "ui/world/mail/UI_Mail.h"
#include "ui/world/mail/UI_MailInfo.h"
#include "ui/world/mail/UI_MailReward_Item.h"
#include "ui/world/mail/UI_Mail_Item.h"
#include "ui/world/quest/UI_Quest.h"
#include "ui/world/quest/UI_Quest_Item.h"
#include "ui/world/ranking/UI_PlayerInfo.h"
#include "ui/world/ranking/UI_PlayerInfoEquip_Item.h"
#include "ui/world/ranking/UI_ProfileSelect.h"
#include "ui/world/ranking/UI_ProfileSelect_Item.h"
#include "ui/world/ranking/UI_Ranking.h"
#include "ui/world/ranking/UI_Ranking_Item.h"
#include "ui/world/dungeon/UI_Dungeon.h"
#include "ui/world/dungeon/UI_DungeonClear.h"
#include "ui/world/dungeon/UI_DungeonEntranceSkillPreset_Item.h"
#include "ui/world/dungeon/UI_DungeonStage.h"
#include "ui/world/dungeon/UI_DungeonStageReward_Item.h"
#include "ui/world/dungeon/UI_DungeonStage_Item.h"
#include "ui/world/dungeon/UI_Dungeon_Item.h"
#include "ui/world/dungeon/UI_DungeonLevel.h"
#include "ui/world/dungeon/UI_DungeonRaidGround.h"
#include "ui/world/dungeon/UI_DungeonTrainingGround.h"
#include "ui/world/dungeon/UI_DungeonUnlimitedGround.h"
#include "ui/world/dungeon/UI_TrainingGroundClear.h"
#include "ui/world/dungeon/UI_TrainingGroundReward.h"
#include "ui/world/dungeon/UI_UnlimitedGroundClear.h"
#include "ui/world/dungeon/UI_UnlimitedGroundReward.h"
#include "ui/world/settings/UI_ForceQuit.h"
#include "ui/world/settings/UI_LanguageSet.h"
#include "ui/world/settings/UI_Loading.h"
#include "ui/world/settings/UI_NetworkError.h"
#include "ui/world/settings/UI_Nickname.h"
#include "ui/world/settings/UI_NicknameIDCard.h"
#include "ui/world/settings/UI_Quit.h"
#include "ui/world/settings/UI_Setting.h"
#include "ui/world/chat/ChatDynamicScrollRect.h"
#include "ui/world/guild/UI_BusinessPlayer_Item.h"
#include "ui/world/guild/UI_GuildBusiness.h"
#include "ui/world/guild/UI_GuildBusinessState.h"
#include "ui/world/guild/UI_GuildInfo.h"
#include "ui/world/guild/UI_GuildMain_Guild.h"
#include "ui/world/guild/UI_GuildMemberInfo_Item.h"

namespace UIs {
namespace {

// Screens whose flows move on at a clip's event carry an animator in their templates.
void RegisterAnimation(engine::ComponentRegistry& components) {
    // The string is the name templates use for the component, and the function copies a template's
    // settings into the new animator. The two are tied only by this call, so renaming the string
    // breaks the templates that use it without any compile error.
    components.Register<engine::Animator>("Animator", [](engine::Animator& animator, engine::PropertyReader& settings) {
        // The setting is optional: a template that leaves out "defaultState" keeps the value the
        // animator was constructed with, while one that gives it, say "Idle", starts from that
        // state name.
        if (auto state = settings.String("defaultState")) animator.defaultState = *state;
    });
    // Events go to a registration that belongs to AnimationEvents itself, not to the registry
    // passed in, so they are shared by every user of it. "DoAction" is the name a clip's event
    // carries and must stay equal to it, as nothing at compile time links the clip to this
    // function.
    engine::AnimationEvents::Register("DoAction", &Features::AnimationEventSetter::DoAction);
    // From here on each class registers its own events, which keeps the event names beside the
    // code that handles them. A screen whose flow waits for a clip's event needs its call in this
    // group: without it the clip plays, but its event has no function registered here to reach,
    // and the flow does not move on.
    UI_Prologue::RegisterEvents();
    UI_StoryToast::RegisterEvents();
    // Called for its events alone: unlike the other classes in this group, UI_GroundClear has no
    // entry of its own in the screen list below. The clear screens that are declared there are
    // UI_TrainingGroundClear and UI_UnlimitedGroundClear.
    UI_GroundClear::RegisterEvents();
    UI_OfflineReward::RegisterEvents();
    // A row can have clip events just as a whole screen can. This call covers the events only; the
    // row's template still needs its declaration in the list below.
    UI_Ability_Item::RegisterEvents();
}

}  // namespace

// Fills both registries in one pass. The components come first and the screens last, and the
// declarations are collected before any is handed over, so the catalog receives them in one run at
// the end. To add a screen, include its header and put its Declaration() in the list; register it
// as a component as well if another template places it by name, and add its RegisterEvents call
// above if its clips raise events. The registry must outlive the readers stored in it, since the
// chat list's reader refers back to it.
void RegisterScreens(engine::ComponentRegistry& components, engine::ScreenCatalog& screens) {
    Features::RegisterScrollViewComponents(components);
    // Covers the animator component, which goes into this registry, and the clip events, which do
    // not. Both halves are needed for a flow that moves on at a clip's event: the animator plays
    // the clip, and the event name leads to the function.
    RegisterAnimation(components);
    // Rows that the arena's templates place themselves, so its screens bind them by kind.
    components.Register<UI_PetBattlePlayer_Item>("UI_PetBattlePlayer_Item");
    // Like the row above, this one has two registrations with different jobs: here its class is
    // tied to the name a template uses to place it, and in the list below its own declaration goes
    // to the catalog. Dropping either leaves the other in place, so the loss shows only when
    // something asks for the missing half.
    components.Register<UI_PetBattleReward_Item>("UI_PetBattleReward_Item");
    // The ticket counter sits in the templates of the screens that show it.
    components.Register<UI_NoTicket>("UI_NoTicket");
    // The guild flag and the guild popup's pages sit in the templates that show them.
    components.Register<UI_GuildSubFlag>("UI_GuildSubFlag");
    // No settings function is passed for this page or for the other UI_ classes registered here,
    // unlike the animator and the chat list, which read values from their templates. A page that
    // starts to need template settings has to pass a reader as a second argument, in the manner of
    // those two.
    components.Register<UI_GuildEdit>("UI_GuildEdit");
    components.Register<UI_GuildMain_NoGuild>("UI_GuildMain_NoGuild");
    components.Register<UI_GuildCreate>("UI_GuildCreate");
    // The guild pages sit in the guild popup's template.
    components.Register<UI_GuildMain_Guild>("UI_GuildMain_Guild");
    // The string repeats the class name by hand. A slip in it still compiles, but the component is
    // then known under the wrong name and a template that asks for "UI_GuildInfo" does not find
    // it.
    components.Register<UI_GuildInfo>("UI_GuildInfo");
    components.Register<UI_GuildBusiness>("UI_GuildBusiness");
    // The chat list's scroll view reads what the engine's scroll view reads.
    components.Register<ChatDynamicScrollRect>(
        "ChatDynamicScrollRect", [&components](engine::ui::ScrollRect& view, engine::PropertyReader& settings) {
            // Hands the work to the reader registered as "ScrollRect" instead of repeating its
            // settings, so a setting added to that reader reaches the chat list too. The registry
            // is captured by reference and used when a template is read, not now: it has to stay
            // alive at the same address, and "ScrollRect" has to be registered by the time the
            // first chat list is read.
            components.Read("ScrollRect", view, settings);
        });
    // One list for screens, popups, toasts and the rows inside them: a row such as UI_Mail_Item
    // has a declaration of its own beside the UI_Mail it belongs to. Several entries have no
    // header under their own name, for example UI_UpdateToast, UI_LevelUpCount and
    // UI_Package_Item; they come in with the header of a related class, so an include that looks
    // unneeded may still carry one. The braces build an initializer list, whose elements are
    // copied into the vector, so a declaration must stay copyable. ChatDynamicScrollRect is absent
    // because it is registered only as a component.
    std::vector<engine::ScreenDecl> declarations{
        Scenes::CIScene::Declaration(),
        UI_Login::Declaration(),
        UI_FadeOnScene::Declaration(),
        UI_PowerSaving::Declaration(),
        UI_Guide::Declaration(),
        UI_Toast::Declaration(),
        UI_UpdateToast::Declaration(),
        UI_DefaultPopup::Declaration(),
        UI_MessageBox::Declaration(),
        UI_Fade::Declaration(),
        UI_SettingToggle::Declaration(),
        UI_Star::Declaration(),
        UI_PowerToast::Declaration(),
        UI_AccountSetting::Declaration(),
        UI_DeleteAccount::Declaration(),
        UI_Logout::Declaration(),
        UI_RewardLog::Declaration(),
        UI_RewardLog_Item::Declaration(),
        UI_RewardToast::Declaration(),
        UI_RewardToast_Item::Declaration(),
        UI_AwakeningToast::Declaration(),
        UI_StageClear::Declaration(),
        UI_StageRewardItem::Declaration(),
        UI_StageFailed::Declaration(),
        UI_BossStage::Declaration(),
        UI_PromotionClear::Declaration(),
        UI_RewardEffect::Declaration(),
        UI_StageMove::Declaration(),
        UI_StageMove_Item::Declaration(),
        UI_StageMoveReward_Item::Declaration(),
        UI_OfflineReward::Declaration(),
        UI_OfflineReward_Item::Declaration(),
        UI_Prologue::Declaration(),
        UI_Joystick::Declaration(),
        UI_Story::Declaration(),
        UI_Story_Item::Declaration(),
        UI_StoryToast::Declaration(),
        UI_MainBottom::Declaration(),
        UI_MainTop::Declaration(),
        UI_MainStage::Declaration(),
        UI_MainSkill::Declaration(),
        UI_MainSkill_Item::Declaration(),
        UI_MainSkillPreset_Item::Declaration(),
        UI_MainStage_Training::Declaration(),
        UI_TrainingGroundCount::Declaration(),
        UI_MainRight::Declaration(),
        UI_MainLeft::Declaration(),
        UI_MainQuest::Declaration(),
        UI_MainEvents::Declaration(),
        UI_MainAdBuff::Declaration(),
        UI_MainAdBuff_Item::Declaration(),
        UI_MainGuild::Declaration(),
        UI_AdBuff::Declaration(),
        UI_AdBuff_Item::Declaration(),
        UI_AdBuff_Speed_Item::Declaration(),
        UI_NoTicket::Declaration(),
        UI_Summon::Declaration(),
        UI_Summon_Item::Declaration(),
        UI_SummonResult::Declaration(),
        UI_SummonResult_Item::Declaration(),
        UI_SummonBonus::Declaration(),
        UI_SummonBonus_Item::Declaration(),
        UI_SummonProbability::Declaration(),
        UI_Pass::Declaration(),
        UI_Pass_Item::Declaration(),
        UI_SeasonPassReward_Item::Declaration(),
        UI_SeasonPassQuest_Item::Declaration(),
        UI_CostumeInfo::Declaration(),
        UI_Inventory::Declaration(),
        UI_Relic_Item::Declaration(),
        UI_Necklace_Item::Declaration(),
        UI_NecklaceEquip_Item::Declaration(),
        UI_NecklaceGrowth::Declaration(),
        UI_NecklaceInfo::Declaration(),
        UI_NecklaceInfo_Item::Declaration(),
        UI_Quit::Declaration(),
        UI_ForceQuit::Declaration(),
        UI_Loading::Declaration(),
        UI_NetworkError::Declaration(),
        UI_Character::Declaration(),
        UI_UnlockSKillPreset::Declaration(),
        UI_Promotion::Declaration(),
        UI_Promotion_Item::Declaration(),
        UI_PromotionSalary_Item::Declaration(),
        UI_Ability::Declaration(),
        UI_Ability_Item::Declaration(),
        UI_AbilityChangeCheckPopup::Declaration(),
        UI_AbilityPreset_Item::Declaration(),
        UI_AbilityProbability::Declaration(),
        UI_Rune::Declaration(),
        UI_Rune_Item::Declaration(),
        UI_SkillInventory::Declaration(),
        UI_SkillInventorySelected::Declaration(),
        UI_EquipSkill::Declaration(),
        UI_EquipSkillPreset_Item::Declaration(),
        UI_Inventory_Item::Declaration(),
        UI_InventorySelected::Declaration(),
        UI_EquipGrowth::Declaration(),
        UI_EquipGrowthSP::Declaration(),
        UI_EquipAwakening::Declaration(),
        UI_EquipMerge::Declaration(),
        UI_Wisdom::Declaration(),
        UI_WisdomGrowth::Declaration(),
        UI_WisdomHave_Item::Declaration(),
        UI_WisdomUse_Item::Declaration(),
        UI_Collection::Declaration(),
        UI_Collection_Item::Declaration(),
        UI_CollectionEquip_Item::Declaration(),
        UI_CostumeSelected::Declaration(),
        UI_Costume_Item::Declaration(),
        UI_Stat_Item::Declaration(),
        UI_StatLocked::Declaration(),
        UI_StatUpCount::Declaration(),
        UI_LevelUpCount::Declaration(),
        UI_Level::Declaration(),
        UI_LevelPoint_Item::Declaration(),
        UI_ResetLevelPoint::Declaration(),
        UI_Title::Declaration(),
        UI_Title_Item::Declaration(),
        UI_PetInventory::Declaration(),
        UI_Pet_Item::Declaration(),
        UI_Book_Item::Declaration(),
        UI_Bible::Declaration(),
        UI_EquipPet::Declaration(),
        UI_Pet::Declaration(),
        UI_Book::Declaration(),
        UI_Bookshelf::Declaration(),
        UI_Bookshelf_Item::Declaration(),
        UI_UnlockBookshelf::Declaration(),
        UI_PetSummonEffect::Declaration(),
        UI_Pet_Synthetic_Item::Declaration(),
        UI_Pet_MessageBox::Declaration(),
        UI_PetSyntheticResult::Declaration(),
        UI_PetBattle::Declaration(),
        UI_PetBattlePlayer_Item::Declaration(),
        UI_PetBattleReward_Item::Declaration(),
        UI_PetBattlePlayerSelect::Declaration(),
        UI_PetBattlePlayerInfo::Declaration(),
        UI_PetBattlePlaying::Declaration(),
        UI_PetBattleResult::Declaration(),
        UI_Quest::Declaration(),
        UI_Quest_Item::Declaration(),
        UI_Mail::Declaration(),
        UI_Mail_Item::Declaration(),
        UI_MailInfo::Declaration(),
        UI_MailReward_Item::Declaration(),
        UI_Shop::Declaration(),
        UI_ShopDiaNormal_Item::Declaration(),
        UI_ShopDiaSale_Item::Declaration(),
        UI_ShopMileage_Item::Declaration(),
        UI_ShopNormal_Item::Declaration(),
        UI_ShopCostume_Item::Declaration(),
        UI_ShopPackage_Item::Declaration(),
        UI_ShopAd_Item::Declaration(),
        UI_ShopAdSkip_Item::Declaration(),
        UI_AdShop::Declaration(),
        UI_AdShopNoAds::Declaration(),
        UI_AdSkipShop::Declaration(),
        UI_EventShop::Declaration(),
        UI_EventShop_Item::Declaration(),
        UI_NewbiePackage::Declaration(),
        UI_OncePackages::Declaration(),
        UI_Package_Item::Declaration(),
        UI_PackageEquip_Item::Declaration(),
        UI_BuyPopup::Declaration(),
        UI_VIP_Grade::Declaration(),
        UI_VIP_Item::Declaration(),
        UI_Normal_Item::Declaration(),
        UI_Dungeon::Declaration(),
        UI_Dungeon_Item::Declaration(),
        UI_DungeonStage::Declaration(),
        UI_DungeonStage_Item::Declaration(),
        UI_DungeonStageReward_Item::Declaration(),
        UI_DungeonEntranceSkillPreset_Item::Declaration(),
        UI_DungeonClear::Declaration(),
        UI_DungeonLevel::Declaration(),
        UI_DungeonTrainingGround::Declaration(),
        UI_DungeonUnlimitedGround::Declaration(),
        UI_DungeonRaidGround::Declaration(),
        UI_TrainingGroundReward::Declaration(),
        UI_TrainingGroundReward_Item::Declaration(),
        UI_UnlimitedGroundReward::Declaration(),
        UI_UnlimitedGroundReward_Item::Declaration(),
        UI_TrainingGroundClear::Declaration(),
        UI_UnlimitedGroundClear::Declaration(),
        UI_Nickname::Declaration(),
        UI_NicknameIDCard::Declaration(),
        UI_Setting::Declaration(),
        UI_LanguageSet::Declaration(),
        UI_Attend::Declaration(),
        UI_Attend_Item::Declaration(),
        UI_Attend7Days::Declaration(),
        UI_Attend7Days_Item::Declaration(),
        UI_Ranking::Declaration(),
        UI_Ranking_Item::Declaration(),
        UI_PlayerInfo::Declaration(),
        UI_PlayerInfoEquip_Item::Declaration(),
        UI_ProfileSelect::Declaration(),
        UI_ProfileSelect_Item::Declaration(),
        UI_GuildSubFlag::Declaration(),
        UI_GuildEdit::Declaration(),
        UI_Guild::Declaration(),
        UI_GuildPopup::Declaration(),
        UI_GuildMain_NoGuild::Declaration(),
        UI_Guild_Item::Declaration(),
        UI_GuildCreate::Declaration(),
        UI_GuildMain_Guild::Declaration(),
        UI_GuildInfo::Declaration(),
        UI_GuildBusiness::Declaration(),
        UI_BusinessPlayer_Item::Declaration(),
        UI_GuildBusinessState::Declaration(),
        UI_GuildMemberInfo_Item::Declaration(),
    };
    // The build decides what this adds: with the empty list of NoDeveloperPanel.cpp the loop does
    // nothing. The returned vector is a temporary that lives until the loop ends, so moving its
    // elements out takes nothing from anyone else.
    for (engine::ScreenDecl& decl : DeveloperScreens()) declarations.push_back(std::move(decl));
    // UI_OncePackage serves several templates with one class, so it is declared once per template
    // name and not in the list above: two names in kTemplates give two declarations of the same
    // class. A further package of this kind needs its template name in kTemplates and no new line
    // here. UI_OncePackages, with an s, is a different class and has its ordinary entry in the
    // list.
    for (std::string_view name : UI_OncePackage::kTemplates) declarations.push_back(UI_OncePackage::Declaration(name));
    // The catalog gets the fixed list first, then the developer screens, then the package
    // templates. Each declaration is moved out, which leaves the vector's elements spent; that is
    // fine as the last step, but code that reads the declarations has to go before this loop. A
    // declaration added to the vector after it would never reach the catalog.
    for (engine::ScreenDecl& decl : declarations) screens.Register(std::move(decl));
}

}  // namespace UIs
