/*
 * Parses CSV text in one forward pass: Parse walks the records, hands each field to ReadQuoted or
 * ReadPlain by its first character, and stops at the first malformed field. The readers share one
 * position and one line counter, and each leaves the position on the comma, line break or end of
 * text after its field. Refuse stores the error and returns false, so a reader can fail in one
 * statement and Parse returns what was stored.
 */
#include "platform/nrbf/Csv.h"

namespace platform::nrbf {

namespace {

class CsvParser {
public:
    explicit CsvParser(std::string_view text) : text_(text) {
        if (text_.starts_with("\xEF\xBB\xBF")) {
            text_.remove_prefix(3);
        }
    }

    Expected<std::vector<CsvRecord>, CsvError> Parse() {
        std::vector<CsvRecord> records;
        while (position_ < text_.size()) {
            // Takes the line now, as quoted fields with line breaks move line_ on before the
            // record is done.
            CsvRecord record{line_, {}};
            bool more = true;
            while (more) {
                std::string field;
                const bool quoted = position_ < text_.size() && text_[position_] == '"';
                if (quoted ? !ReadQuoted(field, record) : !ReadPlain(field, record)) {
                    return Unexpected{error_};
                }
                record.fields.push_back(std::move(field));
                // A comma promises another field even at the end of the text, so "a," gives two
                // fields, the second empty.
                more = position_ < text_.size() && text_[position_] == ',';
                if (more) {
                    ++position_;
                }
            }
            EndLine();
            // A line holding only "" also counts as blank, while a lone comma gives two empty
            // fields and is kept.
            const bool blank = record.fields.size() == 1 && record.fields[0].empty();
            if (!blank) {
                records.push_back(std::move(record));
            }
        }
        return records;
    }

private:
    bool AtLineEnd() const { return text_[position_] == '\n' || text_[position_] == '\r'; }

    // Takes CRLF, a lone LF or a lone CR as one line end; at the end of the text it only counts
    // the line.
    void EndLine() {
        if (position_ < text_.size() && text_[position_] == '\r') {
            ++position_;
        }
        if (position_ < text_.size() && text_[position_] == '\n') {
            ++position_;
        }
        ++line_;
    }

    bool ReadPlain(std::string& field, const CsvRecord& record) {
        while (position_ < text_.size() && text_[position_] != ',' && !AtLineEnd()) {
            if (text_[position_] == '"') {
                return Refuse(record, "a quote inside an unquoted field");
            }
            field.push_back(text_[position_++]);
        }
        return true;
    }

    bool ReadQuoted(std::string& field, const CsvRecord& record) {
        const std::size_t startLine = line_;
        ++position_;
        for (;;) {
            if (position_ >= text_.size()) {
                // The loop has counted the line breaks it crossed, so the error goes back to the
                // line where the quote opened.
                line_ = startLine;
                return Refuse(record, "a quoted field that never ends");
            }
            const char c = text_[position_++];
            if (c == '"') {
                // A doubled quote stands for one and the field goes on: "a""b" reads as a"b.
                if (position_ < text_.size() && text_[position_] == '"') {
                    field.push_back('"');
                    ++position_;
                    continue;
                }
                break;
            }
            if (c == '\n') {
                ++line_;
            }
            field.push_back(c);
        }
        if (position_ < text_.size() && text_[position_] != ',' && !AtLineEnd()) {
            return Refuse(record, "text after a closing quote");
        }
        return true;
    }

    bool Refuse(const CsvRecord& record, std::string message) {
        // The failing field is not in the record yet, so its number is one more than the fields
        // held.
        error_ = {line_, record.fields.size() + 1, std::move(message)};
        return false;
    }

    std::string_view text_;
    std::size_t position_ = 0;
    std::size_t line_ = 1;
    CsvError error_;
};

} // namespace

Expected<std::vector<CsvRecord>, CsvError> ParseCsv(std::string_view text) {
    return CsvParser(text).Parse();
}

} // namespace platform::nrbf
