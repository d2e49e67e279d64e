#include "platform/nrbf/TableCompiler.h"

#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <stdexcept>

#include "platform/nrbf/Csv.h"

namespace platform::nrbf {

namespace {

constexpr char kListSeparator = '|';

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(value)) {
            return std::nullopt;
        }
    }
    return value;
}

bool EqualsIgnoreCase(std::string_view text, std::string_view word) {
    if (text.size() != word.size()) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
        if (c != word[i]) {
            return false;
        }
    }
    return true;
}

// "yyyy.M.d" or "yyyy-M-d", then optionally " HH:mm:ss" (or "T" before the time).
std::optional<DateTime> ParseDate(std::string_view text) {
    int parts[6] = {};
    std::size_t position = 0;
    auto number = [&](int& out) {
        const std::size_t start = position;
        while (position < text.size() && position - start < 4 && text[position] >= '0' && text[position] <= '9') {
            ++position;
        }
        return position > start && std::from_chars(text.data() + start, text.data() + position, out).ec == std::errc();
    };
    auto separator = [&](std::string_view allowed) {
        return position < text.size() && allowed.find(text[position++]) != std::string_view::npos;
    };
    if (!number(parts[0]) || position >= text.size()) {
        return std::nullopt;
    }
    const char dateSeparator = text[position];
    if (!separator(".-") || !number(parts[1]) || !separator(std::string_view(&dateSeparator, 1)) || !number(parts[2])) {
        return std::nullopt;
    }
    if (position < text.size() && (!separator(" T") || !number(parts[3]) || !separator(":") || !number(parts[4]) ||
                                   !separator(":") || !number(parts[5]))) {
        return std::nullopt;
    }
    if (position != text.size()) {
        return std::nullopt;
    }
    try {
        return DateTime(parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]);
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

Result<Cell> ParseScalar(std::string_view text, const ColumnType& type) {
    auto refuse = [&](const std::string& what) { return Fail("'" + std::string(text) + "' is not " + what); };
    switch (type.kind) {
        case ColumnKind::Int32:
            if (auto value = ParseNumber<std::int32_t>(text)) {
                return Cell{*value};
            }
            return refuse("an int32");
        case ColumnKind::Int64:
            if (auto value = ParseNumber<std::int64_t>(text)) {
                return Cell{*value};
            }
            return refuse("an int64");
        case ColumnKind::Float:
            if (auto value = ParseNumber<float>(text)) {
                return Cell{*value};
            }
            return refuse("a float");
        case ColumnKind::Bool:
            if (EqualsIgnoreCase(text, "true") || EqualsIgnoreCase(text, "false")) {
                return Cell{EqualsIgnoreCase(text, "true")};
            }
            return refuse("true or false");
        case ColumnKind::Text: return Cell{std::string(text)};
        case ColumnKind::Date:
            if (auto value = ParseDate(text)) {
                return Cell{*value};
            }
            return refuse("a date (yyyy.M.d)");
        case ColumnKind::BigInteger:
            if (auto value = BigInteger::TryParse(text)) {
                return Cell{*std::move(value)};
            }
            return refuse("a big integer");
        case ColumnKind::Enum:
            if (auto value = type.enumeration->ValueOf(text)) {
                return Cell{*value};
            }
            return refuse("a member of " + type.enumeration->typeName);
    }
    return refuse("readable");
}

Result<Cell> ParseList(std::string_view text, const ColumnType& type) {
    Cell list = DefaultCell(type);
    if (text.empty()) {
        return list;
    }
    const ColumnType element{type.kind, false, type.enumeration};
    std::size_t index = 1;
    for (std::size_t start = 0;; ++index) {
        const std::size_t end = std::min(text.find(kListSeparator, start), text.size());
        Result<Cell> item = ParseScalar(text.substr(start, end - start), element);
        if (!item) {
            return Fail("item " + std::to_string(index) + ": " + item.error().message);
        }
        std::visit(
            [&](auto& target) {
                using Target = std::decay_t<decltype(target)>;
                if constexpr (requires { typename Target::allocator_type; } && !std::is_same_v<Target, std::string>) {
                    target.push_back(std::get<typename Target::value_type>(std::move(*item)));
                }
            },
            list);
        if (end == text.size()) {
            return list;
        }
        start = end + 1;
    }
}

// The key as text, to find duplicates; the tables key by integers, enumerations or texts.
std::string KeyText(const Cell& cell) {
    return std::visit(
        [](const auto& value) -> std::string {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::string>) {
                return value;
            } else if constexpr (std::is_same_v<T, BigInteger>) {
                return value.ToString();
            } else if constexpr (std::is_integral_v<T>) {
                return std::to_string(value);
            } else {
                return {};
            }
        },
        cell);
}

class Compiler {
public:
    Compiler(const TableSchema& schema, const std::string& fileName) : schema_(schema), fileName_(fileName) {}

    CompiledTable Compile(std::string_view csv, const TableCheck& check);

private:
    bool MapHeader(const CsvRecord& header);
    void CompileRow(const CsvRecord& record);
    void Report(std::size_t line, std::size_t field, const std::string& column, const std::string& message);
    std::size_t FieldOf(const std::string& column) const;

    const TableSchema& schema_;
    const std::string& fileName_;
    std::size_t headerSize_ = 0;
    std::vector<std::optional<std::size_t>> fieldOfColumn_;
    std::vector<std::size_t> rowLines_;
    std::map<std::string, std::size_t> keyLines_;
    CompiledTable result_;
};

CompiledTable Compiler::Compile(std::string_view csv, const TableCheck& check) {
    auto records = ParseCsv(csv);
    if (!records) {
        Report(records.error().line, records.error().column, "", records.error().message);
        return std::move(result_);
    }
    if (records->empty()) {
        Report(0, 0, "", "no header line");
        return std::move(result_);
    }
    if (!MapHeader(records->front())) {
        return std::move(result_);
    }
    for (std::size_t i = 1; i < records->size(); ++i) {
        CompileRow((*records)[i]);
    }
    if (check && result_.errors.empty()) {
        for (const RowProblem& problem : check(result_.rows)) {
            Report(rowLines_.at(problem.row), FieldOf(problem.column), problem.column, problem.message);
        }
    }
    return std::move(result_);
}

bool Compiler::MapHeader(const CsvRecord& header) {
    headerSize_ = header.fields.size();
    fieldOfColumn_.assign(schema_.columns.size(), std::nullopt);
    for (std::size_t field = 0; field < header.fields.size(); ++field) {
        const std::string& name = header.fields[field];
        std::size_t column = 0;
        while (column < schema_.columns.size() && schema_.columns[column].name != name) {
            ++column;
        }
        if (column == schema_.columns.size()) {
            Report(header.line, field + 1, name, "no such column in " + schema_.className);
        } else if (fieldOfColumn_[column]) {
            Report(header.line, field + 1, name, "named twice in the header");
        } else {
            fieldOfColumn_[column] = field;
        }
    }
    for (std::size_t column = 0; column < schema_.columns.size(); ++column) {
        if (!fieldOfColumn_[column] && schema_.columns[column].source == ColumnSource::Source) {
            Report(header.line, 0, schema_.columns[column].name, "missing from the header");
        }
    }
    return result_.errors.empty();
}

void Compiler::CompileRow(const CsvRecord& record) {
    if (record.fields.size() != headerSize_) {
        Report(record.line, 0, "",
               std::to_string(record.fields.size()) + " fields where the header has " + std::to_string(headerSize_));
        return;
    }
    Cells cells;
    bool ok = true;
    for (std::size_t column = 0; column < schema_.columns.size(); ++column) {
        const ColumnDecl& decl = schema_.columns[column];
        if (!fieldOfColumn_[column]) {
            cells.push_back(DefaultCell(decl.type));
            continue;
        }
        const std::size_t field = *fieldOfColumn_[column];
        Result<Cell> cell = ParseCell(record.fields[field], decl.type);
        if (!cell) {
            Report(record.line, field + 1, decl.name, cell.error().message);
            ok = false;
            continue;
        }
        cells.push_back(*std::move(cell));
    }
    if (!ok) {
        return;
    }
    if (const std::optional<std::size_t> key = schema_.KeyIndex(); key && fieldOfColumn_[*key]) {
        const std::string text = KeyText(cells[*key]);
        auto [first, added] = keyLines_.emplace(text, record.line);
        if (!added) {
            Report(record.line, *fieldOfColumn_[*key] + 1, "Id",
                   "duplicate key " + text + " (first on line " + std::to_string(first->second) + ")");
            return;
        }
    }
    result_.rows.push_back(std::move(cells));
    rowLines_.push_back(record.line);
}

std::size_t Compiler::FieldOf(const std::string& column) const {
    for (std::size_t i = 0; i < schema_.columns.size(); ++i) {
        if (schema_.columns[i].name == column && fieldOfColumn_[i]) {
            return *fieldOfColumn_[i] + 1;
        }
    }
    return 0;
}

void Compiler::Report(std::size_t line, std::size_t field, const std::string& column, const std::string& message) {
    std::string where = "table " + schema_.assetName;
    if (!column.empty()) {
        where += ", column '" + column + "'";
    }
    result_.errors.push_back({fileName_, line, field, where + ": " + message});
}

} // namespace

std::string Diagnostic::ToString() const {
    std::string text = file;
    if (line > 0) {
        text += ":" + std::to_string(line);
        if (column > 0) {
            text += ":" + std::to_string(column);
        }
    }
    return text + ": " + message;
}

Result<Cell> ParseCell(std::string_view text, const ColumnType& type) {
    return type.list ? ParseList(text, type) : ParseScalar(text, type);
}

CompiledTable CompileTable(const TableSchema& schema, std::string_view csv, const std::string& fileName,
                           const TableCheck& check) {
    return Compiler(schema, fileName).Compile(csv, check);
}

} // namespace platform::nrbf
