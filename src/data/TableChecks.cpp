/*
 * Builds a check that runs text rules over a table's rows and collects what they find.
 * CheckTextColumns resolves each rule's column once, up front, and returns a closure that later
 * applies the rules to single texts and list items. A rule hands back a message or nothing;
 * RewardText is one, and uses ParseProblem to turn a parser's exception into such a message.
 */
#include "data/TableChecks.h"

#include <exception>
#include <stdexcept>
#include <utility>
#include <variant>

#include "data/DbReward.h"

namespace Data {
namespace {

using platform::nrbf::Cell;
using platform::nrbf::Cells;
using platform::nrbf::ColumnKind;
using platform::nrbf::RowProblem;
using platform::nrbf::TableSchema;

std::size_t ColumnIndex(const TableSchema& schema, const std::string& column) {
    for (std::size_t i = 0; i < schema.columns.size(); ++i) {
        if (schema.columns[i].name == column) {
            if (schema.columns[i].type.kind != ColumnKind::Text) {
                throw std::logic_error(schema.className + "." + column + " is not a text column");
            }
            return i;
        }
    }
    throw std::logic_error(schema.className + " has no column " + column);
}

// The row's key as the source writes it, so a designer can find the row.
std::string KeyText(const TableSchema& schema, const Cells& row) {
    const auto key = schema.KeyIndex();
    if (!key) return "?";
    if (const auto* text = std::get_if<std::string>(&row[*key])) return *text;
    const std::int32_t value = std::get<std::int32_t>(row[*key]);
    // An enum key is stored as its number, so the member's name is looked up; a value no member
    // has falls through to the plain number.
    if (const auto* enumeration = schema.columns[*key].type.enumeration) {
        for (const auto& member : enumeration->members) {
            if (member.value == value) return member.name;
        }
    }
    return std::to_string(value);
}

struct ResolvedRule {
    std::size_t index;
    TextColumnRule rule;
};

}  // namespace

std::optional<std::string> ParseProblem(std::string_view what, std::string_view text,
                                        const std::function<void()>& parse) {
    try {
        parse();
    } catch (const std::exception& error) {
        return std::string(what) + " '" + std::string(text) + "': " + error.what();
    }
    return std::nullopt;
}

std::optional<std::string> RewardText(std::string_view text) {
    const std::size_t parts = SplitParts(text).size();
    if (parts != 2 && parts != 3) {
        return "reward '" + std::string(text) + "' has " + std::to_string(parts) +
               " part(s); a reward is Type:count or Type:id:count";
    }
    // Set from inside the lambda, since a parse callback returns nothing. It covers a reward that
    // parses without throwing yet holds a currency value with no declared name.
    std::optional<std::string> undeclared;
    auto problem = ParseProblem("reward", text, [&] {
        const DbReward reward(text);
        if (!Utils::FindEnumName(reward.currencyType)) {
            undeclared = "reward '" + std::string(text) + "': no CurrencyType has the value " +
                         std::to_string(static_cast<std::int32_t>(reward.currencyType));
        }
    });
    // If the constructor throws, undeclared was never set, so at most one of the two holds a
    // message.
    return problem ? problem : undeclared;
}

platform::nrbf::TableCheck CheckTextColumns(const TableSchema& schema, std::vector<TextColumnRule> rules) {
    std::vector<ResolvedRule> resolved;
    for (TextColumnRule& rule : rules) {
        const std::size_t index = ColumnIndex(schema, rule.column);
        // The index is looked up before this move, which takes the column name out of rule.
        resolved.push_back({index, std::move(rule)});
    }
    // The schema is captured by copy and the rules are moved in, so the check can outlive both
    // arguments.
    return [schema, resolved = std::move(resolved)](const std::vector<Cells>& rows) {
        std::vector<RowProblem> problems;
        for (std::size_t row = 0; row < rows.size(); ++row) {
            for (const ResolvedRule& check : resolved) {
                auto report = [&](const std::optional<std::string>& problem, const std::string& where) {
                    if (problem) {
                        problems.push_back({row, check.rule.column,
                                            "row " + KeyText(schema, rows[row]) + where + ": " + *problem});
                    }
                };
                const Cell& cell = rows[row][check.index];
                if (const auto* text = std::get_if<std::string>(&cell)) {
                    report(check.rule.rule(*text), "");
                } else {
                    // ColumnIndex let only text columns through, so a cell that is not a single
                    // string is taken as a list; an empty list reports nothing.
                    const auto& items = std::get<std::vector<std::string>>(cell);
                    for (std::size_t item = 0; item < items.size(); ++item) {
                        // Items are numbered from 1: index 0 in the row with key 7 reports as "row
                        // 7, item 1: ...".
                        report(check.rule.rule(items[item]), ", item " + std::to_string(item + 1));
                    }
                }
            }
        }
        return problems;
    };
}

}  // namespace Data
