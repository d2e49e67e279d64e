/*
 * Plays a range of script lines as a simulated live stream, one step for each tap. Set stores the
 * range and the story type, the background's animation event calls StartStory, and from then on
 * SetStory handles the line at curScript_ by its kind. isSpeaking_ and blockClick_ decide whether
 * a step starts a line, completes it or is ignored. Typing, chatter, the delayed skip button and
 * the automatic advance run as scheduler routines beside the taps. Past the last line EndStory
 * shows the way out, and WhenPopupClosed starts what follows for that story type.
 */
#include "ui/hud/story/UI_Story.h"

#include <cstddef>
#include <utility>

#include "core/AnimationEventSetter.h"
#include "core/Extension.h"
#include "core/Functions.h"
#include "core/InputManager.h"
#include "core/Manager.h"
#include "core/ScreenDeclaration.h"
#include "core/SoundManager.h"
#include "core/UIManager.h"
#include "data/DbRandomScript.h"
#include "data/DbScenarioScript.h"
#include "data/NotDefinedExceptions.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/TransformTweens.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "field/FieldManager.h"
#include "ui/hud/story/UI_Story_Item.h"

namespace UIs {
namespace {

using Data::StoryType;
using Managers::Base::SFXType;

void PlaySFX(SFXType sound) {
    if (auto* manager = Managers::Manager::Sound()) manager->PlaySFX(sound);
}

void BlockBackKey(bool blocked) {
    if (auto* input = Managers::Manager::Input()) input->blockBackKey = blocked;
}

engine::Scheduler& Scheduler() { return engine::Engine::Current().scheduler(); }

// The end of the UTF-8 character that starts at i: typing goes by characters, not bytes.
std::size_t NextCharacter(const std::string& text, std::size_t i) {
    // The first byte is stepped over unchecked, then every continuation byte of the form 10xxxxxx.
    // For a two-byte character at 0, such as C3 A9, the result is 2.
    ++i;
    while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0u) == 0x80u) ++i;
    return i;
}

}  // namespace

::Utils::Seam<IStoryScreens>& UI_Story::Screens() {
    static ::Utils::Seam<IStoryScreens> screens("UIs::UI_Story::Screens");
    return screens;
}

engine::ScreenDecl UI_Story::Declaration() {
    engine::ScreenDecl decl = UIBases::DeclareScreen<UI_Story>(Managers::Base::UIManager::kPopupFolder);
    // These three are looked up by name in Build rather than through the bind enums, so they are
    // declared here under the same constants.
    decl.children = {engine::Child<engine::GameObject>(kChatParent), engine::Child<engine::ui::Button>(kSkipOnce),
                     engine::Child<engine::ui::Button>(kClose)};
    return decl;
}

bool UI_Story::Init() {
    if (!UI_Popup::Init()) return false;
    // Runs only when the base Init succeeds, so the bubbles are collected and the handlers bound
    // once. Set reads a false result as a popup that was built before.
    Build();
    return true;
}

void UI_Story::Build() {
    BindAll(Bindings{});
    if (auto* background = Get<engine::Animator>(Animators::IMG_Background)) {
        // The first line waits for this event of the background's animation; Set does not start
        // the story itself except for the nickname-done type.
        background->gameObject().GetOrAddComponent<Features::AnimationEventSetter>()->SetAction(
            [this] { StartStory(); });
    }
    chatParent_ = Get<engine::GameObject>(kChatParent);
    if (chatParent_) {
        for (std::size_t i = 0; i < chatParent_->childCount(); ++i) {
            auto* item = chatParent_->GetChild(i)->GetOrAddComponent<UI_Story_Item>();
            item->Init();
            items_.emplace_back(item);
        }
    }
    if (engine::GameObject* skip = Get<engine::GameObject>(Objects::B_Skip)) {
        Utils::Extension::BindEvent(
            skip, Functions::TrueCondition, [this](engine::ui::PointerEventData&) { SkipAll(); },
            Utils::UIEffectType::None);
    }
    if (engine::GameObject* once = Get<engine::GameObject>(kSkipOnce)) {
        Utils::Extension::BindEvent(
            once, Functions::TrueCondition, [this](engine::ui::PointerEventData&) { SetStory(); },
            Utils::UIEffectType::None);
    }
    close_ = Get<engine::GameObject>(kClose);
    if (close_) {
        Utils::Extension::BindEvent(
            close_.Get(), Functions::TrueCondition, [this](engine::ui::PointerEventData&) { ClosePopupUI(); },
            Utils::UIEffectType::None, false);
    }
}

void UI_Story::Set(int startScriptId, int endScriptId, StoryType type) {
    BlockBackKey(true);
    blockClick_ = false;
    isSkipAll_ = false;
    if (!Init()) {
        // On a reused popup the bubbles of the earlier story may still be showing. On a new one
        // each bubble has just hidden itself in its own Init.
        for (const auto& item : items_) {
            if (item) item->gameObject().SetActive(false);
        }
    }
    PlaySFX(SFXType::EnterStory);
    SetShown(Objects::IMG_MirelChat, false);
    SetShown(Objects::IMG_LiveMask, true);
    SetShown(Objects::B_Skip, false);
    // Reachable only once a story has played its end: the back key is blocked meanwhile.
    if (close_) close_->SetActive(false);
    if (auto* comment = Get<engine::ui::Text>(Texts::T_Comment)) comment->text.clear();
    if (auto* script = Get<engine::ui::Text>(Texts::T_MirelScript)) script->text.clear();
    // A timer left from an earlier Set would show the button too soon: one started a second ago
    // would fire after 0.5 seconds instead of 1.5.
    Scheduler().Kill(showSkip_);
    showSkip_ = Scheduler().Start(ShowSkipLater(), {}, Life());
    curScript_ = startScriptId;
    endScriptId_ = endScriptId;
    type_ = type;
    // This story is set on a popup that is already open, so it begins here rather than on the
    // background's event.
    if (type == StoryType::NicknameDone) StartStory();
}

engine::Routine UI_Story::ShowSkipLater() {
    co_await engine::WaitForSecondsRealtime(kSkipShownAfter);
    if (gameObject().activeInHierarchy()) SetShown(Objects::B_Skip, true);
}

void UI_Story::SetStoryName(const std::string& title) {
    if (auto* text = Get<engine::ui::Text>(Texts::T_MissionTitle)) text->text = title;
}

// One chatter routine for the popup: the nickname-done story reuses the opening one's.
void UI_Story::StartStory() {
    SetStory();
    if (!Scheduler().IsRunning(chatter_)) chatter_ = Scheduler().Start(Chatter(), {}, Life());
}

engine::Routine UI_Story::Chatter() {
    while (true) {
        co_await engine::WaitForSecondsRealtime(engine::Random::Shared().Range(kChatterMinSeconds, kChatterMaxSeconds));
        // The routine ends when its wait runs out on a hidden popup. StartStory then finds it no
        // longer running and can start a new one.
        if (!gameObject().activeInHierarchy()) co_return;
        SendChat(*Data::DbRandomScript::GetRandom(), false, true);
    }
}

void UI_Story::SetStory() {
    // Set while a posted comment waits for its automatic advance and once the nickname screen has
    // been called up; taps do nothing in between.
    if (blockClick_) return;
    // Both ends of the range are played: with 10 to 12 the lines are 10, 11 and 12, and the end
    // step comes at 13. A start above the end goes straight to the end step.
    if (curScript_ > endScriptId_) return EndStory();
    const Data::DbScenarioScript* line = Data::DbScenarioScript::Get(curScript_);
    if (!line) {
        engine::Log::Error("UI_Story: no script line ", curScript_);
        return;
    }
    switch (line->SpeakType) {
        case Data::SpeakType::Live: return MirelLine(*line);
        case Data::SpeakType::Chat: return ChatLine(*line);
        default:
            // A kind the popup does not show is passed over, so that taps never stall the story.
            engine::Log::Warning("UI_Story: script line ", curScript_, " is of a kind it does not show");
            ++curScript_;
            return SetStory();
    }
}

void UI_Story::EndStory() {
    switch (type_) {
        case StoryType::PromotionStart:
        case StoryType::NicknameDone:
        case StoryType::Replay:
        case StoryType::PromotionSuccess:
            SetShown(Objects::IMG_LiveMask, false);
            Play(Animators::IMG_Background, kEndState);
            // From here the player can leave the popup; closing it runs WhenPopupClosed, which
            // picks the next screen.
            if (close_) close_->SetActive(true);
            return;
        case StoryType::NicknameStart:
            // Keeps further taps from calling up the nickname screen again. The next Set lifts the
            // block.
            blockClick_ = true;
            Screens().Call(&IStoryScreens::ShowTutorialNickname);
            return;
    }
    throw Exceptions::NotDefinedStoryException(type_);
}

void UI_Story::MirelLine(const Data::DbScenarioScript& line) {
    SetShown(Objects::IMG_MirelChat, true);
    auto* text = Get<engine::ui::Text>(Texts::T_MirelScript);
    // The index moves only when typing finishes, so a tap during typing comes back to the same
    // line and completes it. Stopping the routine also drops the increment at its end, which is
    // why it is done here.
    if (isSpeaking_) {
        CompleteTyping(text, line.GetScript());
        ++curScript_;
        return;
    }
    Play(Animators::IMG_MirelChat, kTextBoxState);
    PlaySFX(SFXType::StoryMirelChat);
    StartTyping(text, line.GetScript(), true);
}

// The player's own line takes several steps on one index. With the field at "Comment" a tap types
// the line, a tap during typing only completes it, and the next tap posts it as a bubble and
// resets the field. Lines of other speakers are posted in a single step.
void UI_Story::ChatLine(const Data::DbScenarioScript& line) {
    auto* comment = Get<engine::ui::Text>(Texts::T_Comment);
    if (isSpeaking_) return CompleteTyping(comment, line.GetScript());
    if (line.Resource != kCrow) {
        SendChat(line, false, false);
        SetShown(Objects::IMG_MirelChat, false);
        ++curScript_;
        return;
    }
    if (comment && comment->text != kDefaultComment) {
        comment->text = kDefaultComment;
        SendChat(line, true, false);
        // The index is left alone here, because AdvanceLater moves it after the pause.
        AutoProgress();
        SetShown(Objects::IMG_MirelChat, false);
        return;
    }
    PlaySFX(SFXType::StoryChat);
    StartTyping(comment, line.GetScript(), false);
}

void UI_Story::CompleteTyping(engine::ui::Text* text, const std::string& line) {
    // Only typing routines carry this tag, so chatter and timers go on. A stopped routine never
    // reaches its own reset of isSpeaking_, so the flag is cleared below.
    Scheduler().KillTag(kSpeakingTag);
    if (text) text->text = line;
    isSpeaking_ = false;
}

void UI_Story::StartTyping(engine::ui::Text* text, std::string line, bool advance) {
    // The routine holds a handle and its own copy of the line, because it goes on after this call
    // returns and checks the text again after each wait.
    Scheduler().Start(Typing(engine::Handle<engine::ui::Text>(text), std::move(line), advance), kSpeakingTag, Life());
}

engine::Routine UI_Story::Typing(engine::Handle<engine::ui::Text> text, std::string line, bool advance) {
    isSpeaking_ = true;
    if (text) text->text.clear();
    for (std::size_t i = 0; i < line.size();) {
        const std::size_t next = NextCharacter(line, i);
        // The pause depends on the character about to appear: "Hi you" takes five letters at 0.05
        // and one space at 0.08, 0.33 seconds in all. An empty line skips the loop and finishes
        // without a pause.
        co_await engine::WaitForSecondsRealtime(line[i] == kSpace ? kSpaceSeconds : kLetterSeconds);
        // Cutting at the end of a whole character keeps half of a multi-byte one from ever being
        // shown.
        if (text) text->text = line.substr(0, next);
        i = next;
    }
    isSpeaking_ = false;
    // The narrator's line is done once typed. The player's comment still has to be posted, so its
    // index stays.
    if (advance) ++curScript_;
}

void UI_Story::SendChat(const Data::IDbScript& line, bool isCrow, bool isRandom) {
    // Also keeps the modulo below from dividing by zero.
    if (items_.empty()) return;
    const engine::Handle<UI_Story_Item> item = items_[curUseItem_];
    // The bubbles are used in a ring shared by story lines and chatter: with five of them the
    // order is 0, 1, 2, 3, 4, 0, so the one filled longest ago is overwritten.
    curUseItem_ = (curUseItem_ + 1) % items_.size();
    if (item) item->Set(line, isCrow, isRandom);
    if (!chatParent_) return;
    // Starting from the current position keeps x and z; only the height is animated.
    engine::Vector3 to = chatParent_->transform().localPosition;
    to.y = kChatY;
    engine::TransformTweens::MoveTo(engine::Engine::Current().tweens(), *chatParent_, to, kChatSeconds);
}

void UI_Story::AutoProgress() {
    // The field already reads "Comment" and the index has not moved, so a tap during the pause
    // would type the posted line a second time.
    blockClick_ = true;
    advance_ = Scheduler().Start(AdvanceLater(), {}, Life());
}

engine::Routine UI_Story::AdvanceLater() {
    co_await engine::WaitForSecondsRealtime(kAutoProgressSeconds);
    // The block has to go before SetStory, which returns at once while it is set.
    blockClick_ = false;
    ++curScript_;
    SetStory();
}

// Once per story. A pending automatic advance is dropped: it would run the end step again.
void UI_Story::SkipAll() {
    if (isSkipAll_) return;
    Scheduler().Kill(advance_);
    // The dropped advance would have lifted this block; left in place, it would make SetStory
    // below return without ending the story.
    blockClick_ = false;
    isSkipAll_ = true;
    // One past the end sends SetStory to the end step: for a story ending at 12 the index becomes
    // 13.
    curScript_ = endScriptId_ + 1;
    SetStory();
}

void UI_Story::WhenPopupClosed() {
    BlockBackKey(false);
    switch (type_) {
        case StoryType::PromotionStart:
            return Screens().Call(&IStoryScreens::ShowPromotionBanner, kPromotionBannerText);
        case StoryType::NicknameDone:
            if (auto* field = Managers::Manager::Field()) field->SpawnGame(false, true, true);
            return;
        case StoryType::Replay: return;
        case StoryType::PromotionSuccess: return Screens().Call(&IStoryScreens::ShowPromotionClear);
        // CanClose refuses to close this type, so arriving here is an error and ends in the
        // exception below.
        case StoryType::NicknameStart: break;
    }
    throw Exceptions::NotDefinedStoryException(type_);
}

void UI_Story::SetShown(Objects object, bool shown) {
    if (engine::GameObject* go = Get<engine::GameObject>(object)) go->SetActive(shown);
}

void UI_Story::Play(Animators animator, const char* state) {
    if (auto* found = Get<engine::Animator>(animator)) found->Play(state);
}

}  // namespace UIs
