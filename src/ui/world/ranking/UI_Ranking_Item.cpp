/*
 * Fills one reusable row of a ranking list and opens the player card when it is tapped. For each
 * index the list gives it, UpdateScrollObject asks the popup for the leaderboard row and either
 * blanks itself or writes that player into its parts. rankingSet_ records which of the two
 * happened, and both the tap and the language change depend on it. A tap reads the player's record
 * through the popup's backend seam and merges it with the name and id already on the row.
 */
#include "ui/world/ranking/UI_Ranking_Item.h"

#include <algorithm>
#include <string>

#include "core/Define.h"
#include "core/Extension.h"
#include "core/Manager.h"
#include "core/ResourceManager.h"
#include "core/UIManager.h"
#include "core/Util.h"
#include "engine/GameObject.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/PlayerLook.h"
#include "ui/hero/character/CharacterTexts.h"
#include "ui/hud/notices/NoticeParts.h"
#include "ui/world/ranking/UI_PlayerInfo.h"
#include "ui/world/ranking/UI_Ranking.h"
#include "userdata/UserInfo.h"

namespace UIs {
namespace {

template <class T>
engine::Handle<T> Named(engine::GameObject& row, const char* name) {
    return engine::Handle<T>(Util::FindChild<T>(&row, name, true));
}

// Skips the write when the text is missing or gone, so a template without one of the parts still
// shows the rest.
void SetText(const engine::Handle<engine::ui::Text>& text, const std::string& value) {
    if (auto* shown = text.Get()) shown->text = value;
}

}  // namespace

// Init looks these nine children up by the same names, so a child renamed here must be renamed
// there too.
engine::ScreenDecl UI_Ranking_Item::Declaration() {
    using engine::Child;
    using engine::ui::Image;
    using engine::ui::Text;
    return {.className = "UI_Ranking_Item",
            .templatePath = kTemplate,
            .poolable = true,
            .children = {Child<Text>("T_Ranking"), Child<Text>("T_Level"), Child<Text>("T_Nickname"),
                         Child<Text>("T_Title"), Child<Text>("T_Value"), Child<Image>("IMG_Ranking"),
                         Child<Image>("IMG_Profile"), Child<Image>("IMG_Country"), Child<Image>(kInformation)}};
}

platform::BigInteger UI_Ranking_Item::Decode(std::int32_t number) { return Data::UserInfo::Decode(number); }

const engine::Sprite* UI_Ranking_Item::MedalOf(int rank) {
    // Keeps the index inside the array: rank 1 reads element 0 and rank 3 element 2, while 0, 4 or
    // a negative rank gives null.
    if (rank < 1 || rank > static_cast<int>(kMedalSprites.size())) return nullptr;
    return Managers::Manager::Resource()->Load<engine::Sprite>(kMedalSprites[static_cast<std::size_t>(rank - 1)]);
}

const engine::Sprite* UI_Ranking_Item::CountryFlag(const std::string& countryCode) {
    // The code is used directly as a sprite name, so only the exact form gets through: "KR" is
    // loaded, while "kr", "KOR" and an empty string give no flag.
    const bool isCode = countryCode.size() == 2 &&
                        std::all_of(countryCode.begin(), countryCode.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
    return isCode ? Managers::Manager::Resource()->Load<engine::Sprite>(countryCode) : nullptr;
}

// Rank 2 shows its medal and hides the number, rank 15 shows "15" and no medal, and rank 0 hides
// both. The test is on the sprite, not the rank, so a medal that fails to load leaves the number
// visible. Either part may be null.
void UI_Ranking_Item::ShowRank(engine::ui::Text* rankText, engine::ui::Image* medal, int rank) {
    const engine::Sprite* sprite = MedalOf(rank);
    if (rankText) {
        rankText->gameObject().SetActive(rank != 0 && !sprite);
        rankText->text = std::to_string(rank);
    }
    if (medal) {
        medal->gameObject().SetActive(sprite != nullptr);
        if (sprite) medal->sprite = sprite;
    }
}

void UI_Ranking_Item::Awake() {
    DynamicScrollObject::Awake();
    Init();
}

bool UI_Ranking_Item::Init() {
    // Awake and every UpdateScrollObject call Init. When the base returns false, the lookups, the
    // tap binding and the locale subscription below are skipped.
    if (!DynamicScrollObject::Init()) return false;
    engine::GameObject& row = gameObject();
    if (auto* ui = Managers::Manager::UI()) uiRanking_ = engine::Handle<UI_Ranking>(ui->GetPopupUI<UI_Ranking>());
    canvasGroup_ = engine::Handle<engine::ui::CanvasGroup>(row.GetComponent<engine::ui::CanvasGroup>());
    rankingText_ = Named<engine::ui::Text>(row, "T_Ranking");
    levelText_ = Named<engine::ui::Text>(row, "T_Level");
    nicknameText_ = Named<engine::ui::Text>(row, "T_Nickname");
    titleText_ = Named<engine::ui::Text>(row, "T_Title");
    valueText_ = Named<engine::ui::Text>(row, "T_Value");
    rankingImage_ = Named<engine::ui::Image>(row, "IMG_Ranking");
    profileImage_ = Named<engine::ui::Image>(row, "IMG_Profile");
    countryImage_ = Named<engine::ui::Image>(row, "IMG_Country");
    // The tap counts only while the row shows a player and no record is being read.
    Utils::Extension::BindEvent(
        Util::FindChild(&row, kInformation, true), [this] { return rankingSet_ && !dataLoading_; },
        [this](auto&) { GetAndSetDisplayInfo(); }, Utils::UIEffectType::None, true);
    // The canvas group is enabled only while the row has no player to show; UpdateScrollObject
    // switches it both ways.
    if (auto* group = canvasGroup_.Get()) group->SetEnabled(false);
    localeChanged_ =
        engine::Localization::Current().SubscribeLocaleChanged([this](const std::string&) { OnLanguageChanged(); });
    return true;
}

void UI_Ranking_Item::UpdateScrollObject(const RankingEntry& entry, int index) {
    Init();
    DynamicScrollObject::UpdateScrollObject(entry, index);
    UI_Ranking* popup = uiRanking_.Get();
    // GetRowOf may also start the request for this page, so laying out a row is what drives the
    // fetching. A missing popup or a null entry is treated like a row that has not arrived.
    const Managers::UserLeaderboardItem* row = popup && entry ? popup->GetRowOf(entry->type, index) : nullptr;
    if (!row) {
        if (auto* group = canvasGroup_.Get()) group->SetEnabled(true);
        // The row object may have shown another player before. Clearing the id, the name and the
        // flag keeps a tap on the blank row from opening that player's card.
        displayInfo_.playInDate.reset();
        displayInfo_.playerName.reset();
        rankingSet_ = false;
        return;
    }
    if (auto* group = canvasGroup_.Get()) group->SetEnabled(false);
    displayInfo_.playInDate = row->gamerInDate;
    displayInfo_.playerName = row->nickname;
    ShowRank(rankingText_.Get(), rankingImage_.Get(), WholeNumber(row->rank));
    SetText(nicknameText_, row->nickname);
    RankingItem& details = *entry;
    // Level 0 marks an entry whose details have not been read. The entry is shared with the
    // popup's list, so once a level is read, scrolling back to this index reuses it without
    // reading extraData again.
    if (details.level == 0) details.ReadExtraData(row->extraData);
    title_ = details.title;
    SetText(levelText_, CharacterTexts::LevelText(details.level));
    SetText(titleText_, PlayerLook::TitleText(title_));
    if (auto* image = profileImage_.Get()) {
        NoticeParts::Show(*image,
                          Managers::Manager::Resource()->Load<engine::Sprite>(PlayerLook::ProfileSprite(details.profile)));
    }
    // A stage score is shown as the text that arrived. On the other two tabs the score is a packed
    // number, which is decoded to its full value and then shortened with a unit.
    SetText(valueText_, details.type == RankingType::Stage ? row->score
                                                           : Define::AddUnit(Decode(WholeNumber(row->score)), 3, 2));
    if (auto* image = countryImage_.Get()) NoticeParts::Show(*image, CountryFlag(details.countryCode));
    // Set last, once all parts belong to the new player.
    rankingSet_ = true;
}

void UI_Ranking_Item::GetAndSetDisplayInfo() {
    // Checks again what the tap binding checks, because this method is public and can be called
    // directly; the id must be present before it is dereferenced below.
    if (!rankingSet_ || dataLoading_ || !displayInfo_.playInDate) return;
    dataLoading_ = true;
    const std::optional<Data::PlayerDisplayInfo> record =
        UI_Ranking::Backend().Call(&IRankingBackend::GetOtherData, *displayInfo_.playInDate);
    if (record) {
        Data::PlayerDisplayInfo shown = *record;
        // The id and name come from the leaderboard row and replace those in the record, so the
        // card names the same player as the row that was tapped.
        shown.playInDate = displayInfo_.playInDate;
        shown.playerName = displayInfo_.playerName;
        displayInfo_ = std::move(shown);
        if (auto* info = Managers::Manager::UI()->ShowPopupUI<UI_PlayerInfo>()) info->Set(displayInfo_);
    }
    // Reached with or without a record, so a failed read opens no card but leaves the row ready
    // for another tap.
    dataLoading_ = false;
}

void UI_Ranking_Item::OnLanguageChanged() {
    // Uses the title kept from the last fill, so no leaderboard data is needed. A blank row is
    // skipped, as title_ may still belong to the player shown before.
    if (rankingSet_) SetText(titleText_, PlayerLook::TitleText(title_));
}

}  // namespace UIs
