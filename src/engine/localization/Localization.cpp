/*
 * Finds texts by locale, table and id, loading tables as they are asked for and falling back to
 * English. A locale code is normalised before it is stored, so the selected one is always in the
 * available list. Changing the locale saves it, updates the selection and then notifies
 * subscribers. Services form a chain through previous_, so nested ones must end in reverse order.
 */
#include "engine/localization/Localization.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "engine/Log.h"
#include "engine/Preferences.h"

namespace engine {
namespace {

Localization* g_localization = nullptr;

std::string ToLower(std::string_view text) {
    std::string lower(text);
    // tolower needs a value in the unsigned char range; a negative plain char would be undefined
    // behaviour.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

bool IsAvailable(const std::string& code) {
    const auto& locales = Localization::AvailableLocales();
    return std::find(locales.begin(), locales.end(), code) != locales.end();
}

}  // namespace

Localization::Localization(std::filesystem::path folder) : folder_(std::move(folder)), previous_(g_localization) {
    // A stored code that is not available becomes English here, without rewriting the preference
    // or notifying anyone.
    if (PlayerPrefs::HasKey(kPreferenceKey)) selected_ = NormalizeLocale(PlayerPrefs::GetString(kPreferenceKey));
    g_localization = this;
}

Localization::~Localization() { g_localization = previous_; }

Localization& Localization::Current() {
    if (!g_localization) throw std::logic_error("no localisation service is running");
    return *g_localization;
}

bool Localization::HasCurrent() { return g_localization != nullptr; }

const std::vector<std::string>& Localization::AvailableLocales() {
    static const std::vector<std::string> locales{"en", "ko", "zh-hans", "zh-hant", "ja", "es", "de", "th"};
    return locales;
}

std::string Localization::NormalizeLocale(std::string_view code) {
    std::string lower = ToLower(code);
    return IsAvailable(lower) ? lower : kFallbackLocale;
}

void Localization::SetLocale(std::string_view code) {
    const std::string locale = NormalizeLocale(code);
    // Comparing with the lower-cased input separates unknown codes from mere case differences:
    // "DE" passes quietly, while "fr" turns into "en" and is logged.
    if (locale != ToLower(code)) Log::Warning("Unknown locale '", code, "'; English is used");
    // Saved before the early return, so choosing the current locale still replaces an outdated
    // preference.
    PlayerPrefs::SetString(kPreferenceKey, locale);
    if (locale == selected_) return;
    // Updated before the event, because subscribers such as LocalizeText look their texts up again
    // inside the handler.
    selected_ = locale;
    localeChanged_.Raise(selected_);
}

Subscription Localization::SubscribeLocaleChanged(std::function<void(const std::string& locale)> handler) {
    return localeChanged_.Subscribe(std::move(handler));
}

StringLookup Localization::GetString(std::string_view table, std::int64_t id) {
    if (forcePending_) return {LookupStatus::Pending, {}};
    const std::string* text = Find(selected_, table, id);
    // With "de" selected and the id missing there, the English table is tried; when English is
    // selected, a second search would repeat the first.
    if (!text && selected_ != kFallbackLocale) text = Find(kFallbackLocale, table, id);
    if (!text) return {LookupStatus::Failed, {}};
    return {LookupStatus::Succeeded, *text};
}

const std::string* Localization::Find(const std::string& locale, std::string_view table, std::int64_t id) {
    const std::string key = locale + "/" + std::string(table);
    auto found = tables_.find(key);
    if (found == tables_.end()) {
        const std::filesystem::path file = folder_ / locale / (std::string(table) + ".tsv");
        auto loaded = StringTable::Load(file);
        if (!loaded && locale == kFallbackLocale) Log::Warning("No string table ", file.string());
        if (!loaded && locale != kFallbackLocale) Log::Info("No string table ", file.string(), "; English texts stand in");
        // A missing table is stored as an empty optional under a key like "de/Menu", so the file
        // is tried and logged once.
        found = tables_.emplace(key, std::move(loaded)).first;
    }
    return found->second ? found->second->Find(id) : nullptr;
}

}  // namespace engine
