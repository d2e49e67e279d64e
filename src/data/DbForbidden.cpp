#include "data/DbForbidden.h"

#include <re2/re2.h>

#include "engine/Log.h"

namespace Data {
namespace {

// Enough for any sensible word pattern; a pattern needing more fails to compile.
constexpr std::int64_t kPatternMemory = 1 << 20;

std::shared_ptr<const re2::RE2> Compile(std::string_view pattern) {
    re2::RE2::Options options;
    options.set_log_errors(false);
    options.set_max_mem(kPatternMemory);
    return std::make_shared<const re2::RE2>(re2::StringPiece(pattern.data(), pattern.size()), options);
}

std::string LowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

}  // namespace

const platform::nrbf::RowBinding<DbForbidden>& DbForbidden::Binding() {
    static const platform::nrbf::RowBinding<DbForbidden> binding{
        "DbForbidden", "Forbidden", {{"Id", &DbForbidden::Id}, {"Word", &DbForbidden::Word}}};
    return binding;
}

bool DbForbidden::Matches(std::string_view text) const {
    if (!compiled_) {
        compiled_ = Compile(Word);
        if (!compiled_->ok()) engine::Log::Error("Forbidden ", Id, ": pattern '", Word, "' ", compiled_->error());
    }
    if (!compiled_->ok()) return true;
    return re2::RE2::PartialMatch(re2::StringPiece(text.data(), text.size()), *compiled_);
}

bool DbForbidden::IsForbidden(std::string_view name) {
    if (name.size() > kMaxNameLength) return true;
    const std::string lower = LowerAscii(name);
    for (std::int32_t id = 0; id < Count(); ++id) {
        const DbForbidden* row = Get(id);
        if (row && row->Matches(lower)) return true;
    }
    return false;
}

// The guild screen walks the keys from 0 to the row count - 1.
std::vector<RowProblem> DbForbidden::CheckRows(const RowList<DbForbidden>& rows) {
    return rows.empty() ? std::vector<RowProblem>{} : ConsecutiveIds(rows, 0);
}

std::optional<std::string> DbForbidden::PatternText(std::string_view pattern) {
    const auto compiled = Compile(pattern);
    if (compiled->ok()) return std::nullopt;
    return "pattern '" + std::string(pattern) + "' does not compile: " + compiled->error();
}

DesignTable DbForbiddenEntry() {
    return RuledTable<DbForbidden>({{"Word", DbForbidden::PatternText}});
}

}  // namespace Data
