// The reader on streams assembled here byte by byte from the record layouts of the format's public
// documentation [MS-NRBF], independent of our writer.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/nrbf/RecordParser.h"
#include "platform/nrbf/TableReader.h"

namespace {

using namespace platform::nrbf;

// Each method appends to the bytes and returns the stream, so a record reads as one chain of its
// fields. Nothing is checked, which lets the tests write broken records too.
class Stream {
public:
    Stream& Byte(std::uint8_t value) {
        bytes.push_back(value);
        return *this;
    }
    // Writes the lowest byte first: 1 becomes 01 00 00 00 and -1 becomes FF FF FF FF. The cast to
    // unsigned comes before the shift so that no sign bits are involved.
    Stream& Int32(std::int32_t value) {
        for (int i = 0; i < 4; ++i) {
            Byte(static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i)));
        }
        return *this;
    }
    // LengthPrefixedString; every text here is shorter than 128 bytes, so one length byte.
    Stream& Text(std::string_view text) {
        Byte(static_cast<std::uint8_t>(text.size()));
        bytes.insert(bytes.end(), text.begin(), text.end());
        return *this;
    }
    // Record type 9 is MemberReference: it names an object by id, and that object may stand
    // earlier or later in the stream.
    Stream& Reference(std::int32_t id) { return Byte(9).Int32(id); }
    // Record type 6 is BinaryObjectString. The string takes an object id of its own, which must
    // not repeat in the stream.
    Stream& String(std::int32_t id, std::string_view text) { return Byte(6).Int32(id).Text(text); }

    std::vector<std::uint8_t> bytes;
};

// What the refusal cases change in the stream.
struct Knobs {
    // The defaults together describe a valid stream; a refusal case changes one of them and leaves
    // the rest.
    std::string rootClass = "Data.DbMeta`1[[Data.Row, Lib]]";
    std::string rowClass = "Data.Row";
    // Changes only the count that is written. Six names follow whatever it says.
    std::int32_t memberCount = 6;
    std::int32_t tagsReference = 8;
    // The declared length of the Levels array; three values are written in any case.
    std::int32_t levelsLength = 3;
    // With the default the Tags array comes out exactly full: one string, 2 nulls, 1 null and one
    // string make 5 slots.
    std::uint8_t nullRun = 2;
    // Used both for the row's own id and for the reference in the row array, so the two agree. Set
    // to 4 it collides with the first row.
    std::int32_t secondRowId = 5;
    // The id of the object whose class metadata the second row borrows, by default the first row.
    std::int32_t secondRowMetadata = 4;
    std::uint8_t lastRecord = 11;
    bool header = true;
};

// A DbMeta of two rows: Id Int32, Name String, Levels Int32[], Tags String[], Kind and Hp as Object.
std::vector<std::uint8_t> HandStream(const Knobs& knobs = {}) {
    Stream s;
    if (knobs.header) {
        // SerializationHeaderRecord: RootId 1, HeaderId -1, MajorVersion 1, MinorVersion 0.
        s.Byte(0).Int32(1).Int32(-1).Int32(1).Int32(0);
    }
    // BinaryLibrary: LibraryId 2, LibraryName.
    s.Byte(12).Int32(2).Text("Lib");
    // ClassWithMembersAndTypes: ClassInfo (ObjectId, Name, MemberCount, MemberNames),
    // MemberTypeInfo (BinaryTypeEnums, AdditionalInfos), LibraryId, then the member values.
    s.Byte(5).Int32(1).Text(knobs.rootClass).Int32(1).Text("meta");
    s.Byte(4).Text("Data.Row[]").Int32(2); // Class, ClassTypeInfo
    // The root class's own LibraryId, which follows the type info of its members.
    s.Int32(2);
    s.Reference(3); // forward: the row array follows
    // ArraySingleObject: ArrayInfo (ObjectId 3, Length 2), then the elements as records.
    s.Byte(16).Int32(3).Int32(2).Reference(4).Reference(knobs.secondRowId);

    // First row, with its class metadata.
    s.Byte(5).Int32(4).Text(knobs.rowClass).Int32(knobs.memberCount);
    s.Text("Id").Text("Name").Text("Levels").Text("Tags").Text("Kind").Text("Hp");
    s.Byte(0).Byte(1).Byte(7).Byte(6).Byte(2).Byte(2); // Primitive, String, PrimitiveArray, StringArray, Object x2
    // Only the Primitive and PrimitiveArray members carry additional info here, so six type bytes
    // are followed by just two more.
    s.Byte(8).Byte(8);                                 // Int32 for Id, Int32 for the Levels array
    s.Int32(2);
    // After the LibraryId come the values in the order of the names. Id is a declared primitive,
    // so its four bytes stand bare, without a record type.
    s.Int32(7);
    s.String(6, "first");
    // Another forward reference: the Int32 array with id 7 is written after both rows.
    s.Reference(7);
    s.Reference(knobs.tagsReference);
    // The first 8 is the record type and the second the primitive type. Kind is declared as
    // Object, so the value has to bring its type along.
    s.Byte(8).Byte(8).Int32(5); // MemberPrimitiveTyped Int32: an enumeration as its bare value
    // Hp arrives here as decimal text and in the second row as a BigInteger class; the reader has
    // to take both for the same column.
    s.String(9, "123456789012345678901234567890");

    // Second row: ClassWithId (ObjectId, MetadataId) reuses the first row's metadata.
    s.Byte(1).Int32(knobs.secondRowId).Int32(knobs.secondRowMetadata);
    s.Int32(9);
    s.String(10, "second");
    s.Byte(10); // ObjectNull: no levels
    // Both rows share the one Tags array. The id is fixed here, so the tagsReference knob breaks
    // the first row only.
    s.Reference(8);
    // An enumeration as .NET writes it: an inline class with one member value__.
    s.Byte(5).Int32(-11).Text("Data.Element").Int32(1).Text("value__").Byte(0).Byte(8).Int32(2).Int32(2);
    // A BigInteger as .NET writes it: _sign -1 and _bits {0, 1}, i.e. -2^32.
    s.Byte(5).Int32(-12).Text("System.Numerics.BigInteger").Int32(2).Text("_sign").Text("_bits");
    // _sign is a primitive Int32 (8) and _bits a primitive array of UInt32 (15), followed by the
    // LibraryId.
    s.Byte(0).Byte(7).Byte(8).Byte(15).Int32(2);
    s.Int32(-1).Reference(13);

    // ArraySinglePrimitive: ArrayInfo, PrimitiveTypeEnum, the raw values.
    s.Byte(15).Int32(7).Int32(knobs.levelsLength).Byte(8).Int32(1).Int32(2).Int32(3);
    // ArraySingleString of 5: "a", ObjectNullMultiple256 (2), ObjectNullMultiple (1), "b".
    s.Byte(17).Int32(8).Int32(5).String(14, "a").Byte(13).Byte(knobs.nullRun).Byte(14).Int32(1).String(15, "b");
    // The words for the BigInteger above. The first 15 is the record type ArraySinglePrimitive,
    // the second the element type UInt32.
    s.Byte(15).Int32(13).Int32(2).Byte(15).Int32(0).Int32(1);
    s.Byte(knobs.lastRecord); // MessageEnd
    return s.bytes;
}

// The schema keeps a pointer to this descriptor, so it lives at namespace scope and outlasts every
// schema built below.
const EnumDescriptor kElement{"Element", {{"Fire", 1}, {"Water", 2}, {"Wind", 5}}};

// The order of the columns fixes the index of each cell in a row: Id is cell 0 and Hp cell 5. A
// true after the kind marks a list column.
TableSchema RowSchema() {
    return {"Row",
            "Rows",
            {{"Id", {ColumnKind::Int32}},
             {"Name", {ColumnKind::Text}},
             {"Levels", {ColumnKind::Int32, true}},
             {"Tags", {ColumnKind::Text, true}},
             {"Kind", {ColumnKind::Enum, false, &kElement}},
             {"Hp", {ColumnKind::BigInteger}}}};
}

TEST(NrbfReader, ReadsAHandAssembledStreamRecordByRecord) {
    const std::vector<std::uint8_t> bytes = HandStream();
    auto graph = ParseGraph(bytes);
    ASSERT_TRUE(graph) << graph.error().message;

    EXPECT_EQ(graph->RootId(), 1);
    EXPECT_EQ(graph->Libraries().at(2), "Lib");
    // Only the presence of each record type is checked, not its count or position, so the list
    // below need not follow the stream's order.
    std::vector<RecordType> kinds;
    for (const RecordEntry& record : graph->Records()) {
        kinds.push_back(record.type);
    }
    for (RecordType expected :
         {RecordType::SerializedStreamHeader, RecordType::BinaryLibrary, RecordType::ClassWithMembersAndTypes,
          RecordType::ClassWithId, RecordType::BinaryObjectString, RecordType::MemberReference, RecordType::ObjectNull,
          RecordType::ObjectNullMultiple256, RecordType::ObjectNullMultiple, RecordType::ArraySinglePrimitive,
          RecordType::ArraySingleObject, RecordType::ArraySingleString, RecordType::MemberPrimitiveTyped,
          RecordType::MessageEnd}) {
        EXPECT_NE(std::find(kinds.begin(), kinds.end(), expected), kinds.end()) << ToString(expected);
    }

    // The forward reference from the first row lands on the primitive array written after it.
    const auto& row = std::get<ClassObject>(graph->Find(4)->body);
    // Member gives the slot as it was stored, here a reference, and Resolve follows it to the
    // object with id 7.
    const Object* levels = graph->Resolve(*graph->Member(row, "Levels"));
    ASSERT_NE(levels, nullptr);
    const auto& array = std::get<ArrayObject>(levels->body);
    ASSERT_EQ(array.elements.size(), 3u);
    EXPECT_EQ(array.elements[2].Int32(), 3);
    const auto& tags = std::get<ArrayObject>(graph->Find(8)->body);
    ASSERT_EQ(tags.elements.size(), 5u);
    // The runs of 2 and 1 are expanded into slots 1 to 3, so an element's index is its position in
    // the array.
    EXPECT_TRUE(tags.elements[1].IsNull() && tags.elements[2].IsNull() && tags.elements[3].IsNull());
}

// A null run may end exactly at the array's last slot: the format's own writer fills a list's unused
// slots this way. A string array of 3: one string, then a run of 2 in each of the two run records.
TEST(NrbfReader, ReadsANullRunThatFillsTheRestOfAnArray) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> run;
    };
    // The same run of 2 in both encodings: ObjectNullMultiple256 has a one-byte count,
    // ObjectNullMultiple a four-byte one.
    for (const Case& c : {Case{"ObjectNullMultiple256", Stream().Byte(13).Byte(2).bytes},
                          Case{"ObjectNullMultiple", Stream().Byte(14).Int32(2).bytes}}) {
        Stream s;
        s.Byte(0).Int32(1).Int32(-1).Int32(1).Int32(0);
        s.Byte(17).Int32(1).Int32(3).String(2, "only");
        // The string takes slot 0 and the run slots 1 and 2, leaving none free. A bounds check
        // that is off by one would refuse this array.
        s.bytes.insert(s.bytes.end(), c.run.begin(), c.run.end());
        s.Byte(11);
        auto graph = ParseGraph(s.bytes);
        ASSERT_TRUE(graph) << c.name << ": " << graph.error().message;
        const auto& array = std::get<ArrayObject>(graph->Root()->body);
        ASSERT_EQ(array.elements.size(), 3u) << c.name;
        EXPECT_FALSE(array.elements[0].IsNull()) << c.name;
        EXPECT_TRUE(array.elements[1].IsNull() && array.elements[2].IsNull()) << c.name;
    }
}

TEST(NrbfReader, MapsAHandAssembledStreamOntoTheSchema) {
    auto rows = ReadTable(HandStream(), RowSchema());
    ASSERT_TRUE(rows) << rows.error().message;
    ASSERT_EQ(rows->size(), 2u);
    const Cells& first = (*rows)[0];
    EXPECT_EQ(std::get<std::int32_t>(first[0]), 7);
    EXPECT_EQ(std::get<std::string>(first[1]), "first");
    EXPECT_EQ(std::get<std::vector<std::int32_t>>(first[2]), (std::vector<std::int32_t>{1, 2, 3}));
    // Null elements of a text list become empty strings, so the positions of "a" and "b" are kept.
    EXPECT_EQ(std::get<std::vector<std::string>>(first[3]), (std::vector<std::string>{"a", "", "", "", "b"}));
    EXPECT_EQ(std::get<std::int32_t>(first[4]), 5);
    EXPECT_EQ(std::get<platform::BigInteger>(first[5]).ToString(), "123456789012345678901234567890");

    const Cells& second = (*rows)[1];
    EXPECT_EQ(std::get<std::int32_t>(second[0]), 9);
    EXPECT_EQ(std::get<std::string>(second[1]), "second");
    // A null where a list belongs reads as an empty list, not as an error.
    EXPECT_TRUE(std::get<std::vector<std::int32_t>>(second[2]).empty());
    EXPECT_EQ(std::get<std::vector<std::string>>(second[3]).size(), 5u);
    // The enumeration's number is taken out of the inline class with its value__ member, whereas
    // the first row held it bare.
    EXPECT_EQ(std::get<std::int32_t>(second[4]), 2);
    EXPECT_EQ(std::get<platform::BigInteger>(second[5]).ToString(), "-4294967296");
}

TEST(NrbfReader, RefusesEveryCutShortHandStream) {
    const std::vector<std::uint8_t> bytes = HandStream();
    // Runs from the empty stream to the one that lacks just the final MessageEnd byte. The full
    // length is left out because it parses.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        auto graph = ParseGraph(std::span(bytes.data(), length));
        EXPECT_FALSE(graph) << "prefix of " << length << " bytes";
    }
}

// The expected text is a fragment of the message, so a case can pin the reason without its full
// wording.
struct Refusal {
    const char* name;
    Knobs knobs;
    TableSchema schema;
    Limits limits;
    std::string expected;
};

// The new column goes last, which leaves the indexes of the others alone and makes its cell the
// row's last.
TableSchema WithColumn(ColumnDecl column) {
    TableSchema schema = RowSchema();
    schema.columns.push_back(std::move(column));
    return schema;
}

// The stream still holds an Int32 for Id, so any other kind sets the schema against the data.
TableSchema WithIdKind(ColumnKind kind) {
    TableSchema schema = RowSchema();
    schema.columns[0].type.kind = kind;
    return schema;
}

TEST(NrbfReader, RefusesBrokenStreamsWithAReason) {
    // Starts from the valid defaults and applies a single change, so a refusal can be traced to
    // that change.
    auto knobs = [](auto change) {
        Knobs k;
        change(k);
        return k;
    };
    // Some cases break the stream, others keep it valid and tighten the limits or alter the
    // schema. The element cap counts across arrays: the four here have 2, 3, 5 and 2 slots, none
    // above 6 alone, but 12 together.
    const std::vector<Refusal> cases = {
        {"bad reference", knobs([](Knobs& k) { k.tagsReference = 99; }), RowSchema(), {}, "bad reference id 99"},
        {"wrong root class",
         knobs([](Knobs& k) { k.rootClass = "System.Exception"; }),
         RowSchema(),
         {},
         "wrong root class 'System.Exception'"},
        {"root of another row class",
         knobs([](Knobs& k) { k.rootClass = "Data.DbMeta`1[[Data.Other, Lib]]"; }),
         RowSchema(),
         {},
         "wrong root class"},
        {"wrong row class",
         knobs([](Knobs& k) { k.rowClass = "Data.Other"; }),
         RowSchema(),
         {},
         "row 0 is a 'Data.Other', expected Row"},
        {"oversized array count",
         knobs([](Knobs& k) { k.levelsLength = 0x7FFFFFFF; }),
         RowSchema(),
         {},
         "count over cap"},
        {"oversized member count",
         knobs([](Knobs& k) { k.memberCount = 0x10000000; }),
         RowSchema(),
         {},
         "count over cap"},
        {"negative array count", knobs([](Knobs& k) { k.levelsLength = -1; }), RowSchema(), {}, "count over cap"},
        {"null run past the array", knobs([](Knobs& k) { k.nullRun = 9; }), RowSchema(), {}, "null run of 9 overruns"},
        {"unknown metadata", knobs([](Knobs& k) { k.secondRowMetadata = 77; }), RowSchema(), {}, "bad metadata id 77"},
        {"duplicate object id", knobs([](Knobs& k) { k.secondRowId = 4; }), RowSchema(), {}, "duplicate object id 4"},
        {"unknown record type", knobs([](Knobs& k) { k.lastRecord = 42; }), RowSchema(), {}, "unknown record type 42"},
        {"method call record",
         knobs([](Knobs& k) { k.lastRecord = 21; }),
         RowSchema(),
         {},
         "unsupported record type MethodCall"},
        {"no header", knobs([](Knobs& k) { k.header = false; }), RowSchema(), {}, "does not start with"},
        {"objects over the cap", {}, RowSchema(), {.maxObjects = 4}, "count over cap: more than 4 objects"},
        {"elements over the cap", {}, RowSchema(), {.maxElements = 6}, "count over cap: more than 6 array elements"},
        {"nesting over the cap", {}, RowSchema(), {.maxDepth = 0}, "nesting deeper than 0"},
        {"member of the wrong type",
         {},
         WithIdKind(ColumnKind::Int64),
         {},
         "row 0, column 'Id': expected int64 (Int64), found an Int32"},
        {"text where a number belongs", {}, WithIdKind(ColumnKind::Text), {}, "expected text, found an Int32"},
        {"missing source member", {}, WithColumn({"Stars", {ColumnKind::Int32}}), {}, "has no member 'Stars'"},
    };
    for (const Refusal& refusal : cases) {
        auto rows = ReadTable(HandStream(refusal.knobs), refusal.schema, refusal.limits);
        // Stops the test on an unexpected success, since there would be no error to read on the
        // next line.
        ASSERT_FALSE(rows) << refusal.name;
        EXPECT_NE(rows.error().message.find(refusal.expected), std::string::npos)
            << refusal.name << ": " << rows.error().message;
    }
}

TEST(NrbfReader, RefusesTrailingBytes) {
    std::vector<std::uint8_t> bytes = HandStream();
    // The extra byte stands after MessageEnd, so all the records before it are valid and it alone
    // causes the refusal.
    bytes.push_back(0);
    auto graph = ParseGraph(bytes);
    ASSERT_FALSE(graph);
    EXPECT_NE(graph.error().message.find("trailing bytes"), std::string::npos) << graph.error().message;
}

TEST(NrbfReader, LeavesAMissingFilledColumnAtItsDefault) {
    // ColumnSource::Filled makes the difference: without it a 'Stars' column that the stream lacks
    // is refused, as in the cases above.
    auto rows = ReadTable(HandStream(), WithColumn({"Stars", {ColumnKind::Int32, true}, ColumnSource::Filled}));
    ASSERT_TRUE(rows) << rows.error().message;
    EXPECT_TRUE(std::get<std::vector<std::int32_t>>((*rows)[0].back()).empty());
}

} // namespace
