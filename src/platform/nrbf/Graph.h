#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/nrbf/Records.h"
#include "platform/nrbf/Value.h"

namespace platform::nrbf {

struct MemberInfo {
    std::string name;
    BinaryType type = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::Null; // Primitive and PrimitiveArray members
    std::string className;                         // SystemClass and Class members
    std::int32_t libraryId = 0;                    // Class members
};

// The metadata of a class record, shared by the ClassWithId records that reuse it.
struct ClassInfo {
    std::string name;
    std::int32_t libraryId = 0; // 0 for system classes
    std::vector<MemberInfo> members;
};

// Values of class members and array elements live in one pool of the graph; objects view theirs.
struct ClassObject {
    std::size_t classIndex = 0;     // into Graph::Classes()
    std::span<const Value> values; // one per member, in member order
};

struct ArrayObject {
    BinaryType elementType = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::Null; // element type of primitive arrays
    std::string elementClass;                      // element class of BinaryArray records, when named
    std::span<const Value> elements;
};

struct StringObject {
    std::string text; // UTF-8 as written
};

struct Object {
    std::int32_t id = 0;
    RecordType record = RecordType::ObjectNull;
    std::size_t offset = 0; // where its record starts
    std::variant<ClassObject, ArrayObject, StringObject> body;
};

// Object ids to positions. Writers hand ids out counting up from 1, negative for value types
// written inline, so ids land in two dense tables kept within a few times the object count, or
// below a bound the owner sets from what it reads; any other id, a hostile one included, goes to
// a map.
class ObjectIndex {
public:
    // Ids of a magnitude under denseIds are kept dense however few objects came before them.
    explicit ObjectIndex(std::size_t denseIds = 0) : denseIds_(denseIds) {}

    // False, and nothing added, when the id is there already.
    bool Add(std::int32_t id, std::size_t position);
    // Inline, as the table decoder resolves an id for most cells.
    std::optional<std::size_t> Find(std::int32_t id) const {
        const std::vector<std::size_t>& dense = id < 0 ? negative_ : positive_;
        const std::size_t slot = Magnitude(id);
        if (id != 0 && slot < dense.size() && dense[slot] != 0) {
            return dense[slot] - 1;
        }
        return FindSparse(id);
    }

private:
    static std::size_t Magnitude(std::int32_t id) {
        return static_cast<std::size_t>(id < 0 ? -static_cast<std::int64_t>(id) : id);
    }
    std::optional<std::size_t> FindSparse(std::int32_t id) const;

    // Position + 1 by the id's magnitude, for positive and for negative ids; 0 for none.
    std::vector<std::size_t> positive_;
    std::vector<std::size_t> negative_;
    std::unordered_map<std::int32_t, std::size_t> sparse_;
    std::size_t denseIds_ = 0;
    std::size_t count_ = 0;
};

// One record of the stream in stream order, for record-by-record inspection.
struct RecordEntry {
    RecordType type;
    std::size_t offset;
};

// A parsed stream: every object by id, the class metadata, the libraries, and the records as read.
// Nothing here is typed by the names the stream carries; they are only text to compare.
class Graph {
public:
    Graph() = default;
    // Objects view the value pool, which a move keeps in place and a copy would not.
    Graph(Graph&&) noexcept = default;
    Graph& operator=(Graph&&) noexcept = default;
    Graph(const Graph&) = delete;
    Graph& operator=(const Graph&) = delete;

    std::int32_t RootId() const { return rootId_; }
    const Object* Root() const { return Find(rootId_); }
    const Object* Find(std::int32_t id) const {
        const std::optional<std::size_t> position = index_.Find(id);
        return position ? &objects_[*position] : nullptr;
    }
    // The object a value points at; null for null values, primitives and unknown ids.
    const Object* Resolve(const Value& value) const { return value.IsReference() ? Find(value.ReferenceId()) : nullptr; }

    const std::vector<Object>& Objects() const { return objects_; }
    const std::vector<ClassInfo>& Classes() const { return classes_; }
    const ClassInfo& ClassOf(const ClassObject& object) const { return classes_[object.classIndex]; }
    const std::unordered_map<std::int32_t, std::string>& Libraries() const { return libraries_; }
    const std::vector<RecordEntry>& Records() const { return records_; }
    // Text of a Decimal primitive value.
    const std::string& DecimalText(const Value& value) const { return decimals_.at(value.bits); }

    // The value of a class object's member by exact name; null when there is none.
    const Value* Member(const ClassObject& object, std::string_view name) const;

private:
    friend class RecordParser;

    std::int32_t rootId_ = 0;
    std::vector<Object> objects_;
    std::vector<Value> values_;
    ObjectIndex index_;
    std::vector<ClassInfo> classes_;
    std::unordered_map<std::int32_t, std::string> libraries_;
    std::vector<RecordEntry> records_;
    std::vector<std::string> decimals_;
};

} // namespace platform::nrbf
