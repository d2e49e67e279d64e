#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/DbField.h"
#include "data/DbReward.h"
#include "platform/time/DateTime.h"
#include "userdata/MailInfo.h"

namespace Data {

class DbInAppShop;

// One row of the mail box: a server post, or a shop product delivered through the mail box.
class DbUserMail {
public:
    // The saved fields.
    struct Values {
        std::int32_t Id = 0;
        std::int32_t MailId = 0;
        bool IsRewarded = false;
        bool IsHide = false;
        bool IsShop = false;
        platform::DateTime RewardedTime{};
        std::string Receipt{};
    };

    static constexpr std::int32_t kRewardToastTextId = 210261;

    // The flags are bound to the wallet row with id 0; a shop mail finds its product.
    DbUserMail(const Values& values, DbUserModelBase* parent);

    std::int32_t Id;
    // The shop product's id, or the post's id.
    std::int32_t MailId;
    DbField<bool> IsRewarded;
    DbField<bool> IsHide;
    bool IsShop;
    platform::DateTime RewardedTime;
    std::string Receipt;
    // A server mail's content; absent for shop mails and for rows rebuilt from a save.
    std::optional<Data::MailInfo> MailInfo;
    // A shop mail's product; none otherwise, or when the product is not on this platform.
    const DbInAppShop* InAppShop = nullptr;

    void SetMailInfo(Data::MailInfo mailInfo) { MailInfo = std::move(mailInfo); }
    // The server post's key: the post's own, or the one a saved row kept in its receipt; empty
    // for a shop mail.
    const std::string& PostKey() const;
    // A server post, whether or not its content is known yet.
    bool IsServerMail() const { return !PostKey().empty(); }

    // The product's lines for a shop mail, the post's for a server mail; none for a server row
    // rebuilt from a save, whose post is not known.
    const std::vector<DbReward>& Rewards() const;

    // Claims the mail: receives a server post on the service, grants the rewards, shows them,
    // logs the Dia and saves. Refused, changing nothing, when the mail was already claimed, is a
    // server post whose content has not been fetched again since the save, or the service does
    // not hand the post over. True when claimed.
    bool GetReward();
};

}  // namespace Data
