/*
 * Reads a binary record stream in one pass into a Graph. Parse takes the header, then top-level
 * records until MessageEnd; a record nested in a member or element is read by recursion through
 * ReadValueRecord, which hands back a reference to it. Member values and array elements go into
 * one pool, and while it can still grow each object is known only by its first position and count
 * in slots_. Reference ids are checked and the spans bound only after the last record. A failure
 * at any depth leaves by exception, which ParseGraph turns into a failed Result.
 */
#include "platform/nrbf/RecordParser.h"

#include <algorithm>
#include <utility>

#include "platform/nrbf/ByteReader.h"

namespace platform::nrbf {

class RecordParser {
public:
    // One scratch list for each depth from 0 to maxDepth, so depth_ can index them without a
    // check. The outer list keeps its size from here on, which keeps references to its items good
    // through recursion.
    RecordParser(std::span<const std::uint8_t> bytes, const Limits& limits)
        : in_(bytes), limits_(limits), scratch_(limits.maxDepth + 1) {
        Reserve(bytes.size());
    }

    Graph Parse();

private:
    // Room for what a stream of that size usually holds, so the lists seldom grow while read.
    void Reserve(std::size_t bytes);
    RecordType ReadRecordType();
    void ReadHeader();
    void ReadLibrary();
    // A record standing for a member value or an array element; nullRun is set for null runs in arrays.
    Value ReadValueRecord(std::size_t* nullRun);
    std::int32_t ReadObjectRecord(RecordType type, std::size_t start);
    std::int32_t ReadClass(RecordType type, std::size_t start);
    std::size_t FindClassInfo(std::int32_t metadataId, std::size_t start);
    std::size_t ReadClassInfo(RecordType type, std::int32_t id);
    std::int32_t ReadString(std::size_t start);
    std::int32_t ReadArray(RecordType type, std::size_t start);
    // Appends the elements to `elements`: the pool itself for primitives, which nest no records.
    void ReadElements(const ArrayObject& array, std::vector<Value>& elements, std::size_t length, bool primitives);
    void ReadMemberType(MemberInfo& member);
    BinaryType ReadBinaryType();
    PrimitiveType ReadPrimitiveType();
    Value ReadPrimitive(PrimitiveType type);
    // Adds an object, whose member values or elements are the `count` in the pool from `first`,
    // for the caller to give its body.
    Object& Register(std::int32_t id, RecordType type, std::size_t start, std::size_t first = 0, std::size_t count = 0);
    // Points every object at its values, once the pool has stopped growing.
    void BindValues();
    [[noreturn]] void Unexpected(RecordType type, std::size_t start, const char* where);

    ByteReader in_;
    Limits limits_;
    Graph graph_;
    std::size_t depth_ = 0;
    // Array elements announced so far over the whole stream, null runs included, held against
    // maxElements.
    std::size_t elements_ = 0;
    ObjectIndex metadata_; // class record id -> class index
    std::vector<std::pair<std::int32_t, std::size_t>> references_; // id, offset of the reference
    // One list per nesting depth that an array's elements are read into before they go to the pool,
    // since the records nested in them add their own values first.
    std::vector<std::vector<Value>> scratch_;
    // Runs parallel to graph_.objects_: Register adds to both, and BindValues pairs them by
    // position.
    std::vector<std::pair<std::size_t, std::size_t>> slots_; // by object: first value in the pool, count
};

namespace {

bool IsKnownRecord(std::uint8_t byte) {
    return byte <= 17 || byte == 21 || byte == 22;
}

// The two class kinds here list member names without types, so ReadClass could not tell how to
// read their values.
bool IsUnsupported(RecordType type) {
    return type == RecordType::SystemClassWithMembers || type == RecordType::ClassWithMembers ||
           type == RecordType::MethodCall || type == RecordType::MethodReturn;
}

// Widening to 64 bits first keeps the sign: the byte 0xFE as an int8_t is -2 and becomes
// 0xFFFFFFFFFFFFFFFE.
std::uint64_t SignExtend(std::int64_t value) {
    return static_cast<std::uint64_t>(value);
}

} // namespace

// Works once per parser, since the graph is moved out at the end.
Graph RecordParser::Parse() {
    ReadHeader();
    for (;;) {
        const std::size_t start = in_.Offset();
        const RecordType type = ReadRecordType();
        if (type == RecordType::MessageEnd) {
            break;
        }
        if (type == RecordType::BinaryLibrary) {
            ReadLibrary();
            continue;
        }
        ReadObjectRecord(type, start);
    }
    if (in_.Remaining() != 0) {
        in_.Fail(std::to_string(in_.Remaining()) + " trailing bytes after MessageEnd");
    }
    // Waits until all objects are in, because a reference may stand before its object, or inside
    // the very object it names. The stored offset lets the failure point at the reference itself.
    for (const auto& [id, offset] : references_) {
        if (graph_.Find(id) == nullptr) {
            in_.Fail("bad reference id " + std::to_string(id), offset);
        }
    }
    // Offset 1 is where the root id stands, right after the header's type byte.
    if (graph_.Root() == nullptr) {
        in_.Fail("root object " + std::to_string(graph_.rootId_) + " not found", 1);
    }
    // Must come after the last value is added: a growing pool may move its storage and would leave
    // earlier spans dangling. Moving the graph out afterwards keeps that storage in place.
    BindValues();
    return std::move(graph_);
}

void RecordParser::Reserve(std::size_t bytes) {
    // Every object takes more than 4 bytes, so a writer counting ids up from 1 stays under a
    // quarter of the bytes, inline values' ids included; the tables grow only as ids come.
    graph_.index_ = ObjectIndex(bytes / 4);
    metadata_ = ObjectIndex(bytes / 4);
    // Design tables take at least 10 bytes a record, 16 an object and 5 a value. Past a few MiB
    // the lists grow as they go, so a huge damaged stream reserves no more than a large table.
    constexpr std::size_t kMostPlanned = std::size_t{4} << 20;
    // A stream of 1,000,000 bytes reserves 100,000 records, 62,500 objects and 200,000 values;
    // from 4 MiB up the numbers stay the same.
    const std::size_t planned = std::min(bytes, kMostPlanned);
    graph_.records_.reserve(planned / 10);
    graph_.objects_.reserve(planned / 16);
    slots_.reserve(planned / 16);
    graph_.values_.reserve(planned / 5);
}

// Each record's type byte is read here, nested ones included, so records_ lists the accepted
// records by rising offset, a container before what it holds.
RecordType RecordParser::ReadRecordType() {
    const std::size_t start = in_.Offset();
    const std::uint8_t byte = in_.ReadByte();
    if (!IsKnownRecord(byte)) {
        in_.Fail("unknown record type " + std::to_string(byte), start);
    }
    const auto type = static_cast<RecordType>(byte);
    if (IsUnsupported(type)) {
        in_.Fail("unsupported record type " + ToString(type), start);
    }
    graph_.records_.push_back({type, start});
    return type;
}

// Does not return, which lets the switches that call it end a case without a break or a value.
void RecordParser::Unexpected(RecordType type, std::size_t start, const char* where) {
    in_.Fail("unexpected " + ToString(type) + " " + where, start);
}

void RecordParser::ReadHeader() {
    const std::size_t start = in_.Offset();
    if (ReadRecordType() != RecordType::SerializedStreamHeader) {
        in_.Fail("stream does not start with a SerializedStreamHeader", start);
    }
    graph_.rootId_ = in_.ReadInt32();
    in_.ReadInt32(); // header id: unused
    const std::int32_t major = in_.ReadInt32();
    const std::int32_t minor = in_.ReadInt32();
    if (major != 1 || minor != 0) {
        in_.Fail("unsupported format version " + std::to_string(major) + "." + std::to_string(minor), start);
    }
}

void RecordParser::ReadLibrary() {
    // The type byte is already taken, so this offset is that of the library id.
    const std::size_t start = in_.Offset();
    const std::int32_t id = in_.ReadInt32();
    std::string name = in_.ReadString();
    if (!graph_.libraries_.emplace(id, std::move(name)).second) {
        in_.Fail("duplicate library id " + std::to_string(id), start);
    }
}

// Gives exactly one Value, or one null standing for a whole run. nullRun is written only for run
// records, so the caller sets it to 0 first. Passing null for it says that a run is not allowed,
// as for class members, which each take one value.
Value RecordParser::ReadValueRecord(std::size_t* nullRun) {
    for (;;) {
        const std::size_t start = in_.Offset();
        const RecordType type = ReadRecordType();
        switch (type) {
            // A library may stand just before the record that needs it. It is no value itself, so
            // the loop goes on to the next record.
            case RecordType::BinaryLibrary: ReadLibrary(); continue;
            case RecordType::MemberPrimitiveTyped: return ReadPrimitive(ReadPrimitiveType());
            case RecordType::MemberReference: {
                const std::int32_t id = in_.ReadInt32();
                // Only these ids need the later check; an object read inline is registered by the
                // time its reference is made.
                references_.emplace_back(id, start);
                return Value::MakeReference(id);
            }
            case RecordType::ObjectNull: return Value::MakeNull();
            case RecordType::ObjectNullMultiple256:
            case RecordType::ObjectNullMultiple: {
                if (nullRun == nullptr) {
                    Unexpected(type, start, "outside an array");
                }
                *nullRun = type == RecordType::ObjectNullMultiple256 ? in_.ReadByte() : in_.ReadCount("null run", 0);
                // ReadElements takes 0 to mean "not a run", so an empty run has to be refused
                // here.
                if (*nullRun == 0) {
                    in_.Fail("empty null run", start);
                }
                return Value::MakeNull();
            }
            case RecordType::SerializedStreamHeader:
            case RecordType::MessageEnd: Unexpected(type, start, "inside an object");
            default:
                // Checked before recursing, which bounds the call stack and the index into
                // scratch_. With maxDepth 32 a record may sit 32 levels below a top-level one; the
                // 33rd level fails.
                if (++depth_ > limits_.maxDepth) {
                    in_.Fail("nesting deeper than " + std::to_string(limits_.maxDepth), start);
                }
                const std::int32_t id = ReadObjectRecord(type, start);
                --depth_;
                return Value::MakeReference(id);
        }
    }
}

// The type byte is already consumed and start is its offset. Serves top-level and nested records
// alike; a type that is only a value, such as a MemberReference at top level, ends in the default.
std::int32_t RecordParser::ReadObjectRecord(RecordType type, std::size_t start) {
    switch (type) {
        case RecordType::ClassWithId:
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithMembersAndTypes: return ReadClass(type, start);
        case RecordType::BinaryObjectString: return ReadString(start);
        case RecordType::BinaryArray:
        case RecordType::ArraySinglePrimitive:
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString: return ReadArray(type, start);
        default: Unexpected(type, start, "where an object should stand");
    }
}

// The class is known before its values are read, so an object nested in the first of its class can
// already reuse the metadata by id. The object itself is registered only after its members, so
// nested objects come earlier in objects_: if object 1 holds string 2, the order is 2, 1.
std::int32_t RecordParser::ReadClass(RecordType type, std::size_t start) {
    const std::int32_t id = in_.ReadInt32();
    ClassObject object;
    object.classIndex =
        type == RecordType::ClassWithId ? FindClassInfo(in_.ReadInt32(), start) : ReadClassInfo(type, id);
    // The values hold their place in the pool; records nested in them add their own after.
    const std::size_t count = graph_.classes_[object.classIndex].members.size();
    const std::size_t first = graph_.values_.size();
    // With 10 values in the pool and 3 members, this object owns positions 10 to 12, and whatever
    // is nested in it starts at 13. Its values so stay next to each other, as one span needs.
    graph_.values_.resize(first + count);
    for (std::size_t i = 0; i < count; ++i) {
        // Nested records may add classes, so the metadata is looked up afresh for every member.
        const MemberInfo& member = graph_.classes_[object.classIndex].members[i];
        const Value value =
            member.type == BinaryType::Primitive ? ReadPrimitive(member.primitive) : ReadValueRecord(nullptr);
        // Stored by position, as nested records may have moved the pool since the slots were made.
        graph_.values_[first + i] = value;
    }
    Register(id, type, start, first, count).body = object;
    return id;
}

// Finds only ids whose records carried metadata and came earlier in the stream; the id of another
// ClassWithId is not among them.
std::size_t RecordParser::FindClassInfo(std::int32_t metadataId, std::size_t start) {
    const std::optional<std::size_t> found = metadata_.Find(metadataId);
    if (!found) {
        in_.Fail("bad metadata id " + std::to_string(metadataId), start);
    }
    return *found;
}

// The format writes all names, then all type bytes, then the extra type data, and last the library
// id. The separate loops follow that order and cannot be merged.
std::size_t RecordParser::ReadClassInfo(RecordType type, std::int32_t id) {
    const std::size_t start = in_.Offset();
    ClassInfo info;
    info.name = in_.ReadString();
    // Each member takes at least a name length and a type byte.
    info.members.resize(in_.ReadCount("member", 2));
    for (MemberInfo& member : info.members) {
        member.name = in_.ReadString();
    }
    for (MemberInfo& member : info.members) {
        member.type = ReadBinaryType();
    }
    for (MemberInfo& member : info.members) {
        ReadMemberType(member);
    }
    if (type == RecordType::ClassWithMembersAndTypes) {
        const std::size_t libraryAt = in_.Offset();
        info.libraryId = in_.ReadInt32();
        // The library has to come before the class that names it; unlike object references, this
        // is not put off to the end.
        if (graph_.libraries_.count(info.libraryId) == 0) {
            in_.Fail("unknown library id " + std::to_string(info.libraryId), libraryAt);
        }
    }
    const std::size_t index = graph_.classes_.size();
    // metadata_ is apart from the object index, so the same id is added there too once the members
    // are read. A repeated class id already fails here, before any of its values.
    if (!metadata_.Add(id, index)) {
        in_.Fail("duplicate object id " + std::to_string(id), start);
    }
    graph_.classes_.push_back(std::move(info));
    return index;
}

// Reads what the type byte alone leaves open; types without extra data take no bytes and keep the
// defaults. Array element types are written the same way, so ReadArray uses it too.
void RecordParser::ReadMemberType(MemberInfo& member) {
    switch (member.type) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray: member.primitive = ReadPrimitiveType(); break;
        case BinaryType::SystemClass: member.className = in_.ReadString(); break;
        case BinaryType::Class:
            member.className = in_.ReadString();
            member.libraryId = in_.ReadInt32();
            break;
        default: break;
    }
}

std::int32_t RecordParser::ReadString(std::size_t start) {
    const std::int32_t id = in_.ReadInt32();
    std::string text = in_.ReadString();
    // Leaves the slot at 0, 0: a string owns no pool values.
    Register(id, RecordType::BinaryObjectString, start).body = StringObject{std::move(text)};
    return id;
}

// The three kinds of array record differ in their headers: BinaryArray spells out shape, rank and
// element type, ArraySinglePrimitive gives a length and then a primitive type, and the others only
// a length. After that, all go through the same reading of elements.
std::int32_t RecordParser::ReadArray(RecordType type, std::size_t start) {
    const std::int32_t id = in_.ReadInt32();
    ArrayObject array;
    std::size_t length = 0;
    if (type == RecordType::BinaryArray) {
        const std::uint8_t shape = in_.ReadByte();
        const std::int32_t rank = in_.ReadInt32();
        // With rank 1 and one of these shapes exactly one length follows and there are no lower
        // bounds to read.
        if ((shape != static_cast<std::uint8_t>(BinaryArrayType::Single) &&
             shape != static_cast<std::uint8_t>(BinaryArrayType::Jagged)) ||
            rank != 1) {
            in_.Fail("unsupported array shape " + std::to_string(shape) + " of rank " + std::to_string(rank), start);
        }
        length = in_.ReadCount("array", 0);
        // A nameless member serves to hold the element type, so that ReadMemberType can fill it.
        MemberInfo element;
        element.type = ReadBinaryType();
        ReadMemberType(element);
        array.elementType = element.type;
        array.primitive = element.primitive;
        array.elementClass = std::move(element.className);
    } else if (type == RecordType::ArraySinglePrimitive) {
        const std::size_t lengthAt = in_.Offset();
        const std::int32_t signedLength = in_.ReadInt32();
        array.elementType = BinaryType::Primitive;
        array.primitive = ReadPrimitiveType();
        // Types without a fixed size give 0, which would divide by zero below, so they count as at
        // least 1 byte an element.
        const std::size_t minSize = std::max<std::size_t>(FixedSize(array.primitive), 1);
        // Can be checked only now, as the type that sets the element size follows the length. With
        // 799 bytes left, 100 Doubles are refused, since 799 / 8 is 99. The sign is tested first,
        // before the cast would turn a negative length into a huge one.
        if (signedLength < 0 || static_cast<std::size_t>(signedLength) > in_.Remaining() / minSize) {
            in_.Fail("count over cap: array count " + std::to_string(signedLength) + " does not fit in the " +
                         std::to_string(in_.Remaining()) + " bytes left",
                     lengthAt);
        }
        length = static_cast<std::size_t>(signedLength);
    } else {
        array.elementType = type == RecordType::ArraySingleString ? BinaryType::String : BinaryType::Object;
        // No minimum size per element here: a null run of a few bytes can fill many elements.
        // maxElements holds such lengths down instead.
        length = in_.ReadCount("array", 0);
    }
    const bool primitives = array.elementType == BinaryType::Primitive;
    std::vector<Value>& pool = graph_.values_;
    // An array nested in this one is read at a greater depth_ and so uses another list. Arrays at
    // the same depth follow one another and reuse this one, so it is cleared first.
    std::vector<Value>& elements = primitives ? pool : scratch_[depth_];
    if (!primitives) {
        elements.clear();
    }
    ReadElements(array, elements, length, primitives);
    if (!primitives) {
        // By now the nested records have added their own values, so these elements land in one
        // unbroken block after them.
        pool.insert(pool.end(), elements.begin(), elements.end());
    }
    // On both paths the array's elements are the last `length` values of the pool, which gives
    // their first position.
    Register(id, type, start, pool.size() - length, length).body = std::move(array);
    return id;
}

void RecordParser::ReadElements(const ArrayObject& array, std::vector<Value>& elements, std::size_t length,
                                bool primitives) {
    // Counted and checked before anything is reserved, so a length over the cap costs no memory.
    elements_ += length;
    if (elements_ > limits_.maxElements) {
        in_.Fail("count over cap: more than " + std::to_string(limits_.maxElements) + " array elements");
    }
    // For primitives the list is the pool, which already holds other objects' values, so the end
    // is counted from its present size.
    const std::size_t end = elements.size() + length;
    // No more than the bytes left could fill, and by doubling, as the pool takes many arrays.
    const std::size_t room = elements.size() + std::min(length, in_.Remaining());
    if (room > elements.capacity()) {
        // A full pool of 1,000 values that meets an array of 10 grows to 2,000, not 1,010, which
        // spares the next arrays a move of the whole pool.
        elements.reserve(std::max(room, 2 * elements.capacity()));
    }
    while (elements.size() < end) {
        // Primitive elements are packed one after another with no record type byte before each.
        if (primitives) {
            elements.push_back(ReadPrimitive(array.primitive));
            continue;
        }
        const std::size_t start = in_.Offset();
        std::size_t nullRun = 0;
        Value value = ReadValueRecord(&nullRun);
        // Also the way for a single ObjectNull, which leaves nullRun at 0 and counts as one
        // element.
        if (nullRun == 0) {
            elements.push_back(value);
        } else if (nullRun > end - elements.size()) {
            in_.Fail("null run of " + std::to_string(nullRun) + " overruns an array of " + std::to_string(length),
                     start);
        } else {
            // Adds the whole run as default-made Values; the one null that ReadValueRecord
            // returned is not added as well.
            elements.resize(elements.size() + nullRun);
        }
    }
}

BinaryType RecordParser::ReadBinaryType() {
    const std::size_t start = in_.Offset();
    const std::uint8_t byte = in_.ReadByte();
    if (byte > static_cast<std::uint8_t>(BinaryType::PrimitiveArray)) {
        in_.Fail("bad binary type " + std::to_string(byte), start);
    }
    return static_cast<BinaryType>(byte);
}

// The format leaves 4 unused and numbers Null and String after UInt64, so neither gets through as
// the type of a value.
PrimitiveType RecordParser::ReadPrimitiveType() {
    const std::size_t start = in_.Offset();
    const std::uint8_t byte = in_.ReadByte();
    if (byte < 1 || byte == 4 || byte > static_cast<std::uint8_t>(PrimitiveType::UInt64)) {
        in_.Fail("bad primitive type " + std::to_string(byte), start);
    }
    return static_cast<PrimitiveType>(byte);
}

// Packs each type into 64 bits. Signed integers are sign-extended, so they read back right as
// 64-bit numbers; Single and Double keep their raw bit patterns, and a Boolean is brought to 0 or
// 1.
Value RecordParser::ReadPrimitive(PrimitiveType type) {
    std::uint64_t bits = 0;
    switch (type) {
        case PrimitiveType::Boolean: bits = in_.ReadByte() != 0 ? 1 : 0; break;
        case PrimitiveType::Byte: bits = in_.ReadByte(); break;
        case PrimitiveType::SByte: bits = SignExtend(static_cast<std::int8_t>(in_.ReadByte())); break;
        case PrimitiveType::Int16: bits = SignExtend(static_cast<std::int16_t>(in_.ReadUInt16())); break;
        case PrimitiveType::UInt16: bits = in_.ReadUInt16(); break;
        case PrimitiveType::Int32: bits = SignExtend(in_.ReadInt32()); break;
        case PrimitiveType::UInt32:
        case PrimitiveType::Single: bits = in_.ReadUInt32(); break;
        case PrimitiveType::Int64:
        case PrimitiveType::UInt64:
        case PrimitiveType::Double:
        case PrimitiveType::TimeSpan:
        case PrimitiveType::DateTime: bits = in_.ReadUInt64(); break;
        case PrimitiveType::Char: bits = in_.ReadChar(); break;
        case PrimitiveType::Decimal:
            // A decimal is written as text and does not fit the bits, so they hold its index in
            // decimals_, taken before the push: the first decimal gets 0.
            bits = graph_.decimals_.size();
            graph_.decimals_.push_back(in_.ReadString());
            break;
        default: in_.Fail("bad primitive type " + ToString(type));
    }
    return Value::MakePrimitive(type, bits);
}

// The reference returned lasts only until the next object is added, as objects_ may move then;
// callers set the body in the same statement.
Object& RecordParser::Register(std::int32_t id, RecordType type, std::size_t start, std::size_t first,
                               std::size_t count) {
    if (graph_.objects_.size() >= limits_.maxObjects) {
        in_.Fail("count over cap: more than " + std::to_string(limits_.maxObjects) + " objects", start);
    }
    // Classes, strings and arrays share this one index, so an id may be used once in the whole
    // stream whatever its kind. The position given is the one emplace_back fills below.
    if (!graph_.index_.Add(id, graph_.objects_.size())) {
        in_.Fail("duplicate object id " + std::to_string(id), start);
    }
    slots_.emplace_back(first, count);
    Object& object = graph_.objects_.emplace_back();
    object.id = id;
    object.record = type;
    object.offset = start;
    return object;
}

// A slot of first 10 and count 3 becomes a span over positions 10 to 12. Strings match neither
// branch and are left as they are.
void RecordParser::BindValues() {
    const std::span<const Value> pool(graph_.values_);
    for (std::size_t i = 0; i < graph_.objects_.size(); ++i) {
        const std::span<const Value> values = pool.subspan(slots_[i].first, slots_[i].second);
        if (auto* object = std::get_if<ClassObject>(&graph_.objects_[i].body)) {
            object->values = values;
        } else if (auto* array = std::get_if<ArrayObject>(&graph_.objects_[i].body)) {
            array->elements = values;
        }
    }
}

// The parser and its lists live only for this call, and on failure the half-built graph goes with
// them. Running out of memory is reported like a malformed stream, so the caller has one kind of
// failure to handle.
Result<Graph> ParseGraph(std::span<const std::uint8_t> bytes, const Limits& limits) {
    try {
        return RecordParser(bytes, limits).Parse();
    } catch (const ParseFailure& failure) {
        return Fail(failure.what());
    } catch (const std::bad_alloc&) {
        return Fail("out of memory while reading the stream");
    }
}

} // namespace platform::nrbf
