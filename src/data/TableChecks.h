#pragma once

// Build-time rules of the table tool for the texts that the game parses when a table loads, so a
// text that would read wrong (a stray colon granting 0 Dia, say) stops the build instead.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/EnumNames.h"
#include "data/DbProbability.h"
#include "platform/nrbf/TableCompiler.h"

namespace Data {

// Why a text would read wrong; none when it reads as meant.
using TextRule = std::function<std::optional<std::string>(std::string_view text)>;

// What the parse throws for the text, as a message; none when it does not throw.
std::optional<std::string> ParseProblem(std::string_view what, std::string_view text,
                                        const std::function<void()>& parse);

// A reward line: "Type:count" or "Type:id:count" naming a declared CurrencyType.
std::optional<std::string> RewardText(std::string_view text);

// A weighted entry: "Member:weight" naming a declared member of E.
template <Utils::NamedEnum E>
std::optional<std::string> ProbabilityText(std::string_view text) {
    const std::size_t parts = SplitParts(text).size();
    if (parts != 2) {
        return "entry '" + std::string(text) + "' has " + std::to_string(parts) +
               " part(s); a weighted entry is Member:weight";
    }
    std::optional<std::string> undeclared;
    auto problem = ParseProblem("entry", text, [&] {
        const DbProbability<E> entry(text);
        if (!Utils::FindEnumName(entry.category)) {
            undeclared = "entry '" + std::string(text) + "': no " + EnumTypeName<E>() + " has the value " +
                         std::to_string(static_cast<std::int32_t>(entry.category));
        }
    });
    return problem ? problem : undeclared;
}

struct TextColumnRule {
    std::string column;  // a text column, or a list of texts whose every item is checked
    TextRule rule;
};

// The tool's check of a table's text columns. A column the schema does not have as text is a
// declaration mistake and throws std::logic_error here.
platform::nrbf::TableCheck CheckTextColumns(const platform::nrbf::TableSchema& schema,
                                            std::vector<TextColumnRule> rules);

}  // namespace Data
