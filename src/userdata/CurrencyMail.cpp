#include "userdata/CurrencyMail.h"

namespace Data {

// The receipt is saved as the row holds it: the post's key for a server post, never null.
CurrencyMail CurrencyMail::From(const DbUserMail& row) {
    return CurrencyMail{row.Id,     row.MailId,       row.IsRewarded.Value(), row.IsHide.Value(),
                        row.IsShop, row.RewardedTime, row.Receipt};
}

// An older save's null receipt reads as the empty text.
DbUserMail::Values CurrencyMail::ToValues() const {
    return DbUserMail::Values{id, mailId, isRewarded, isHide, isShop, rewardedTime, receipt.value_or(std::string())};
}

}  // namespace Data
