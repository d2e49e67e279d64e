/*
 * Turns the saved wallet part into table rows, or an error when its version is not the known one.
 */
#include "userdata/CurrencyInfo.h"

#include "engine/Log.h"

namespace Data {

platform::Expected<std::optional<DbUserCurrency::Rows>, SnapshotError> CurrencyInfo::ConvertToCurrency() const {
    // Checked first, so a wrong version is refused even without a wallet.
    if (version != kVersion) {
        engine::Log::Error("Currency Version not 0!!!!!");
        return platform::Unexpected{SnapshotError{
            "Currency", "the saved wallet has version " + std::to_string(version) + ", which cannot be read"}};
    }
    if (!currency) return std::optional<DbUserCurrency::Rows>();
    DbUserCurrency::Rows rows;
    rows.push_back(currency->ToRow());
    return std::optional<DbUserCurrency::Rows>(std::move(rows));
}

}  // namespace Data
