#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/DbModel.h"
#include "data/RowRules.h"

namespace re2 {
class RE2;
}

namespace Data {

// Patterns a new guild name or nickname must not match. Keys run from 0 without gaps.
class DbForbidden : public DbModel<DbForbidden> {
public:
    // A regular expression in RE2's syntax, matched anywhere in the lower-cased name; an empty
    // pattern matches every name.
    std::string Word;

    // Longer names are refused untested, so no name costs more than this many bytes to match.
    static constexpr std::size_t kMaxNameLength = 64;

    // Whether Word matches anywhere in text, in time linear in the text. A pattern that does not
    // compile matches everything, so bad data refuses names instead of letting them through.
    bool Matches(std::string_view text) const;

    // Whether a guild name or nickname is refused: too long, or its lower-cased form matched by any
    // row keyed 0 to the row count - 1. The name is compared in its plain Unicode form (NFKC),
    // lower-cased in Unicode, with every kind of space read as an ASCII space.
    static bool IsForbidden(std::string_view name);

    // The table tool's rule for a pattern: whether it compiles.
    static std::optional<std::string> PatternText(std::string_view pattern);

    static std::vector<RowProblem> CheckRows(const RowList<DbForbidden>& rows);
    static const platform::nrbf::RowBinding<DbForbidden>& Binding();

private:
    mutable std::shared_ptr<const re2::RE2> compiled_;
};

}  // namespace Data
