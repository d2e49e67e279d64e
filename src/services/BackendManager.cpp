/*
 * Carries a sign-in through its chain of requests to one stored callback, and keeps the server
 * status and clock. Login stores the callback, then takes one of two paths: an access code
 * exchanged for a token and FederationLogin, or CustomLogin, which may pass through CustomSignUp
 * and come back once. Both end in Answer, except when a refused custom login is left to the login
 * screen. GetServerState feeds the check that gates nickname updates. The nickname, logout and
 * deletion requests handle their replies in their own handlers and do not touch the stored login
 * callback.
 */
#include "services/BackendManager.h"

#include <cmath>
#include <cstdlib>
#include <utility>

#include "core/ILoginScreen.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "rules/SettingController.h"
#include "userdata/DbUserSetting.h"
#include "userdata/LiveRow.h"

namespace Managers {
namespace {

using platform::backend::ServiceReply;

// A reply by its status, error code and message only: never a body, which may carry a token.
std::string Described(const ServiceReply& reply) {
    return reply.StatusText() + " " + reply.errorCode + " " + reply.message;
}

// Blanks inside the text stay. For " ab " the first kept index is 1 and the last is 2, so 2 - 1 +
// 1 = 2 characters are taken. The early return for an all-blank text keeps npos out of that
// arithmetic.
std::string Trimmed(const std::string& text) {
    constexpr const char* kBlanks = " \t\r\n\v\f";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

const char* LoginTypeName(platform::backend::LOGINTYPE type) {
    switch (type) {
        case platform::backend::LOGINTYPE::GUEST: return "GUEST";
        case platform::backend::LOGINTYPE::EDITOR: return "EDITOR";
        case platform::backend::LOGINTYPE::GPGS: return "GPGS";
    }
    return "?";
}

}  // namespace

BackendManager::BackendManager(platform::backend::IBackend& backend, const GuestAccount& guest)
    : backend_(backend), guest_(guest) {}

BackendManager::~BackendManager() {
    // The driver was attached to this manager, so it is detached before the manager goes. The test
    // covers a manager whose BackendSDKInit never ran.
    if (BackendClockDriver* driver = driver_.Get()) driver->Detach();
}

bool BackendManager::BackendSDKInit() {
    engine::Log::Info("Backend: 초기화 시작");
    // Attached before the client starts, so the driver is there even when the start fails.
    driver_ = &BackendClockDriver::Attach(*this);
    initComplete_ = backend_.BackendSDKInit();
    if (!initComplete_) {
        engine::Log::Error("초기화 실패 : the service client cannot be started");
        return false;
    }
    engine::Log::Info("초기화 성공 : 200");
    engine::Log::Info("Backend: 초기화 끝");
    return true;
}

BackendManager::SERVER_STATUS BackendManager::GetServerState() {
    const std::optional<SERVER_STATUS> status = backend_.GetServerState();
    // No answer is reported as OFFLINE without being stored: serverStatus_, and with it
    // IsAvailable(), keeps the last status the service gave.
    if (!status) return SERVER_STATUS::OFFLINE;
    serverStatus_ = *status;
    return *status;
}

void BackendManager::Login(LOGINTYPE loginType, std::string code, std::function<void(bool)> callback) {
    engine::Log::Info(">>>>>> Login Type : ", LoginTypeName(loginType));
    // One callback is held at a time; a new Login replaces one that has not been answered yet.
    actionLogin_ = std::move(callback);
    switch (loginType) {
        case LOGINTYPE::GPGS:
            // This sign-in has no id at this point; GetUserInfo later fills it with the gamer id.
            SetIdentity({}, loginType);
            GetGpgs2AccessToken(std::move(code));
            return;
        case LOGINTYPE::EDITOR:
        case LOGINTYPE::GUEST: {
            const std::optional<CustomAccount> login =
                loginType == LOGINTYPE::GUEST ? guest_.LoadOrCreate() : EditorLogin();
            // Answered before SetIdentity, so a missing account leaves the previous id and flags
            // in place.
            if (!login) {
                Answer(false);
                return;
            }
            SetIdentity(login->id, loginType);
            CustomLogin(*login, false);
            return;
        }
    }
}

std::optional<CustomAccount> BackendManager::EditorLogin() const {
#ifdef NDEBUG
    engine::Log::Error("Backend: this build has no developer login");
    return std::nullopt;
#else
    const char* id = std::getenv(kEditorIdVariable);
    const char* credential = std::getenv(kEditorCredentialVariable);
    // An unset variable and an empty one are treated alike; the null tests come first because the
    // others dereference.
    if (!id || !credential || !*id || !*credential) {
        engine::Log::Error("Backend: the developer login needs ", kEditorIdVariable, " and ",
                           kEditorCredentialVariable);
        return std::nullopt;
    }
    // The environment id is the fallback for the stored preference. Both variables must be set
    // even when the preference supplies the id, and the credential comes from the environment
    // alone.
    return CustomAccount{engine::PlayerPrefs::GetString(kEditorIdKey, id), credential};
#endif
}

void BackendManager::SetIdentity(const std::string& id, LOGINTYPE loginType) {
    Controller::SettingController::Id = id;
    // The flags say what the player signed in with.
    auto& setting = Data::LiveRow<Data::DbUserSetting>("DbUserSetting");
    setting.IsGoogle.SetValue(loginType == LOGINTYPE::GPGS);
    setting.IsZorvik.SetValue(false);
    setting.IsApple.SetValue(false);
    // Derived from the three flags above, so it has to be set last. GPGS gives IsGoogle true and
    // IsGuest false; GUEST and EDITOR leave all three false, so both count as guest.
    setting.IsGuest.SetValue(!setting.IsGoogle.Value() && !setting.IsZorvik.Value() && !setting.IsApple.Value());
}

void BackendManager::GetGpgs2AccessToken(std::string code) {
    backend_.ExchangeAccessCode(std::move(code), [self = std::weak_ptr(self_)](const ServiceReply& reply) {
        const auto alive = self.lock();
        if (!alive) return;
        // self_ owns a pointer to the manager, not the manager itself, hence the double
        // dereference. Holding the lock does not prolong the manager's life.
        BackendManager& manager = **alive;
        const platform::json::Value* token = reply.ok() ? reply.body.Find("access_token") : nullptr;
        // A good reply without a textual token counts as a failure as well.
        if (!token || !token->IsString()) {
            engine::Log::Warning("Access code exchange failed : ", Described(reply));
            manager.Answer(false);
            return;
        }
        manager.FederationLogin(token->GetString());
    });
}

void BackendManager::FederationLogin(const std::string& accessToken) {
    const ServiceReply reply = backend_.FederationLogin(accessToken);
    if (!reply.ok()) engine::Log::Warning("Federation Login Failed : ", Described(reply));
    Answer(reply.ok());
}

// Calls CustomSignUp and is called back by it, with afterSignUp ending the cycle. A new guest runs
// CustomLogin(false), UNAUTHORIZED, CustomSignUp, CustomLogin(true), and then Answer(true).
void BackendManager::CustomLogin(const CustomAccount& login, bool afterSignUp) {
    engine::Log::Info("로그인 요청");
    const ServiceReply reply = backend_.CustomLogin(login.id, login.credential);
    if (reply.ok()) {
        engine::Log::Info("로그인 성공. : ", reply.StatusText());
        Answer(true);
        return;
    }
    engine::Log::Error("로그인 실패. : ", Described(reply));
    const ErrorStatus status = CheckErrorStatus(reply);
    // An unknown id is signed up, once: after a sign-up it is a failure like any other.
    if (status.code == BACKEND_ERROR_CODE::UNAUTHORIZED && !afterSignUp) {
        CustomSignUp(login);
        return;
    }
    UIs::ILoginScreen* screen = Scenes::LoginScreen();
    // The callback is released uncalled, even when there is no login screen, so a caller cannot
    // count on hearing of this failure through it.
    actionLogin_ = {};
    if (!screen) return;
    if (status.code == BACKEND_ERROR_CODE::BLOCKED_USER || status.code == BACKEND_ERROR_CODE::BLOCKED_DEVICE) {
        screen->Kick();
    } else {
        screen->FailLogin(true);
    }
}

void BackendManager::CustomSignUp(const CustomAccount& login) {
    engine::Log::Info("회원 가입 요청");
    const ServiceReply reply = backend_.CustomSignUp(login.id, login.credential);
    if (reply.ok()) {
        engine::Log::Info("회원가입 성공. : ", reply.StatusText());
        CustomLogin(login, true);
        return;
    }
    engine::Log::Error("회원가입 실패. : ", Described(reply));
    CheckErrorStatus(reply);
    // Nothing was made, so the next attempt signs up again.
    Answer(false);
}

void BackendManager::Answer(bool success) {
    // Moved out before the call because the callback may start another Login, which stores its
    // own; clearing the member afterwards would wipe that one. It also limits each stored callback
    // to one call.
    std::function<void(bool)> action = std::move(actionLogin_);
    actionLogin_ = {};
    if (action) action(success);
}

engine::Routine BackendManager::GetUserInfo(std::function<void()> success, std::function<void()> fail) {
    // Shared by the reply handler and the wait below, so the flag lives as long as either needs
    // it.
    auto answered = std::make_shared<bool>(false);
    backend_.GetUserInfo([answered, success = std::move(success),
                          fail = std::move(fail)](std::optional<platform::backend::UserInfoReply> reply) {
        *answered = true;
        if (!reply) {
            engine::Log::Error("Failed GetUserInfoAsync.");
            if (fail) fail();
            return;
        }
        Controller::SettingController::Id = reply->gamerId;
        Controller::SettingController::Nickname = reply->nickname;
        Controller::SettingController::I().ChangeCountryCode(nullptr);
        engine::Log::Info("Get UserInfo Success");
        if (success) success();
    });
    // Named, not a temporary of the co_await: GCC 12 destroys such a temporary's captures twice.
    const engine::WaitUntil untilAnswered([answered] { return *answered; });
    // If the reply came during the GetUserInfo call itself, the flag is already true here.
    co_await untilAnswered;
}

void BackendManager::UserNickNameUpdate(const std::string& nickName, std::function<void(std::string)> successAction,
                                        std::function<void(BACKEND_ERROR_CODE)> errorAction) {
    // Neither callback runs in this case, so a caller must not wait for one.
    if (!IsAvailable()) return;
    std::string trimmed = Trimmed(nickName);
    // The handler keeps its own copy of the trimmed name, and that form, not the typed one,
    // becomes the local nickname. A name of blanks only is sent empty and left to the service to
    // judge.
    backend_.UpdateNickname(trimmed, [trimmed, successAction = std::move(successAction),
                                      errorAction = std::move(errorAction)](const ServiceReply& reply) {
        if (reply.ok()) {
            Controller::SettingController::Nickname = trimmed;
            if (successAction) successAction(trimmed);
            engine::Log::Info("Server NickName Update Successed");
            return;
        }
        const ErrorStatus status = CheckErrorStatus(reply);
        engine::Log::Error("StatusCode: ", reply.StatusText(), "\nErrorCode: ", reply.errorCode,
                           "\nGetMessage: ", reply.message);
        if (errorAction) errorAction(status.code);
    });
}

void BackendManager::Logout() {
    backend_.Logout([](const ServiceReply& reply) {
        if (!reply.ok()) {
            CheckErrorStatus(reply);
            return;
        }
        if (UIs::ILoginScreen* screen = Scenes::LoginScreens().Call(&Scenes::ILoginScreens::Current)) {
            screen->FailLogin(false);
        } else {
            engine::Engine::Current().Quit();
        }
    });
}

void BackendManager::DeleteAccount(std::function<void(bool)> done) {
    backend_.DeleteAccount([done = std::move(done)](const ServiceReply& reply) {
        if (!reply.ok()) {
            CheckErrorStatus(reply);
            if (done) done(false);
            return;
        }
        engine::Log::Info("DeleteAccount: the account and its rows are deleted; the local records follow");
        // Local records are cleared only after the service has confirmed. A failed Save is logged
        // but does not stop the rest: done still hears true, before the application quits.
        engine::PlayerPrefs::DeleteAll();
        if (!engine::PlayerPrefs::Save()) engine::Log::Error("DeleteAccount: the local records could not be cleared");
        if (done) done(true);
        engine::Engine::Current().Quit();
    });
}

bool BackendManager::GetServerTime() {
    const std::optional<platform::DateTime> now = backend_.GetServerTime();
    if (!now) {
        engine::Log::Warning("Backend: the server time cannot be read");
        return false;
    }
    clock_.Set(*now);
    return true;
}

void BackendManager::Resumed(double realSecondsAway) {
    // An unset clock is left alone without a request. Otherwise GetServerTime sets the clock
    // itself, and only its failure leads on to the estimate.
    if (!clock_.IsKnown() || GetServerTime()) return;
    // Only whole seconds are added: 12.7 away moves the clock by 12, while 0.9 gives 0 and leaves
    // it. The test below also drops negative spans, so the clock is not moved back.
    const auto wholeSeconds = static_cast<std::int64_t>(std::floor(realSecondsAway));
    if (wholeSeconds > 0)
        clock_.Set(clock_.Now() + platform::TimeSpan(wholeSeconds * platform::TimeSpan::kTicksPerSecond));
}

int NicknameErrorTextId(BACKEND_ERROR_CODE code) {
    switch (code) {
        case BACKEND_ERROR_CODE::LONG_NICKNAME:
        case BACKEND_ERROR_CODE::BLANK_NICKNAME:
        case BACKEND_ERROR_CODE::EMPTY_NICKNAME: return 200016;
        case BACKEND_ERROR_CODE::DUPLICATED_NICKNAME: return 200015;
        // Codes that do not concern the nickname land here too; BLOCKED_USER, for one, gives
        // 200013.
        default: return 200013;
    }
}

}  // namespace Managers
