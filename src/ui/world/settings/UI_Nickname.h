#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/EventsManager.h"
#include "core/Seam.h"
#include "core/UI_Popup.h"
#include "engine/template/ScreenCatalog.h"
#include "services/BackendErrorCode.h"

namespace engine::ui {
class Image;
class InputField;
class Text;
}  // namespace engine::ui

namespace UIs {

// The backend's nickname call: the service trims the name and answers once, on a later frame.
class INicknameBackend {
public:
    virtual ~INicknameBackend() = default;
    // Nothing is sent while the service is not online, and no answer would come.
    virtual bool IsOnline() const = 0;
    virtual void UpdateNickname(const std::string& name, std::function<void(std::string)> onSuccess,
                                std::function<void(Managers::BACKEND_ERROR_CODE)> onError) = 0;
};

// The player card a rename came from, refreshed with the new name.
class IPlayerInfoCard {
public:
    virtual ~IPlayerInfoCard() = default;
    // UI_PlayerInfo.SetNickname on the open player-information popup, if one is open.
    virtual void RefreshNickname() = 0;
};

// Naming the hero: the first time at the end of the opening story, when nothing closes until a
// name is accepted and the naming card then goes on with the story; later as a rename for dia,
// paid only once the server took the new name.
class UI_Nickname : public UIBases::UI_Popup {
public:
    // The name may be sent, the dia is short for a rename, or the text id of the broken rule.
    static constexpr int kAllowed = 0;
    static constexpr int kNotEnoughDia = -1;
    static constexpr int kTooShortText = 210336;
    static constexpr int kTooLongText = 210337;
    static constexpr int kBadCharacterText = 210338;
    static constexpr std::size_t kShortestName = 3;
    static constexpr std::size_t kLongestName = 10;
    static constexpr int kSameNameToast = 200039;
    static constexpr int kForbiddenText = 200059;
    static constexpr int kServerFailedText = 200013;

    IDLE_BIND_ENUM(InputFields, InputField_Nickname)
    IDLE_BIND_ENUM(Texts, T_Cost, T_Info)
    IDLE_BIND_ENUM(Images, B_Confirm, B_Change)
    IDLE_BIND_ENUM(Objects, IMG_Dimmed)
    using Bindings =
        UIBases::BindingList<UIBases::Binds<engine::ui::InputField, InputFields>,
                             UIBases::Binds<engine::ui::Text, Texts>, UIBases::Binds<engine::ui::Image, Images>,
                             UIBases::Binds<engine::GameObject, Objects>>;

    static Utils::Seam<INicknameBackend>& Backend();
    static Utils::Seam<IPlayerInfoCard>& PlayerInfo();
    static engine::ScreenDecl Declaration();

    // The length and character rules alone, counted in UTF-16 units: kAllowed or a text id.
    static int NameRule(std::string_view name);
    // The rename's price in dia.
    static int RenameCost();

    bool Init() override;
    bool NeedRaycast() override { return true; }
    void OnEnable() override;
    void OnDisable() override;
    void WhenPopupClosed() override;
    // Not while a name is with the server: its answer would find no popup to apply it, and a
    // rename the server took would be neither shown nor paid.
    bool CanClose() override { return !waiting_; }

    void Set(bool isTutorial);
    void CheckCondition();
    int NicknameCondition();
    void SetNickname();
    bool IsForbidden() const;

    bool IsTutorial() const { return isTutorial_; }
    bool IsWaiting() const { return waiting_; }

private:
    std::string Entry() const;
    engine::ui::Image* ModeButton() const;
    void ShowInfo(int textId);
    void Accepted(const std::string& name);
    void Refused(Managers::BACKEND_ERROR_CODE code);
    void PayRename();

    std::unique_ptr<Utils::EventsManager> diaHandler_;
    bool isTutorial_ = false;
    // A name is with the server: a second tap sends nothing, so a rename is never paid twice.
    bool waiting_ = false;
};

// UI_Nickname shown on the stack and set for the mode.
UI_Nickname* ShowNickname(bool isTutorial);

}  // namespace UIs
