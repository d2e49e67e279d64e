// Our writer's tables read back through the reader, for a row class with every column kind.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/nrbf/RecordParser.h"
#include "platform/nrbf/RowBinding.h"
#include "platform/nrbf/TableWriter.h"
#include "platform/NrbfSample.h"

namespace {

using namespace platform::nrbf;
using platform::BigInteger;
using platform::DateTime;
using sample::DbSample;
using sample::Element;

// The ids run 3, 1, 2, so a reader that sorted its rows would fail the index-by-index comparison
// below.
std::vector<DbSample> SampleRows() {
    DbSample first;
    first.Id = 3;
    first.Power = std::numeric_limits<std::int64_t>::min();
    first.Rate = 0.125f;
    first.IsBoss = true;
    // Three Hangul letters of three bytes, a space and 200 letters make 210 bytes. A length byte
    // carries seven bits, so anything above 127 needs a second one.
    first.Name = "\xEC\x95\x84\xEC\x9D\xB4\xED\x85\x9C " + std::string(200, 'x'); // a length prefix of two bytes
    first.Start = DateTime(2024, 2, 29);
    first.Hp = BigInteger::Parse("-1234567890123456789012345678901234567890");
    first.Kind = Element::Wind;
    first.Levels = {1, -2, std::numeric_limits<std::int32_t>::max()};
    first.Costs = {std::numeric_limits<std::int64_t>::max()};
    // The negative zero needs the signbit check further down, because -0.0f == 0.0f holds and row
    // equality would not notice a lost sign.
    first.Rates = {1.5f, -0.0f};
    first.Flags = {true, false, true};
    first.Tags = {"a", "", "Gold:100"};
    first.Dates = {DateTime(1, 1, 1), DateTime(9999, 12, 31, 23, 59, 59)};
    // Values on both sides of the 32-bit word limits: 4294967296 is 2^32 and needs two words of
    // magnitude, -18446744073709551616 is -(2^64) and needs three.
    first.Rewards = {BigInteger(0), BigInteger(std::numeric_limits<std::int32_t>::min()),
                     BigInteger::Parse("4294967296"), BigInteger::Parse("-18446744073709551616")};
    first.Kinds = {Element::Water, Element::Fire};
    first.Total = 42;

    DbSample second; // defaults and empty lists, through the ClassWithId path
    second.Id = 1;
    second.Hp = BigInteger(std::numeric_limits<std::int32_t>::max());

    // A copy of the first row with only its key changed and Tags emptied, so an empty list also
    // appears in a row whose other lists are filled.
    DbSample third = first;
    third.Id = 2;
    third.Tags.clear();
    return {first, second, third};
}

TEST(NrbfRoundTrip, EveryColumnKindComesBackUnchanged) {
    const std::vector<DbSample> rows = SampleRows();
    const std::vector<std::uint8_t> bytes = WriteRows(DbSample::Binding(), rows);
    auto read = ReadRows(bytes, DbSample::Binding());
    ASSERT_TRUE(read) << read.error().message;
    ASSERT_EQ(read->size(), rows.size());
    // Row equality takes in the base-class Id and Total, so a filled column has to survive the
    // trip like the others.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ((*read)[i], rows[i]) << "row " << i;
    }
    EXPECT_EQ((*read)[0].Name, rows[0].Name);
    EXPECT_EQ((*read)[0].Hp.ToString(), "-1234567890123456789012345678901234567890");
    EXPECT_TRUE(std::signbit((*read)[0].Rates[1]));
}

// Parses the bytes without the row binding, so a writer and reader that agreed on a wrong layout
// would still fail here.
TEST(NrbfRoundTrip, WriterLaysOutTheFormattersShapes) {
    const std::vector<std::uint8_t> bytes = WriteRows(DbSample::Binding(), SampleRows());
    auto graph = ParseGraph(bytes);
    ASSERT_TRUE(graph) << graph.error().message;
    const auto& root = std::get<ClassObject>(graph->Root()->body);
    // The binding gives the class as plain "DbSample"; the namespace and assembly around it are
    // expected in the stream.
    EXPECT_EQ(graph->ClassOf(root).name, "Data.DbMeta`1[[Data.DbSample, IdleHero]]");

    const Object* array = graph->Resolve(*graph->Member(root, "meta"));
    ASSERT_NE(array, nullptr);
    EXPECT_EQ(array->record, RecordType::BinaryArray);
    const auto& rows = std::get<ArrayObject>(array->body);
    ASSERT_EQ(rows.elements.size(), 3u);
    const Object* first = graph->Resolve(rows.elements[0]);
    const Object* second = graph->Resolve(rows.elements[1]);
    // The first row carries the class metadata and the next one refers back to it, which is why
    // the two record types differ.
    EXPECT_EQ(first->record, RecordType::ClassWithMembersAndTypes);
    EXPECT_EQ(second->record, RecordType::ClassWithId);

    // A list is a List`1 whose _items holds the values and _size their count.
    const auto& row = std::get<ClassObject>(first->body);
    const Object* list = graph->Resolve(*graph->Member(row, "Levels"));
    ASSERT_NE(list, nullptr);
    const auto& listClass = std::get<ClassObject>(list->body);
    // rfind with position 0 is a starts-with test, so the rest of the assembly-qualified name is
    // left uncompared.
    EXPECT_EQ(graph->ClassOf(listClass).name.rfind("System.Collections.Generic.List`1[[System.Int32, mscorlib", 0), 0u);
    EXPECT_EQ(graph->Member(listClass, "_size")->Int32(), 3);
    EXPECT_EQ(graph->Resolve(*graph->Member(listClass, "_items"))->record, RecordType::ArraySinglePrimitive);

    // An enumeration is an inline class holding value__; a big integer holds _sign and _bits.
    const auto& kind = std::get<ClassObject>(graph->Resolve(*graph->Member(row, "Kind"))->body);
    EXPECT_EQ(graph->ClassOf(kind).name, "Data.Element");
    EXPECT_EQ(graph->Member(kind, "value__")->Int32(), 5);
    const auto& hp = std::get<ClassObject>(graph->Resolve(*graph->Member(row, "Hp"))->body);
    EXPECT_EQ(graph->ClassOf(hp).name, "System.Numerics.BigInteger");
    // Hp is too large for an int32, so _sign holds only -1 and the magnitude sits in _bits.
    EXPECT_EQ(graph->Member(hp, "_sign")->Int32(), -1);
    // DateTime is a primitive of the format, so the member holds the value directly and needs no
    // Resolve.
    EXPECT_EQ(graph->Member(row, "Start")->type, PrimitiveType::DateTime);
}

TEST(NrbfRoundTrip, EmptyTableRoundTrips) {
    auto read = ReadRows(WriteRows(DbSample::Binding(), {}), DbSample::Binding());
    ASSERT_TRUE(read) << read.error().message;
    EXPECT_TRUE(read->empty());
}

TEST(NrbfRoundTrip, WrittenTableCutShortIsRefused) {
    const std::vector<std::uint8_t> bytes = WriteRows(DbSample::Binding(), SampleRows());
    // Tries each proper prefix, from zero bytes to one byte short of the whole.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        EXPECT_FALSE(ReadTable(std::span(bytes.data(), length), DbSample::Binding().Schema())) << length;
    }
}

TEST(NrbfRoundTrip, WriterRefusesCellsThatDoNotFitTheColumns) {
    std::vector<Cells> rows = {DbSample::Binding().ToCells(DbSample{})};
    // Cell 0 is Id, the binding's first column. The row is otherwise valid, so this string is the
    // only thing the writer can object to.
    rows[0][0] = std::string("not an int");
    EXPECT_THROW(WriteTable(DbSample::Binding().Schema(), rows), std::invalid_argument);
}

} // namespace
