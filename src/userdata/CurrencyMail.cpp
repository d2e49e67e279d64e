#include "userdata/CurrencyMail.h"

namespace Data {

// A mail without a receipt (every server post) saves it as null.
CurrencyMail CurrencyMail::From(const DbUserMail& row) {
    return CurrencyMail{row.Id,
                        row.MailId,
                        row.IsRewarded.Value(),
                        row.IsHide.Value(),
                        row.IsShop,
                        row.RewardedTime,
                        row.Receipt.empty() ? std::nullopt : std::optional<std::string>(row.Receipt)};
}

DbUserMail::Values CurrencyMail::ToValues() const {
    return DbUserMail::Values{id, mailId, isRewarded, isHide, isShop, rewardedTime, receipt.value_or(std::string())};
}

}  // namespace Data
