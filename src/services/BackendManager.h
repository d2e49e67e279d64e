#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/LoginSeams.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "platform/backend/Backend.h"
#include "services/BackendClock.h"
#include "services/BackendClockDriver.h"
#include "services/BackendErrorCode.h"
#include "services/GuestAccount.h"

namespace Managers {

// The game's single connection to the backend service: the client's start, the server status,
// the logins (platform sign-in by an exchanged access token, guest, and the developer account of
// debug builds), the guest sign-up, the user information, the nickname, the logout and the
// server clock. Access codes, tokens, guest ids and credentials never reach the log.
class BackendManager final : public Scenes::IBackendLogin {
public:
    using LOGINTYPE = platform::backend::LOGINTYPE;
    using SERVER_STATUS = platform::backend::SERVER_STATUS;

    // The developer account's environment variables, read by debug builds only.
    static constexpr const char* kEditorIdVariable = "IDLE_HERO_EDITOR_ID";
    static constexpr const char* kEditorCredentialVariable = "IDLE_HERO_EDITOR_CREDENTIAL";
    // The preference that overrides the developer account's id.
    static constexpr const char* kEditorIdKey = "idVersion";

    BackendManager(platform::backend::IBackend& backend, const GuestAccount& guest);
    ~BackendManager() override;
    BackendManager(const BackendManager&) = delete;
    BackendManager& operator=(const BackendManager&) = delete;

    // Also sets the clock going on "@Backend".
    bool BackendSDKInit() override;
    bool InitComplete() const { return initComplete_; }
    bool IsAvailable() const { return serverStatus_ == SERVER_STATUS::ONLINE; }
    SERVER_STATUS GetServerState() override;
    void GuestLogin(std::function<void(bool)> done) override { Login(LOGINTYPE::GUEST, {}, std::move(done)); }
    engine::Routine GetUserInfo(std::function<void()> success, std::function<void()> fail) override;

    // `code` is the platform's one-time access code for GPGS, ignored otherwise. The callback
    // gets the result, except when the login screen shows the refusal itself: the kick panel
    // for a blocked user or device, the login-failed look for any other failed custom login.
    void Login(LOGINTYPE loginType, std::string code, std::function<void(bool)> callback);

    // Sends the nickname trimmed of surrounding blanks; nothing happens unless the server is online.
    void UserNickNameUpdate(const std::string& nickName, std::function<void(std::string)> successAction,
                            std::function<void(BACKEND_ERROR_CODE)> errorAction);
    // On success the login screen's logged-out look, or the application quits when there is none.
    void Logout();
    // Deletes the player's account and every row of it on the service, then every local record
    // (preferences, guest id, saves), and quits: the next start is a new player. A refusal is
    // classified and shown, and nothing local is touched.
    void DeleteAccount(std::function<void(bool)> done = {});

    // Reads the server's time into the clock; false when the service did not answer, and the
    // clock is left as it was.
    bool GetServerTime();
    const BackendClock& clock() const { return clock_; }
    // The engine's fixed step, of the given real length.
    void FixedStep(double realSeconds) { clock_.Step(realSeconds); }
    // Back from the background: the clock stood still meanwhile, so it is read again; when the
    // service does not answer it is carried on by the real time away.
    void Resumed(double realSecondsAway);

private:
    void CustomLogin(const CustomAccount& login, bool afterSignUp);
    void CustomSignUp(const CustomAccount& login);
    void GetGpgs2AccessToken(std::string code);
    void FederationLogin(const std::string& accessToken);
    void SetIdentity(const std::string& id, LOGINTYPE loginType);
    std::optional<CustomAccount> EditorLogin() const;
    void Answer(bool success);

    platform::backend::IBackend& backend_;
    const GuestAccount& guest_;
    BackendClock clock_;
    engine::Handle<BackendClockDriver> driver_;
    bool initComplete_ = false;
    SERVER_STATUS serverStatus_ = SERVER_STATUS::ONLINE;
    std::function<void(bool)> actionLogin_;
    // Answers that come later hold it weakly and are dropped once the connection is gone.
    std::shared_ptr<BackendManager*> self_ = std::make_shared<BackendManager*>(this);
};

// The nickname screen's text for a failed nickname update.
int NicknameErrorTextId(BACKEND_ERROR_CODE code);

}  // namespace Managers
