#include "platform/nrbf/TableReader.h"

#include <unordered_map>

#include "platform/nrbf/BigIntegerShape.h"
#include "platform/nrbf/ByteReader.h"
#include "platform/nrbf/Conventions.h"

namespace platform::nrbf {

namespace {

using namespace conventions;

// "Ns.Outer+Name`1[[Arg, Lib]]" -> "Name`1".
std::string_view LastSegment(std::string_view typeName) {
    typeName = typeName.substr(0, typeName.find('['));
    const std::size_t cut = typeName.find_last_of(".+");
    return cut == std::string_view::npos ? typeName : typeName.substr(cut + 1);
}

// The last segment of the first generic argument, or empty when there is none.
std::string_view GenericArgument(std::string_view typeName) {
    const std::size_t open = typeName.find("[[");
    if (open == std::string_view::npos) {
        return {};
    }
    std::string_view argument = typeName.substr(open + 2);
    return LastSegment(argument.substr(0, argument.find_first_of(",]")));
}

// "<Name>k__BackingField" and "Base+Name" as written for properties and inherited fields.
std::string_view MemberName(std::string_view name) {
    constexpr std::string_view kBacking = ">k__BackingField";
    if (name.size() > kBacking.size() + 1 && name.front() == '<' && name.ends_with(kBacking)) {
        name = name.substr(1, name.size() - kBacking.size() - 1);
    }
    const std::size_t plus = name.rfind('+');
    return plus == std::string_view::npos ? name : name.substr(plus + 1);
}

[[noreturn]] void Refuse(const std::string& message) {
    throw ParseFailure(message);
}

// Where the members that lists, enumerations and big integers are read from sit in a class.
struct KnownMembers {
    std::optional<std::size_t> listItems;
    std::optional<std::size_t> listSize;
    std::optional<std::size_t> enumValue;
    std::optional<std::size_t> bigSign;
    std::optional<std::size_t> bigBits;
};
using KnownMember = std::optional<std::size_t> KnownMembers::*;

class Decoder {
public:
    Decoder(const Graph& graph, const TableSchema& schema)
        : graph_(graph), schema_(schema), key_(schema.KeyIndex()), known_(graph.Classes().size()) {}

    // The number of rows handed to the sink.
    std::size_t Decode(const RowSink& sink);

private:
    const ArrayObject& RowArray();
    const std::vector<std::optional<std::size_t>>& MemberMap(std::size_t classIndex);
    // The value of a member found by its exact name, once per class; null when there is none.
    const Value* Member(const ClassObject& object, KnownMember member);
    void Expect(const ColumnType& type, PrimitiveType primitive, const Value& value) const {
        if (!value.Is(primitive)) Mismatch(type, primitive, value);
    }
    [[noreturn]] void Mismatch(const ColumnType& type, PrimitiveType primitive, const Value& value) const;
    void DecodeRow(std::size_t row, const ClassObject& object, Cells& cells);
    Cell DecodeCell(const ColumnType& type, const Value& value);
    Cell DecodeScalar(const ColumnType& type, const Value& value);
    Cell DecodeList(const ColumnType& type, const Value& value);
    std::int32_t DecodeEnum(const Value& value);
    BigInteger DecodeBigInteger(const Value& value);
    const ClassObject* ClassAt(const Value& value) const;
    const ArrayObject* ArrayAt(const Value& value) const;
    std::string Describe(const Value& value) const;

    const Graph& graph_;
    const TableSchema& schema_;
    const std::optional<std::size_t> key_;
    std::unordered_map<std::size_t, std::vector<std::optional<std::size_t>>> memberMaps_;
    // The map of the last row's class, which is every row's in the tables as written.
    const std::vector<std::optional<std::size_t>>* lastMap_ = nullptr;
    std::size_t lastMapClass_ = 0;
    std::vector<std::optional<KnownMembers>> known_; // by class index
    std::vector<std::uint32_t> words_;               // a big integer's magnitude as read
};

std::size_t Decoder::Decode(const RowSink& sink) {
    const ArrayObject& array = RowArray();
    sink.begin(array.elements.size());
    Cells cells;
    std::optional<std::size_t> rowClass; // the class found to be the table's, checked once
    for (std::size_t row = 0; row < array.elements.size(); ++row) {
        const ClassObject* object = ClassAt(array.elements[row]);
        if (object == nullptr) {
            Refuse("row " + std::to_string(row) + " is " + Describe(array.elements[row]));
        }
        const std::string& name = graph_.ClassOf(*object).name;
        if (rowClass != object->classIndex && LastSegment(name) != schema_.className) {
            Refuse("row " + std::to_string(row) + " is a '" + name + "', expected " + schema_.className);
        }
        rowClass = object->classIndex;
        DecodeRow(row, *object, cells);
        sink.row(cells);
    }
    return array.elements.size();
}

const ArrayObject& Decoder::RowArray() {
    const Object* root = graph_.Root();
    const auto* meta = std::get_if<ClassObject>(&root->body);
    const std::string rootName = meta != nullptr ? graph_.ClassOf(*meta).name : "non-class object";
    if (meta == nullptr || LastSegment(rootName) != kMetaClass ||
        (!GenericArgument(rootName).empty() && GenericArgument(rootName) != schema_.className)) {
        Refuse("wrong root class '" + rootName + "', expected " + std::string(kMetaClass) + " of " + schema_.className);
    }
    const ClassInfo& info = graph_.ClassOf(*meta);
    for (std::size_t i = 0; i < info.members.size(); ++i) {
        if (MemberName(info.members[i].name) == kMetaMember) {
            if (const ArrayObject* rows = ArrayAt(meta->values[i])) {
                return *rows;
            }
            Refuse("member 'meta' of the root is " + Describe(meta->values[i]) + ", expected an array");
        }
    }
    Refuse("root class '" + rootName + "' has no member 'meta'");
}

const std::vector<std::optional<std::size_t>>& Decoder::MemberMap(std::size_t classIndex) {
    if (lastMap_ != nullptr && lastMapClass_ == classIndex) {
        return *lastMap_;
    }
    lastMapClass_ = classIndex;
    auto cached = memberMaps_.find(classIndex);
    if (cached != memberMaps_.end()) {
        lastMap_ = &cached->second;
        return cached->second;
    }
    const ClassInfo& info = graph_.Classes()[classIndex];
    std::vector<std::optional<std::size_t>> map(schema_.columns.size());
    for (std::size_t member = 0; member < info.members.size(); ++member) {
        const std::string_view name = MemberName(info.members[member].name);
        for (std::size_t column = 0; column < schema_.columns.size(); ++column) {
            if (schema_.columns[column].name != name) {
                continue;
            }
            if (map[column]) {
                Refuse("row class '" + info.name + "' has member '" + std::string(name) + "' twice");
            }
            map[column] = member;
        }
    }
    for (std::size_t column = 0; column < schema_.columns.size(); ++column) {
        if (!map[column] && schema_.columns[column].source == ColumnSource::Source) {
            Refuse("row class '" + info.name + "' has no member '" + schema_.columns[column].name + "'");
        }
    }
    lastMap_ = &memberMaps_.emplace(classIndex, std::move(map)).first->second;
    return *lastMap_;
}

const Value* Decoder::Member(const ClassObject& object, KnownMember member) {
    std::optional<KnownMembers>& known = known_[object.classIndex];
    if (!known) {
        known.emplace();
        const std::pair<std::string_view, KnownMember> names[] = {{kListItems, &KnownMembers::listItems},
                                                                  {kListSize, &KnownMembers::listSize},
                                                                  {kEnumValue, &KnownMembers::enumValue},
                                                                  {kBigSign, &KnownMembers::bigSign},
                                                                  {kBigBits, &KnownMembers::bigBits}};
        const std::vector<MemberInfo>& members = graph_.ClassOf(object).members;
        for (std::size_t i = members.size(); i-- > 0;) {
            for (const auto& [name, slot] : names) {
                if (members[i].name == name) (*known).*slot = i; // the first of a name wins
            }
        }
    }
    const std::optional<std::size_t>& at = (*known).*member;
    return at ? &object.values[*at] : nullptr;
}

void Decoder::Mismatch(const ColumnType& type, PrimitiveType primitive, const Value& value) const {
    Refuse("expected " + platform::nrbf::Describe(type) + " (" + ToString(primitive) + "), found " + Describe(value));
}

void Decoder::DecodeRow(std::size_t row, const ClassObject& object, Cells& cells) {
    const auto& map = MemberMap(object.classIndex);
    cells.clear();
    cells.reserve(schema_.columns.size());
    for (std::size_t column = 0; column < schema_.columns.size(); ++column) {
        const ColumnDecl& decl = schema_.columns[column];
        if (!map[column]) {
            cells.push_back(DefaultCell(decl.type));
            continue;
        }
        const Value& value = object.values[*map[column]];
        if (key_ == column && value.IsNull()) {
            Refuse("row " + std::to_string(row) + " has a null Id");
        }
        try {
            cells.push_back(DecodeCell(decl.type, value));
        } catch (const ParseFailure& failure) {
            Refuse("row " + std::to_string(row) + ", column '" + decl.name + "': " + failure.what());
        }
    }
}

Cell Decoder::DecodeCell(const ColumnType& type, const Value& value) {
    return type.list ? DecodeList(type, value) : DecodeScalar(type, value);
}

Cell Decoder::DecodeScalar(const ColumnType& type, const Value& value) {
    auto expect = [&](PrimitiveType primitive) { Expect(type, primitive, value); };
    switch (type.kind) {
        case ColumnKind::Int32: expect(PrimitiveType::Int32); return value.Int32();
        case ColumnKind::Int64: expect(PrimitiveType::Int64); return value.Int64();
        case ColumnKind::Float: expect(PrimitiveType::Single); return value.Single();
        case ColumnKind::Bool: expect(PrimitiveType::Boolean); return value.Boolean();
        case ColumnKind::Date: {
            expect(PrimitiveType::DateTime);
            const auto ticks = static_cast<std::int64_t>(value.bits & ((std::uint64_t{1} << 62) - 1));
            if (ticks > DateTime::kMaxTicks) {
                Refuse("date ticks " + std::to_string(ticks) + " beyond the year 9999");
            }
            // Local times are kept as unspecified: the tables have no use for a time zone.
            const bool utc = (value.bits >> 62) == 1;
            return DateTime(ticks, utc ? DateTimeKind::Utc : DateTimeKind::Unspecified);
        }
        case ColumnKind::Text: {
            if (value.IsNull()) {
                return std::string();
            }
            const Object* object = graph_.Resolve(value);
            if (const auto* text = object != nullptr ? std::get_if<StringObject>(&object->body) : nullptr) {
                return text->text;
            }
            Refuse("expected text, found " + Describe(value));
        }
        case ColumnKind::Enum: return DecodeEnum(value);
        case ColumnKind::BigInteger: return DecodeBigInteger(value);
    }
    Refuse("unknown column kind");
}

Cell Decoder::DecodeList(const ColumnType& type, const Value& value) {
    Cell list = DefaultCell(type);
    if (value.IsNull()) {
        return list;
    }
    const ArrayObject* items = ArrayAt(value);
    std::size_t size = items != nullptr ? items->elements.size() : 0;
    if (items == nullptr) {
        const ClassObject* generic = ClassAt(value);
        const Value* itemsValue = generic != nullptr ? Member(*generic, &KnownMembers::listItems) : nullptr;
        const Value* sizeValue = generic != nullptr ? Member(*generic, &KnownMembers::listSize) : nullptr;
        if (itemsValue == nullptr || sizeValue == nullptr || !sizeValue->Is(PrimitiveType::Int32)) {
            Refuse("expected " + platform::nrbf::Describe(type) + ", found " + Describe(value));
        }
        items = ArrayAt(*itemsValue);
        const std::int32_t listSize = sizeValue->Int32();
        if (listSize < 0 || static_cast<std::size_t>(listSize) > (items != nullptr ? items->elements.size() : 0)) {
            Refuse("list size " + std::to_string(listSize) + " beyond its items");
        }
        size = static_cast<std::size_t>(listSize);
    }
    const ColumnType element{type.kind, false, type.enumeration};
    std::visit(
        [&](auto& target) {
            using Target = std::decay_t<decltype(target)>;
            if constexpr (requires { typename Target::allocator_type; } && !std::is_same_v<Target, std::string>) {
                target.reserve(size);
                for (std::size_t i = 0; i < size; ++i) {
                    Cell item = DecodeScalar(element, items->elements[i]);
                    target.push_back(std::get<typename Target::value_type>(std::move(item)));
                }
            }
        },
        list);
    return list;
}

std::int32_t Decoder::DecodeEnum(const Value& value) {
    if (value.Is(PrimitiveType::Int32)) {
        return value.Int32();
    }
    if (const ClassObject* object = ClassAt(value)) {
        const Value* inner = Member(*object, &KnownMembers::enumValue);
        if (inner != nullptr && inner->Is(PrimitiveType::Int32)) {
            return inner->Int32();
        }
    }
    Refuse("expected an enumeration value, found " + Describe(value));
}

BigInteger Decoder::DecodeBigInteger(const Value& value) {
    const Object* object = graph_.Resolve(value);
    if (const auto* text = object != nullptr ? std::get_if<StringObject>(&object->body) : nullptr) {
        if (auto parsed = BigInteger::TryParse(text->text)) {
            return *parsed;
        }
        Refuse("'" + text->text + "' is not a big integer");
    }
    if (const ClassObject* big = ClassAt(value)) {
        const Value* sign = Member(*big, &KnownMembers::bigSign);
        const Value* bits = Member(*big, &KnownMembers::bigBits);
        if (sign != nullptr && sign->Is(PrimitiveType::Int32) && bits != nullptr) {
            std::optional<std::span<const std::uint32_t>> magnitude;
            const ArrayObject* array = ArrayAt(*bits);
            if (array != nullptr && array->primitive == PrimitiveType::UInt32) {
                words_.clear();
                for (const Value& word : array->elements) {
                    words_.push_back(word.UInt32());
                }
                magnitude = words_;
            }
            if (bits->IsNull() || magnitude) {
                if (auto result = BigIntegerShape::ToBigInteger(sign->Int32(), magnitude)) {
                    return *std::move(result);
                }
            }
        }
        Refuse("'" + graph_.ClassOf(*big).name + "' is not a big integer of _sign and _bits");
    }
    Refuse("expected a big integer, found " + Describe(value));
}

const ArrayObject* Decoder::ArrayAt(const Value& value) const {
    const Object* object = graph_.Resolve(value);
    return object != nullptr ? std::get_if<ArrayObject>(&object->body) : nullptr;
}

const ClassObject* Decoder::ClassAt(const Value& value) const {
    const Object* object = graph_.Resolve(value);
    return object != nullptr ? std::get_if<ClassObject>(&object->body) : nullptr;
}

std::string Decoder::Describe(const Value& value) const {
    if (value.IsNull()) {
        return "null";
    }
    if (value.kind == Value::Kind::Primitive) {
        const std::string name = ToString(value.type);
        return (std::string_view("AEIOU").find(name.front()) != std::string_view::npos ? "an " : "a ") + name;
    }
    const Object* object = graph_.Resolve(value);
    if (const auto* type = std::get_if<ClassObject>(&object->body)) {
        return "a '" + graph_.ClassOf(*type).name + "'";
    }
    return std::holds_alternative<StringObject>(object->body) ? "a string" : "an array";
}

} // namespace

Result<std::size_t> ReadTableRows(std::span<const std::uint8_t> bytes, const TableSchema& schema, const RowSink& sink,
                                  const Limits& limits) {
    Result<Graph> graph = ParseGraph(bytes, limits);
    if (!graph) {
        return Unexpected<Error>{graph.error()};
    }
    try {
        return Decoder(*graph, schema).Decode(sink);
    } catch (const ParseFailure& failure) {
        return Fail(failure.what());
    }
}

Result<std::vector<Cells>> ReadTable(std::span<const std::uint8_t> bytes, const TableSchema& schema,
                                     const Limits& limits) {
    std::vector<Cells> rows;
    const RowSink keep{[&](std::size_t count) { rows.reserve(count); },
                       [&](Cells& cells) { rows.push_back(std::move(cells)); }};
    Result<std::size_t> read = ReadTableRows(bytes, schema, keep, limits);
    if (!read) {
        return Unexpected<Error>{read.error()};
    }
    return rows;
}

} // namespace platform::nrbf
