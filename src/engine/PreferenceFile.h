#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// A text value. Copies of a store's values share their texts, so handing a copy to a writer
// thread copies no text; a text is never changed in place, only replaced.
class PreferenceText {
public:
    explicit PreferenceText(std::string text) : text_(std::make_shared<const std::string>(std::move(text))) {}
    const std::string& str() const { return *text_; }
    friend bool operator==(const PreferenceText& a, const PreferenceText& b) {
        return a.text_ == b.text_ || *a.text_ == *b.text_;
    }

private:
    std::shared_ptr<const std::string> text_;
};

using PreferenceValue = std::variant<int, float, PreferenceText>;
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;

// The text form of the preferences file: a versioned header, one tab-separated line per value
// with its type, and an end line with the count and a checksum, so a torn file never parses.
namespace preference_file {

std::string Write(const PreferenceMap& values);
// None unless the text is one whole, intact file.
std::optional<PreferenceMap> Read(std::string_view text);

}  // namespace preference_file
}  // namespace engine
