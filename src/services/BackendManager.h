#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/LoginSeams.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "platform/backend/Backend.h"
#include "services/BackendClock.h"
#include "services/BackendClockDriver.h"
#include "services/BackendErrorCode.h"
#include "services/GuestAccount.h"
#include "services/ServerLists.h"
#include "userdata/PlayerDisplayInfo.h"
#include "userdata/WalletHooks.h"

namespace Managers {

// The game's single connection to the backend service: the client's start, the server status,
// the logins (platform sign-in by an exchanged access token, guest, and the developer account of
// debug builds), the guest sign-up, the user information, the nickname, the logout and the
// server clock; and the guild, mail, coupon and leaderboard requests, whose answers go to the
// server lists and the saved guild record. Access codes, tokens, guest ids and credentials never
// reach the log.
class BackendManager final : public Scenes::IBackendLogin, public Data::IPostService {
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

    // --- Guild, mail, coupon and leaderboard requests (BackendGuild.cpp, BackendMail.cpp,
    // BackendRank.cpp). The service decides who may do what; a refused guild change shows the
    // error toast. Each routine ends after its requests, in the frame it runs. ---
    static constexpr const char* GUILD_META_FLAG = "flagColor";
    static constexpr const char* GUILD_META_SYMBOL = "flagSymbol";
    static constexpr const char* GUILD_META_LEVEL = "level";
    static constexpr std::int32_t guildLimit = 10;
    static constexpr const char* guildFirstKey = "0";
    static constexpr std::int32_t RANK_LIMIT = 20;
    static constexpr std::int32_t kGuildMemberLimit = 30;
    static constexpr std::int32_t kMailLimit = 10;
    static constexpr std::int32_t kGuildGoodsCount = 10;
    // The coupon toast of a code the service does not know.
    static constexpr int kUnknownCouponToast = 200000;
    // The table of the players' display records, the one table read across players.
    static constexpr const char* kDisplayTable = "RankingPlayerDisplayInfo";

    // The player's guild into the saved record, then its members; true only when both were read.
    engine::Routine GetMyGuildInfo(std::function<void(bool)> callback);
    // A failure counts as being in no guild and leaves the saved record as it was.
    engine::Routine GetMyGuild(std::function<void(bool)> callback);
    engine::Routine GetGuildMemberList(std::function<void(bool)> callback);
    // Always the first page of guilds; a failure leaves the list as it was.
    engine::Routine GetGuildList();
    // Creates the guild, then sets its joining rule; the caller reads the guild next. The
    // callback hears whether the guild was made.
    engine::Routine CreateGuild(std::string name, std::string desc, int flag, int symbol, bool autoJoin,
                                std::function<void(bool)> callback = {});
    engine::Routine CreateGuildV3(std::string name, std::string desc, int flag, int symbol,
                                  std::function<void(bool)> callback);
    engine::Routine GuildRegistrationValueV3(bool autoJoin, std::function<void(bool)> callback);
    // Joins the guild (or applies to it), then reads the player's guild and its members.
    engine::Routine ApplyGuild(std::string indate, std::function<void(bool)> callback);
    // On success the saved guild record and the member list are emptied.
    engine::Routine IWithdrawGuild();
    // The guild's flag; on success the colour and symbol are kept in the saved record.
    bool ChangeMetaData(int color, int symbol, int level);

    // The administrator posts into the mail box; a post it holds already is not added again.
    engine::Routine CheckMail();
    void GetPostListAdmin();
    // Whether the service handed the post over; the caller grants the mail's own lines only then.
    bool ReceivePostItem(const std::string& postIndate) override;
    // The coupon's rewards; none when the service refused the code. Lines naming nothing we know
    // are logged and left out.
    std::optional<std::vector<Data::DbReward>> UseCoupon(const std::string& coupon);

    // The player's own row of a board into the server lists.
    engine::Routine GetMyRank(BackendRankingType rType, std::function<void(bool)> callback);
    // RANK_LIMIT rows of a board from offset position into the server lists.
    engine::Routine GetRankList(BackendRankingType rType, int position, std::function<void(bool)> callback);
    // Another player's display record; none when it cannot be read.
    std::optional<Data::PlayerDisplayInfo> GetOtherData(const std::string& playerInDate);

private:
    bool ReadMyGuild();
    bool ReadGuildMembers();
    bool CreateGuildRequest(const std::string& name, const std::string& desc, int flag, int symbol);
    bool SetJoinRule(bool autoJoin);
    platform::backend::ISocialBackend& social() { return backend_.Social(); }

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
