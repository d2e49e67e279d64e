// The design-table tool: CSV sources typed by the row class's declaration, checked, and written as assets.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/NrbfSample.h"
#include "platform/nrbf/Csv.h"
#include "platform/nrbf/TableBuild.h"
#include "platform/nrbf/TableCompiler.h"

namespace {

namespace fs = std::filesystem;
using namespace platform::nrbf;
using platform::BigInteger;
using platform::DateTime;
using sample::DbSample;
using sample::Element;

// Follows a design table from CSV text to asset and back: ParseCsv splits text into records,
// CompileTable types and checks them against the schema of DbSample, and BuildTables handles a
// folder of sources and writes the assets. The error tests start from one good row and replace
// cells in it, so the expected line and column can be worked out from the header. Faults in the
// input come back as values with a position, and one table can carry several.
const fs::path kFixtures = fs::path(IDLE_TEST_FIXTURES) / "tables";

class TempDir {
public:
    // Must be made inside a running test, because current_test_info gives null outside one. The
    // process id keeps parallel runs apart, and clearing the folder first removes what a run with
    // the same id may have left.
    TempDir() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ =
            fs::temp_directory_path() / ("tabletool-" + std::string(test->name()) + "-" + std::to_string(::getpid()));
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~TempDir() { fs::remove_all(path_); }
    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

// Binary mode keeps the bytes untranslated. A file that cannot be opened gives an empty vector.
std::vector<std::uint8_t> ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TableDeclaration SampleTable(TableCheck check = {}) {
    return {DbSample::Binding().Schema(), std::move(check)};
}

TEST(TableTool, GoodSourceRoundTripsThroughTheAsset) {
    TempDir assets;
    const BuildReport report = BuildTables({SampleTable()}, kFixtures, assets.Path());
    // The streamed part is evaluated just when the assertion fails, so front() is not reached on
    // an empty list.
    ASSERT_TRUE(report.errors.empty()) << report.errors.front().ToString();
    const fs::path asset = assets.Path() / "Excels/Generated/Sample.bytes";
    ASSERT_EQ(report.written, std::vector<fs::path>{asset});

    // Reading uses the same binding whose schema typed the CSV, so the values below have passed
    // through both the writer and the reader.
    auto rows = ReadRows(ReadBytes(asset), DbSample::Binding());
    ASSERT_TRUE(rows) << rows.error().message;
    ASSERT_EQ(rows->size(), 2u);
    const DbSample& first = (*rows)[0];
    EXPECT_EQ(first.Id, 3);
    // Nine billion does not fit an int32, and the 30-digit Hp below does not fit an int64, so a
    // narrowing on the way would show.
    EXPECT_EQ(first.Power, 9'000'000'000);
    EXPECT_EQ(first.Rate, 0.5f);
    EXPECT_TRUE(first.IsBoss);
    EXPECT_EQ(first.Name, "Slime, the \"first\"");
    EXPECT_EQ(first.Start, DateTime(2024, 3, 1));
    EXPECT_EQ(first.Hp.ToString(), "123456789012345678901234567890");
    EXPECT_EQ(first.Kind, Element::Wind);
    EXPECT_EQ(first.Levels, (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(first.Costs, (std::vector<std::int64_t>{10, 20}));
    EXPECT_EQ(first.Rates, (std::vector<float>{0.25f, 1.5f}));
    EXPECT_EQ(first.Flags, (std::vector<bool>{true, false}));
    EXPECT_EQ(first.Tags, (std::vector<std::string>{"Gold:100", "Dia:5"}));
    EXPECT_EQ(first.Dates, (std::vector<DateTime>{DateTime(2024, 3, 1), DateTime(2024, 12, 31, 23, 59, 59)}));
    EXPECT_EQ(first.Rewards, (std::vector<BigInteger>{BigInteger(1), BigInteger::Parse("-99999999999999999999")}));
    EXPECT_EQ(first.Kinds, (std::vector<Element>{Element::Fire, Element::Water}));
    // Total is not among the sixteen source columns listed in kHeader, and it comes back as zero.
    EXPECT_EQ(first.Total, 0);

    const DbSample& second = (*rows)[1];
    EXPECT_EQ(second.Id, 1);
    EXPECT_EQ(second.Name, "two\nlines");
    EXPECT_EQ(second.Hp, -7);
    EXPECT_TRUE(second.Levels.empty() && second.Tags.empty() && second.Kinds.empty());
}

// The order matters: expected column numbers are positions in this list counted from 1, the row
// check below reads Name as cell 4, and one case erases Rate at index 2. kGoodRow must line up
// with it.
const std::vector<std::string> kHeader = {"Id",     "Power", "Rate",  "IsBoss", "Name", "Start", "Hp",      "Kind",
                                          "Levels", "Costs", "Rates", "Flags",  "Tags", "Dates", "Rewards", "Kinds"};
const std::vector<std::string> kGoodRow = {"3",   "10", "1.5", "true", "Slime", "2024.1.1", "5",  "Fire",
                                           "1|2", "3",  "0.5", "true", "a|b",   "2024.1.2", "77", "Water"};

// Fields are joined as they stand, so a caller that wants a comma or line break inside a cell must
// pass it already quoted.
std::string Join(const std::vector<std::string>& fields) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        line += (i == 0 ? "" : ",") + fields[i];
    }
    return line + "\n";
}

// A good row with some cells replaced, as one CSV line.
std::string RowWith(std::initializer_list<std::pair<std::string, std::string>> cells) {
    std::vector<std::string> row = kGoodRow;
    for (const auto& [column, text] : cells) {
        // The column must be a name from kHeader, since its position there picks the cell: "Rate"
        // is found at index 2 and replaces 1.5.
        row[static_cast<std::size_t>(std::find(kHeader.begin(), kHeader.end(), column) - kHeader.begin())] = text;
    }
    return Join(row);
}

std::string WithCell(const std::string& column, const std::string& text) {
    return Join(kHeader) + RowWith({{column, text}});
}

// Line and column count from 1. Column 0 marks an error with no single cell to point at, such as a
// missing column or a short row. The message is a fragment to be found in the full text.
struct BadSource {
    const char* name;
    std::string csv;
    std::size_t line;
    std::size_t column;
    std::string message;
};

TEST(TableTool, BadSourcesAreRefusedWithTableLineAndColumn) {
    std::vector<std::string> noRate = kHeader;
    noRate.erase(noRate.begin() + 2);
    std::vector<std::string> extra = kHeader;
    extra.push_back("Speed");
    // Values sit just outside what is allowed: 2147483648 is one above the largest int32, and 2023
    // has no 29 February. List items count from 1, so the x in 1|x|3 is item 2.
    const std::vector<BadSource> cases = {
        {"int32 out of range", WithCell("Id", "2147483648"), 2, 1, "column 'Id': '2147483648' is not an int32"},
        {"int64 with letters", WithCell("Power", "12x"), 2, 2, "column 'Power': '12x' is not an int64"},
        {"float word", WithCell("Rate", "fast"), 2, 3, "column 'Rate': 'fast' is not a float"},
        {"bool word", WithCell("IsBoss", "yes"), 2, 4, "'yes' is not true or false"},
        {"day that does not exist", WithCell("Start", "2023.2.29"), 2, 6, "'2023.2.29' is not a date"},
        {"big integer in exponent form", WithCell("Hp", "1e5"), 2, 7, "'1e5' is not a big integer"},
        {"enum name unknown", WithCell("Kind", "Earth"), 2, 8, "column 'Kind': 'Earth' is not a member of Element"},
        {"enum name in another case", WithCell("Kinds", "fire"), 2, 16, "item 1: 'fire' is not a member of Element"},
        {"bad list item", WithCell("Levels", "1|x|3"), 2, 9, "column 'Levels': item 2: 'x' is not an int32"},
        {"empty number", WithCell("Id", ""), 2, 1, "'' is not an int32"},
        {"duplicate key", Join(kHeader) + Join(kGoodRow) + Join(kGoodRow), 3, 1,
         "column 'Id': duplicate key 3 (first on line 2)"},
        {"missing column", Join(noRate) + Join(kGoodRow), 1, 0, "column 'Rate': missing from the header"},
        {"unknown column", Join(extra) + Join(kGoodRow), 1, 17, "column 'Speed': no such column in DbSample"},
        {"short row", Join(kHeader) + "3,10\n", 2, 0, "2 fields where the header has 16"},
        {"quote never closed", Join(kHeader) + "3,\"10\n", 2, 2, "a quoted field that never ends"},
        {"quote in a plain field", WithCell("Name", "Sl\"ime"), 2, 5, "a quote inside an unquoted field"},
    };
    for (const BadSource& bad : cases) {
        const CompiledTable table = CompileTable(DbSample::Binding().Schema(), bad.csv, "Sample.csv");
        // Exactly one error is expected even where the header has 15 or 17 names and the row 16
        // fields, so a wrong header must not bring a row error along with it.
        ASSERT_EQ(table.errors.size(), 1u) << bad.name;
        const Diagnostic& error = table.errors[0];
        EXPECT_EQ(error.file, "Sample.csv") << bad.name;
        EXPECT_EQ(error.line, bad.line) << bad.name << ": " << error.ToString();
        EXPECT_EQ(error.column, bad.column) << bad.name << ": " << error.ToString();
        EXPECT_NE(error.message.find("table Sample"), std::string::npos) << bad.name << ": " << error.ToString();
        EXPECT_NE(error.message.find(bad.message), std::string::npos) << bad.name << ": " << error.ToString();
    }
}

TEST(TableTool, EveryBadCellIsReported) {
    const std::string csv = Join(kHeader) + Join(kGoodRow) + RowWith({{"Id", "4"}, {"Rate", "x"}}) +
                            RowWith({{"Id", "5"}, {"Kind", "Earth"}});
    const CompiledTable table = CompileTable(DbSample::Binding().Schema(), csv, "Sample.csv");
    ASSERT_EQ(table.errors.size(), 2u);
    EXPECT_EQ(table.errors[0].ToString(), "Sample.csv:3:3: table Sample, column 'Rate': 'x' is not a float");
    EXPECT_EQ(table.errors[1].ToString(),
              "Sample.csv:4:8: table Sample, column 'Kind': 'Earth' is not a member of Element");
}

TEST(TableTool, TableChecksAreReportedAtTheRowsLine) {
    TableCheck nameNotEmpty = [](const std::vector<Cells>& rows) {
        std::vector<RowProblem> problems;
        for (std::size_t row = 0; row < rows.size(); ++row) {
            // The check sees typed cells by position, so std::get must name the type of that
            // column. It reports the row's index from 0, and the compiler turns that into a source
            // line.
            if (std::get<std::string>(rows[row][4]).empty()) {
                problems.push_back({row, "Name", "must not be empty"});
            }
        }
        return problems;
    };
    const std::string csv = Join(kHeader) + Join(kGoodRow) + RowWith({{"Id", "2"}, {"Name", "\"x\ny\""}}) +
                            RowWith({{"Id", "4"}, {"Name", ""}});
    const CompiledTable table = CompileTable(DbSample::Binding().Schema(), csv, "Sample.csv", nameNotEmpty);
    ASSERT_EQ(table.errors.size(), 1u);
    EXPECT_EQ(table.errors[0].ToString(), "Sample.csv:5:5: table Sample, column 'Name': must not be empty");
}

TEST(TableTool, CsvFollowsRfc4180) {
    auto records = ParseCsv("\xEF\xBB\xBFId,Text\r\n\r\n1,\"a, \"\"b\"\"\r\nc\"\r\n2,\n");
    ASSERT_TRUE(records);
    ASSERT_EQ(records->size(), 3u);
    EXPECT_EQ((*records)[0].fields, (std::vector<std::string>{"Id", "Text"}));
    EXPECT_EQ((*records)[1].line, 3u);
    EXPECT_EQ((*records)[1].fields, (std::vector<std::string>{"1", "a, \"b\"\r\nc"}));
    EXPECT_EQ((*records)[2].line, 5u);
    EXPECT_EQ((*records)[2].fields, (std::vector<std::string>{"2", ""}));

    auto trailing = ParseCsv("a,\"b\"c\n");
    ASSERT_FALSE(trailing);
    // The column is the number of the field, not of the character, which would be 6 for the stray
    // c.
    EXPECT_EQ(trailing.error().column, 2u);
    EXPECT_EQ(trailing.error().message, "text after a closing quote");
}

TEST(TableTool, BuildWritesNothingWhenAnySourceIsWrong) {
    TempDir sources;
    TempDir assets;
    fs::copy_file(kFixtures / "Sample.csv", sources.Path() / "Sample.csv");
    std::ofstream(sources.Path() / "Orphan.csv") << "Id\n1\n";
    TableDeclaration missing = SampleTable();
    // Renaming the schema in a copy gives a declared table with no source file behind it, the
    // reverse of Orphan.csv.
    missing.schema.assetName = "Missing";

    const BuildReport report = BuildTables({SampleTable(), missing}, sources.Path(), assets.Path());
    ASSERT_EQ(report.errors.size(), 2u);
    EXPECT_NE(report.errors[0].ToString().find("table Missing has no readable source"), std::string::npos);
    EXPECT_NE(report.errors[1].ToString().find("Orphan.csv: no table is declared for this source"), std::string::npos);
    EXPECT_TRUE(report.written.empty());
    // Sample.csv is good by itself, yet not even the output folder may appear: an error in one
    // source holds back the assets of the others.
    EXPECT_FALSE(fs::exists(assets.Path() / "Excels"));
}

TEST(TableTool, BuildWithNoTablesWritesNothing) {
    TempDir assets;
    // The source folder does not exist, which is no error when no table is declared.
    const BuildReport report = BuildTables({}, assets.Path() / "no-such-folder", assets.Path());
    EXPECT_TRUE(report.errors.empty());
    EXPECT_TRUE(report.written.empty());
}

} // namespace
