#include "data/DbForbidden.h"

#include <re2/re2.h>
#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <stdexcept>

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

// The name as the patterns see it: compatibility forms made plain (a full-width letter or space
// becomes its ordinary one), lower-cased in Unicode, and every Unicode space made an ASCII space,
// since RE2's \s knows ASCII spaces only. Bytes that are not UTF-8 read as U+FFFD.
std::string Folded(std::string_view name) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfkc = icu::Normalizer2::getNFKCInstance(status);
    const icu::StringPiece bytes(name.data(), static_cast<std::int32_t>(name.size()));
    icu::UnicodeString text = icu::UnicodeString::fromUTF8(bytes);
    if (U_SUCCESS(status)) text = nfkc->normalize(text, status);
    if (U_FAILURE(status)) {
        throw std::runtime_error(std::string("Unicode normalisation failed: ") + u_errorName(status));
    }
    text.toLower(icu::Locale::getRoot());
    icu::UnicodeString spaced;
    for (std::int32_t at = 0; at < text.length(); at = text.moveIndex32(at, 1)) {
        const UChar32 c = text.char32At(at);
        spaced.append(u_isUWhiteSpace(c) ? UChar32{' '} : c);
    }
    std::string folded;
    spaced.toUTF8String(folded);
    return folded;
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
    const std::string lower = Folded(name);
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
