#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"
#include "engine/localization/StringTable.h"

namespace engine {

enum class LookupStatus { Pending, Succeeded, Failed };

// The outcome of one text lookup; the text is empty unless it succeeded.
struct StringLookup {
    LookupStatus status = LookupStatus::Failed;
    std::string text;

    bool IsDone() const { return status != LookupStatus::Pending; }
    bool Succeeded() const { return status == LookupStatus::Succeeded; }
};

// The selected locale and the string tables. Tables live in one folder per locale,
// <folder>/<locale>/<table>.tsv (see StringTable), and load on first use. A locale without a
// table, or a table without an entry, falls back to English; only an id that English lacks too
// fails. The selected locale is kept in the preferences under "Locale".
//
// The running service is reached through Current(); constructing one makes it current until
// it is destroyed, as Engine does.
class Localization {
public:
    static constexpr const char* kFallbackLocale = "en";
    static constexpr const char* kPreferenceKey = "Locale";

    // Starts in the locale the preferences hold, English when they hold none.
    explicit Localization(std::filesystem::path folder);
    ~Localization();
    Localization(const Localization&) = delete;
    Localization& operator=(const Localization&) = delete;

    static Localization& Current();
    static bool HasCurrent();

    // The game's locales in the game's order: a language index is a position in this list.
    static const std::vector<std::string>& AvailableLocales();
    // One of the available codes (letter case ignored), or English for any other.
    static std::string NormalizeLocale(std::string_view code);

    const std::string& SelectedLocale() const { return selected_; }
    // Selects the locale (an unknown code selects English), keeps it in the preferences and,
    // when it differs from the one selected, tells every subscriber.
    void SetLocale(std::string_view code);
    [[nodiscard]] Subscription SubscribeLocaleChanged(std::function<void(const std::string& locale)> handler);

    StringLookup GetString(std::string_view table, std::int64_t id);

    // For tests: while set, every lookup stays pending.
    void SetForcePending(bool pending) { forcePending_ = pending; }

private:
    // Null when the locale's table lacks the id; a missing table file is logged once.
    const std::string* Find(const std::string& locale, std::string_view table, std::int64_t id);

    std::filesystem::path folder_;
    std::string selected_ = kFallbackLocale;
    bool forcePending_ = false;
    std::map<std::string, std::optional<StringTable>> tables_;  // by "<locale>/<table>"; none when missing
    Event<const std::string&> localeChanged_;
    Localization* previous_ = nullptr;
};

}  // namespace engine
