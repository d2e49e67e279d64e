// The reader on streams that .NET's own binary formatter wrote (tests/fixtures/nrbf, see its README).
#include <gtest/gtest.h>

#include <cfloat>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/crypto/Base64.h"
#include "platform/nrbf/RecordParser.h"

namespace {

using namespace platform::nrbf;

// Each line holds a name, a tab and the stream in Base64. Blank lines and lines starting with #
// are skipped. A file that can't be opened gives an empty map rather than an error, which the size
// check in the first test catches.
std::map<std::string, std::vector<std::uint8_t>> LoadStreams() {
    std::ifstream in(std::string(IDLE_TEST_FIXTURES) + "/nrbf/streams.txt");
    std::map<std::string, std::vector<std::uint8_t>> streams;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        const std::size_t tab = line.find('\t');
        // Without a tab, npos + 1 wraps to 0 and the whole line is decoded. That does no harm,
        // because the next condition drops such a line.
        auto bytes = platform::crypto::Base64Decode(line.substr(tab + 1));
        if (tab != std::string::npos && bytes) {
            streams[line.substr(0, tab)] = *bytes;
        }
    }
    return streams;
}

// The file is read once, on first use, and the tests share the map.
const std::map<std::string, std::vector<std::uint8_t>>& Streams() {
    static const auto streams = LoadStreams();
    return streams;
}

// Needs a root that is a class; for a string root std::get throws std::bad_variant_access.
const ClassObject& RootClass(const Graph& graph) {
    return std::get<ClassObject>(graph.Root()->body);
}

// Returns the value by copy, as the graph it comes from dies with this function. An unknown name
// makes at() throw, which fails the test that asked.
Value BoxedValue(const std::string& name) {
    auto graph = ParseGraph(Streams().at(name));
    EXPECT_TRUE(graph) << name;
    return *graph->Member(RootClass(*graph), "m_value");
}

TEST(NrbfStreams, EveryStreamParsesRecordByRecord) {
    // Without this lower bound a missing fixture file would leave the loop with nothing to do and
    // the test would pass.
    ASSERT_GE(Streams().size(), 20u);
    for (const auto& [name, bytes] : Streams()) {
        auto graph = ParseGraph(bytes);
        ASSERT_TRUE(graph) << name << ": " << graph.error().message;
        EXPECT_NE(graph->Root(), nullptr) << name;
        EXPECT_EQ(graph->Records().back().type, RecordType::MessageEnd) << name;
    }
}

TEST(NrbfStreams, BoxedPrimitivesKeepTheirValues) {
    EXPECT_EQ(BoxedValue("boxed-int32-min").Int32(), INT32_MIN);
    EXPECT_EQ(BoxedValue("boxed-int32-max").Int32(), INT32_MAX);
    EXPECT_EQ(BoxedValue("boxed-uint32-max").UInt32(), UINT32_MAX);
    EXPECT_EQ(BoxedValue("boxed-int64-min").Int64(), INT64_MIN);
    EXPECT_EQ(BoxedValue("boxed-uint64-max").UInt64(), UINT64_MAX);
    // The narrow integers are read through the 64-bit accessors: Int64 for the signed ones, where
    // the sign must survive the widening, and UInt64 for the byte.
    EXPECT_EQ(BoxedValue("boxed-int16-min").Int64(), INT16_MIN);
    EXPECT_EQ(BoxedValue("boxed-sbyte-min").Int64(), INT8_MIN);
    EXPECT_EQ(BoxedValue("boxed-byte-max").UInt64(), 255u);
    EXPECT_EQ(BoxedValue("boxed-single-max").Single(), FLT_MAX);
    // .NET's Single.MinValue is the most negative finite number, hence -FLT_MAX; C++'s FLT_MIN is
    // the smallest positive normal one.
    EXPECT_EQ(BoxedValue("boxed-single-min").Single(), -FLT_MAX);
    EXPECT_EQ(BoxedValue("boxed-double-min").Double(), -DBL_MAX);
    EXPECT_EQ(BoxedValue("boxed-char-max").Char(), U'\uFFFF');
    EXPECT_TRUE(BoxedValue("boxed-true").Boolean());
    EXPECT_TRUE(BoxedValue("boxed-true").Is(PrimitiveType::Boolean));
}

TEST(NrbfStreams, StringsKeepTheirText) {
    // The text with NULs passes its length, 25, explicitly: 21 letters and 4 NULs. Built from the
    // literal alone, the string would stop after "some".
    const std::map<std::string, std::string> expected = {
        {"string-empty", ""},
        {"string-c", "c"},
        {"string-nihao", "\xE4\xBD\xA0\xE5\xA5\xBD"},
        {"string-with-nul", std::string("some\0data\0with\0null\0chars", 25)},
    };
    for (const auto& [name, text] : expected) {
        auto graph = ParseGraph(Streams().at(name));
        ASSERT_TRUE(graph) << name;
        EXPECT_EQ(std::get<StringObject>(graph->Root()->body).text, text) << name;
    }
}

TEST(NrbfStreams, ExceptionGraphResolvesForwardReferencesAndReusedMetadata) {
    auto graph = ParseGraph(Streams().at("exception-with-inner"));
    ASSERT_TRUE(graph);
    const ClassObject& root = RootClass(*graph);
    EXPECT_EQ(graph->ClassOf(root).name, "System.Exception");
    const Object* message = graph->Resolve(*graph->Member(root, "Message"));
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(std::get<StringObject>(message->body).text, "message");

    // InnerException points forward to a ClassWithId record reusing the root's metadata.
    const Object* inner = graph->Resolve(*graph->Member(root, "InnerException"));
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->record, RecordType::ClassWithId);
    const auto& innerClass = std::get<ClassObject>(inner->body);
    // The same index means the inner exception shares the root's class entry instead of having a
    // copy of it.
    EXPECT_EQ(innerClass.classIndex, root.classIndex);
    const Object* innerMessage = graph->Resolve(*graph->Member(innerClass, "Message"));
    EXPECT_EQ(std::get<StringObject>(innerMessage->body).text, "Inner exception message");
    EXPECT_TRUE(graph->Member(innerClass, "WatsonBuckets")->IsNull());
    EXPECT_EQ(graph->Member(root, "HResult")->Int32(), 1000);
    // 0x80131500 is above the int32 maximum, so the cast gives the negative number with the same
    // bits, -2146233088.
    EXPECT_EQ(graph->Member(innerClass, "HResult")->Int32(), static_cast<std::int32_t>(0x80131500));
}

// Here the array holds references to objects, so its element has to be resolved through the graph
// before it can be used.
TEST(NrbfStreams, AggregateExceptionReadsItsObjectArray) {
    auto graph = ParseGraph(Streams().at("aggregate-exception"));
    ASSERT_TRUE(graph);
    const Object* inner = graph->Resolve(*graph->Member(RootClass(*graph), "InnerExceptions"));
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->record, RecordType::BinaryArray);
    const auto& array = std::get<ArrayObject>(inner->body);
    ASSERT_EQ(array.elements.size(), 1u);
    // The element class is the array's declared one, recorded apart from the class of the object
    // in it.
    EXPECT_EQ(array.elementClass, "System.Exception");
    EXPECT_NE(graph->Resolve(array.elements[0]), nullptr);
}

TEST(NrbfStreams, EveryStreamCutShortIsRefused) {
    for (const auto& [name, bytes] : Streams()) {
        // Stops one byte short of the full stream, which is the only length that should parse.
        // Each prefix is parsed from the start, so the time grows with the square of a stream's
        // size and large fixtures would slow this down.
        for (std::size_t length = 0; length < bytes.size(); ++length) {
            auto graph = ParseGraph(std::span(bytes.data(), length));
            EXPECT_FALSE(graph) << name << " cut to " << length << " bytes";
        }
    }
}

} // namespace
