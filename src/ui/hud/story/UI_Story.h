#pragma once

#include <string>
#include <vector>

#include "core/Seam.h"
#include "core/UI_Popup.h"
#include "data/Enums.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/template/ScreenCatalog.h"
#include "ui/hud/story/StoryScreens.h"

namespace Data {
class DbScenarioScript;
class IDbScript;
}  // namespace Data
namespace engine {
class Animator;
}
namespace engine::ui {
class Text;
}

namespace UIs {

class UI_Story_Item;

// A story told as a live stream: the narrator Mirel types her lines into her text box, chat
// lines pop up as bubbles, the player's own comments are typed into the comment field and then
// posted, and viewers' chatter keeps coming. Taps advance; a line's typing or the whole story
// can be skipped. Its end leads on by why it was shown: the promotion run, the nickname, the
// first run, the promotion result, or nothing. The back key is blocked while it shows.
class UI_Story : public UIBases::UI_Popup {
public:
    IDLE_BIND_ENUM(Texts, T_Comment, T_MirelScript, T_MissionTitle, T_LiveEx)
    IDLE_BIND_ENUM(Objects, B_Skip, IMG_MirelChat, IMG_LiveMask)
    IDLE_BIND_ENUM(Animators, IMG_MirelChat, IMG_Mirel, IMG_Background)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::ui::Text, Texts>, UIBases::Binds<engine::GameObject, Objects>,
                             UIBases::Binds<engine::Animator, Animators>>;

    static constexpr const char* kChatParent = "ChatParent";
    static constexpr const char* kSkipOnce = "B_SkipOnce";
    static constexpr const char* kClose = "B_Close";
    static constexpr const char* kDefaultComment = "Comment";
    static constexpr const char* kSpeakingTag = "IsSpeaking";
    static constexpr const char* kCrow = "Crow";
    static constexpr const char* kTextBoxState = "TextBox";
    static constexpr const char* kEndState = "End";
    static constexpr char kSpace = ' ';
    static constexpr float kSpaceSeconds = 0.08f;
    static constexpr float kLetterSeconds = 0.05f;
    static constexpr float kSkipShownAfter = 1.5f;
    static constexpr float kAutoProgressSeconds = 0.5f;
    static constexpr float kChatterMinSeconds = 2;
    static constexpr float kChatterMaxSeconds = 4;
    static constexpr float kChatY = -326.51f;
    static constexpr float kChatSeconds = 0.3f;
    static constexpr int kPromotionBannerText = 210241;

    static ::Utils::Seam<IStoryScreens>& Screens();
    static engine::ScreenDecl Declaration();

    bool Init() override;
    bool NeedRaycast() override { return true; }
    void WhenPopupClosed() override;
    // The opening story turns into the nickname-done story on this popup, never closing as such.
    bool CanClose() override { return type_ != Data::StoryType::NicknameStart; }

    void Set(int startScriptId, int endScriptId, Data::StoryType type);
    void SetStoryName(const std::string& title);
    void StartStory();
    // One step: a tap on "B_SkipOnce".
    void SetStory();
    void SkipAll();
    void StopMirelSpeaking() { isSpeaking_ = false; }

    int CurScript() const { return curScript_; }
    bool IsSpeaking() const { return isSpeaking_; }
    bool IsClickBlocked() const { return blockClick_; }
    Data::StoryType Type() const { return type_; }

private:
    void Build();
    void EndStory();
    void MirelLine(const Data::DbScenarioScript& line);
    void ChatLine(const Data::DbScenarioScript& line);
    void SendChat(const Data::IDbScript& line, bool isCrow, bool isRandom);
    void AutoProgress();
    // Stops the typing and shows the whole line at once.
    void CompleteTyping(engine::ui::Text* text, const std::string& line);
    void StartTyping(engine::ui::Text* text, std::string line, bool advance);
    engine::Routine Typing(engine::Handle<engine::ui::Text> text, std::string line, bool advance);
    engine::Routine Chatter();
    engine::Routine ShowSkipLater();
    engine::Routine AdvanceLater();
    void SetShown(Objects object, bool shown);
    void Play(Animators animator, const char* state);

    std::vector<engine::Handle<UI_Story_Item>> items_;
    engine::Handle<engine::GameObject> chatParent_;
    engine::Handle<engine::GameObject> close_;
    int curScript_ = 0;
    int endScriptId_ = 0;
    bool isSpeaking_ = false;
    bool blockClick_ = false;
    std::size_t curUseItem_ = 0;
    bool isSkipAll_ = false;
    Data::StoryType type_ = Data::StoryType::Replay;
    engine::RoutineHandle chatter_;
    engine::RoutineHandle advance_;
    engine::RoutineHandle showSkip_;
};

}  // namespace UIs
