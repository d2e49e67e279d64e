#include "platform/nrbf/TableWriter.h"

#include <bit>
#include <deque>
#include <map>
#include <stdexcept>
#include <string>

#include "platform/nrbf/BigIntegerShape.h"
#include "platform/nrbf/ByteWriter.h"
#include "platform/nrbf/Conventions.h"

namespace platform::nrbf {

namespace {

using namespace conventions;

constexpr std::int32_t kRootId = 1;
constexpr std::int32_t kLibraryId = 2;

std::string Qualified(std::string_view name) {
    return std::string(kNamespace) + "." + std::string(name);
}

PrimitiveType PrimitiveOf(ColumnKind kind) {
    switch (kind) {
        case ColumnKind::Int32: return PrimitiveType::Int32;
        case ColumnKind::Int64: return PrimitiveType::Int64;
        case ColumnKind::Float: return PrimitiveType::Single;
        case ColumnKind::Bool: return PrimitiveType::Boolean;
        case ColumnKind::Date: return PrimitiveType::DateTime;
        default: return PrimitiveType::Null;
    }
}

bool IsPrimitive(ColumnKind kind) {
    return PrimitiveOf(kind) != PrimitiveType::Null;
}

std::size_t ListSize(const Cell& cell) {
    return std::visit(
        [](const auto& value) -> std::size_t {
            if constexpr (requires { typename std::decay_t<decltype(value)>::allocator_type; }) {
                return value.size();
            } else {
                return 0;
            }
        },
        cell);
}

std::uint64_t DateBits(const DateTime& date) {
    const std::uint64_t kind = date.kind() == DateTimeKind::Utc ? 1 : 0;
    return static_cast<std::uint64_t>(date.ticks()) | (kind << 62);
}

// Objects go out breadth first: a member that refers to an object queues it, as .NET's formatter does.
class Writer {
public:
    Writer(const TableSchema& schema, const std::vector<Cells>& rows) : schema_(schema), rows_(rows) {}

    std::vector<std::uint8_t> Write();

private:
    enum class Job { Rows, Row, List, ListItems, Bits };
    struct Pending {
        Job job;
        std::int32_t id;
        std::size_t row = 0;
        std::size_t column = 0;
        std::vector<std::uint32_t> words;
    };

    void CheckRows() const;
    bool UsesBigIntegers() const;
    void WriteRows(std::int32_t id);
    void WriteRow(std::int32_t id, std::size_t row);
    void WriteList(std::int32_t id, std::size_t row, std::size_t column);
    void WriteListItems(std::int32_t id, std::size_t row, std::size_t column);
    void WriteBits(std::int32_t id, const std::vector<std::uint32_t>& words);

    void WriteMemberType(const ColumnType& type);
    void WriteMemberTypeInfo(const ColumnType& type);
    void WriteMember(const ColumnType& type, const Cell& cell, std::size_t row, std::size_t column);
    void WritePrimitive(ColumnKind kind, const Cell& cell);
    void WriteString(const std::string& text);
    void WriteEnum(const EnumDescriptor& enumeration, std::int32_t value);
    void WriteBigInteger(const BigInteger& value);
    // Writes a ClassWithId when the class has been written before and says so; otherwise the
    // caller writes the class's first record, starting with WriteClassInfo.
    bool ReuseClass(const std::string& className, std::int32_t id);
    void WriteClassInfo(RecordType record, std::int32_t id, std::string_view className,
                        const std::vector<std::string_view>& members);
    void WriteArrayHeader(RecordType record, std::int32_t id, std::size_t size);
    // A one-dimensional BinaryArray of a class's values.
    void WriteClassArrayHeader(std::int32_t id, std::size_t size, std::string_view className, std::int32_t libraryId);
    std::int32_t Queue(Job job, std::size_t row = 0, std::size_t column = 0, std::vector<std::uint32_t> words = {});
    std::string ListClassName(const ColumnType& type) const;
    std::string ElementTypeName(const ColumnType& type) const;
    template <class T>
    void WriteItems(const std::vector<T>& items, ColumnKind kind) {
        for (const T item : items) {
            WritePrimitive(kind, Cell{item});
        }
    }

    const TableSchema& schema_;
    const std::vector<Cells>& rows_;
    ByteWriter out_;
    std::deque<Pending> queue_;
    std::map<std::string, std::int32_t> classIds_; // class name -> id of its first record
    std::int32_t nextId_ = kLibraryId + 1;
    std::int32_t numericsId_ = 0;
};

std::vector<std::uint8_t> Writer::Write() {
    CheckRows();
    out_.Record(RecordType::SerializedStreamHeader);
    out_.Int32(kRootId);
    out_.Int32(-1);
    out_.Int32(1);
    out_.Int32(0);
    out_.Record(RecordType::BinaryLibrary);
    out_.Int32(kLibraryId);
    out_.String(kLibrary);
    if (UsesBigIntegers()) {
        numericsId_ = nextId_++;
        out_.Record(RecordType::BinaryLibrary);
        out_.Int32(numericsId_);
        out_.String(kNumericsLibrary);
    }

    const std::string rowClass = Qualified(schema_.className);
    WriteClassInfo(RecordType::ClassWithMembersAndTypes, kRootId,
                   Qualified(std::string(kMetaClass) + "[[" + rowClass + ", " + std::string(kLibrary) + "]]"),
                   {kMetaMember});
    out_.Byte(static_cast<std::uint8_t>(BinaryType::Class));
    out_.String(rowClass + "[]");
    out_.Int32(kLibraryId);
    out_.Int32(kLibraryId);
    out_.Record(RecordType::MemberReference);
    out_.Int32(Queue(Job::Rows));

    while (!queue_.empty()) {
        const Pending pending = std::move(queue_.front());
        queue_.pop_front();
        switch (pending.job) {
            case Job::Rows: WriteRows(pending.id); break;
            case Job::Row: WriteRow(pending.id, pending.row); break;
            case Job::List: WriteList(pending.id, pending.row, pending.column); break;
            case Job::ListItems: WriteListItems(pending.id, pending.row, pending.column); break;
            case Job::Bits: WriteBits(pending.id, pending.words); break;
        }
    }
    out_.Record(RecordType::MessageEnd);
    return std::move(out_.Bytes());
}

void Writer::CheckRows() const {
    for (std::size_t row = 0; row < rows_.size(); ++row) {
        const Cells& cells = rows_[row];
        bool fits = cells.size() == schema_.columns.size();
        for (std::size_t column = 0; fits && column < cells.size(); ++column) {
            fits = cells[column].index() == CellIndex(schema_.columns[column].type);
        }
        if (!fits) {
            throw std::invalid_argument("row " + std::to_string(row) + " does not match the columns of " +
                                        schema_.className);
        }
    }
}

bool Writer::UsesBigIntegers() const {
    for (const ColumnDecl& column : schema_.columns) {
        if (column.type.kind == ColumnKind::BigInteger) {
            return true;
        }
    }
    return false;
}

std::int32_t Writer::Queue(Job job, std::size_t row, std::size_t column, std::vector<std::uint32_t> words) {
    const std::int32_t id = nextId_++;
    queue_.push_back({job, id, row, column, std::move(words)});
    return id;
}

void Writer::WriteArrayHeader(RecordType record, std::int32_t id, std::size_t size) {
    out_.Record(record);
    out_.Int32(id);
    if (record == RecordType::BinaryArray) {
        out_.Byte(static_cast<std::uint8_t>(BinaryArrayType::Single));
        out_.Int32(1);
    }
    out_.Int32(static_cast<std::int32_t>(size));
}

void Writer::WriteClassArrayHeader(std::int32_t id, std::size_t size, std::string_view className,
                                   std::int32_t libraryId) {
    WriteArrayHeader(RecordType::BinaryArray, id, size);
    out_.Byte(static_cast<std::uint8_t>(BinaryType::Class));
    out_.String(className);
    out_.Int32(libraryId);
}

void Writer::WriteRows(std::int32_t id) {
    WriteClassArrayHeader(id, rows_.size(), Qualified(schema_.className), kLibraryId);
    for (std::size_t row = 0; row < rows_.size(); ++row) {
        out_.Record(RecordType::MemberReference);
        out_.Int32(Queue(Job::Row, row));
    }
}

bool Writer::ReuseClass(const std::string& className, std::int32_t id) {
    auto [known, added] = classIds_.emplace(className, id);
    if (!added) {
        out_.Record(RecordType::ClassWithId);
        out_.Int32(id);
        out_.Int32(known->second);
    }
    return !added;
}

void Writer::WriteClassInfo(RecordType record, std::int32_t id, std::string_view className,
                            const std::vector<std::string_view>& members) {
    out_.Record(record);
    out_.Int32(id);
    out_.String(className);
    out_.Int32(static_cast<std::int32_t>(members.size()));
    for (std::string_view member : members) {
        out_.String(member);
    }
}

void Writer::WriteRow(std::int32_t id, std::size_t row) {
    const std::string rowClass = Qualified(schema_.className);
    if (!ReuseClass(rowClass, id)) {
        std::vector<std::string_view> names;
        for (const ColumnDecl& column : schema_.columns) {
            names.push_back(column.name);
        }
        WriteClassInfo(RecordType::ClassWithMembersAndTypes, id, rowClass, names);
        for (const ColumnDecl& column : schema_.columns) {
            WriteMemberType(column.type);
        }
        for (const ColumnDecl& column : schema_.columns) {
            WriteMemberTypeInfo(column.type);
        }
        out_.Int32(kLibraryId);
    }
    for (std::size_t column = 0; column < schema_.columns.size(); ++column) {
        WriteMember(schema_.columns[column].type, rows_[row][column], row, column);
    }
}

void Writer::WriteMemberType(const ColumnType& type) {
    BinaryType binary = BinaryType::Class;
    if (type.list) {
        binary = BinaryType::SystemClass;
    } else if (IsPrimitive(type.kind)) {
        binary = BinaryType::Primitive;
    } else if (type.kind == ColumnKind::Text) {
        binary = BinaryType::String;
    }
    out_.Byte(static_cast<std::uint8_t>(binary));
}

void Writer::WriteMemberTypeInfo(const ColumnType& type) {
    if (type.list) {
        out_.String(ListClassName(type));
    } else if (IsPrimitive(type.kind)) {
        out_.Byte(static_cast<std::uint8_t>(PrimitiveOf(type.kind)));
    } else if (type.kind == ColumnKind::Enum) {
        out_.String(Qualified(type.enumeration->typeName));
        out_.Int32(kLibraryId);
    } else if (type.kind == ColumnKind::BigInteger) {
        out_.String(kBigClass);
        out_.Int32(numericsId_);
    }
}

std::string Writer::ElementTypeName(const ColumnType& type) const {
    const std::string core(kCoreLibrary);
    switch (type.kind) {
        case ColumnKind::Int32: return "System.Int32, " + core;
        case ColumnKind::Int64: return "System.Int64, " + core;
        case ColumnKind::Float: return "System.Single, " + core;
        case ColumnKind::Bool: return "System.Boolean, " + core;
        case ColumnKind::Date: return "System.DateTime, " + core;
        case ColumnKind::Text: return "System.String, " + core;
        case ColumnKind::Enum: return Qualified(type.enumeration->typeName) + ", " + std::string(kLibrary);
        case ColumnKind::BigInteger: return std::string(kBigClass) + ", " + std::string(kNumericsLibrary);
    }
    return {};
}

std::string Writer::ListClassName(const ColumnType& type) const {
    return std::string(kListClass) + "[[" + ElementTypeName(type) + "]]";
}

void Writer::WriteMember(const ColumnType& type, const Cell& cell, std::size_t row, std::size_t column) {
    if (type.list) {
        out_.Record(RecordType::MemberReference);
        out_.Int32(Queue(Job::List, row, column));
    } else if (IsPrimitive(type.kind)) {
        WritePrimitive(type.kind, cell);
    } else if (type.kind == ColumnKind::Text) {
        WriteString(std::get<std::string>(cell));
    } else if (type.kind == ColumnKind::Enum) {
        WriteEnum(*type.enumeration, std::get<std::int32_t>(cell));
    } else {
        WriteBigInteger(std::get<BigInteger>(cell));
    }
}

void Writer::WritePrimitive(ColumnKind kind, const Cell& cell) {
    switch (kind) {
        case ColumnKind::Int32: out_.Int32(std::get<std::int32_t>(cell)); break;
        case ColumnKind::Int64: out_.UInt64(static_cast<std::uint64_t>(std::get<std::int64_t>(cell))); break;
        case ColumnKind::Float: out_.UInt32(std::bit_cast<std::uint32_t>(std::get<float>(cell))); break;
        case ColumnKind::Bool: out_.Byte(std::get<bool>(cell) ? 1 : 0); break;
        case ColumnKind::Date: out_.UInt64(DateBits(std::get<DateTime>(cell))); break;
        default: break;
    }
}

void Writer::WriteString(const std::string& text) {
    out_.Record(RecordType::BinaryObjectString);
    out_.Int32(nextId_++);
    out_.String(text);
}

// Enumerations and big integers are value types: written inline, with negative ids.
void Writer::WriteEnum(const EnumDescriptor& enumeration, std::int32_t value) {
    const std::int32_t id = -(nextId_++);
    const std::string className = Qualified(enumeration.typeName);
    if (!ReuseClass(className, id)) {
        WriteClassInfo(RecordType::ClassWithMembersAndTypes, id, className, {kEnumValue});
        out_.Byte(static_cast<std::uint8_t>(BinaryType::Primitive));
        out_.Byte(static_cast<std::uint8_t>(PrimitiveType::Int32));
        out_.Int32(kLibraryId);
    }
    out_.Int32(value);
}

void Writer::WriteBigInteger(const BigInteger& value) {
    const std::int32_t id = -(nextId_++);
    const std::string className(kBigClass);
    if (!ReuseClass(className, id)) {
        WriteClassInfo(RecordType::ClassWithMembersAndTypes, id, className, {kBigSign, kBigBits});
        out_.Byte(static_cast<std::uint8_t>(BinaryType::Primitive));
        out_.Byte(static_cast<std::uint8_t>(BinaryType::PrimitiveArray));
        out_.Byte(static_cast<std::uint8_t>(PrimitiveType::Int32));
        out_.Byte(static_cast<std::uint8_t>(PrimitiveType::UInt32));
        out_.Int32(numericsId_);
    }
    BigIntegerShape shape = BigIntegerShape::From(value);
    out_.Int32(shape.sign);
    if (shape.bits) {
        out_.Record(RecordType::MemberReference);
        out_.Int32(Queue(Job::Bits, 0, 0, std::move(*shape.bits)));
    } else {
        out_.Record(RecordType::ObjectNull);
    }
}

void Writer::WriteList(std::int32_t id, std::size_t row, std::size_t column) {
    const ColumnType& type = schema_.columns[column].type;
    const Cell& cell = rows_[row][column];
    const auto size = static_cast<std::int32_t>(ListSize(cell));
    const std::string className = ListClassName(type);
    if (!ReuseClass(className, id)) {
        WriteClassInfo(RecordType::SystemClassWithMembersAndTypes, id, className,
                       {kListItems, kListSize, kListVersion});
        if (IsPrimitive(type.kind)) {
            out_.Byte(static_cast<std::uint8_t>(BinaryType::PrimitiveArray));
        } else if (type.kind == ColumnKind::Text) {
            out_.Byte(static_cast<std::uint8_t>(BinaryType::StringArray));
        } else {
            out_.Byte(static_cast<std::uint8_t>(BinaryType::Class));
        }
        out_.Byte(static_cast<std::uint8_t>(BinaryType::Primitive));
        out_.Byte(static_cast<std::uint8_t>(BinaryType::Primitive));
        if (IsPrimitive(type.kind)) {
            out_.Byte(static_cast<std::uint8_t>(PrimitiveOf(type.kind)));
        } else if (type.kind == ColumnKind::Enum) {
            out_.String(Qualified(type.enumeration->typeName) + "[]");
            out_.Int32(kLibraryId);
        } else if (type.kind == ColumnKind::BigInteger) {
            out_.String(std::string(kBigClass) + "[]");
            out_.Int32(numericsId_);
        }
        out_.Byte(static_cast<std::uint8_t>(PrimitiveType::Int32));
        out_.Byte(static_cast<std::uint8_t>(PrimitiveType::Int32));
    }
    out_.Record(RecordType::MemberReference);
    out_.Int32(Queue(Job::ListItems, row, column));
    out_.Int32(size);
    out_.Int32(0);
}

void Writer::WriteListItems(std::int32_t id, std::size_t row, std::size_t column) {
    const ColumnType& type = schema_.columns[column].type;
    const Cell& cell = rows_[row][column];
    if (IsPrimitive(type.kind)) {
        WriteArrayHeader(RecordType::ArraySinglePrimitive, id, ListSize(cell));
        out_.Byte(static_cast<std::uint8_t>(PrimitiveOf(type.kind)));
        switch (type.kind) {
            case ColumnKind::Int32: WriteItems(std::get<std::vector<std::int32_t>>(cell), type.kind); break;
            case ColumnKind::Int64: WriteItems(std::get<std::vector<std::int64_t>>(cell), type.kind); break;
            case ColumnKind::Float: WriteItems(std::get<std::vector<float>>(cell), type.kind); break;
            case ColumnKind::Bool: WriteItems(std::get<std::vector<bool>>(cell), type.kind); break;
            default: WriteItems(std::get<std::vector<DateTime>>(cell), type.kind); break;
        }
    } else if (type.kind == ColumnKind::Text) {
        const auto& items = std::get<std::vector<std::string>>(cell);
        WriteArrayHeader(RecordType::ArraySingleString, id, items.size());
        for (const std::string& item : items) {
            WriteString(item);
        }
    } else if (type.kind == ColumnKind::Enum) {
        const auto& items = std::get<std::vector<std::int32_t>>(cell);
        WriteClassArrayHeader(id, items.size(), Qualified(type.enumeration->typeName), kLibraryId);
        for (std::int32_t item : items) {
            WriteEnum(*type.enumeration, item);
        }
    } else {
        const auto& items = std::get<std::vector<BigInteger>>(cell);
        WriteClassArrayHeader(id, items.size(), kBigClass, numericsId_);
        for (const BigInteger& item : items) {
            WriteBigInteger(item);
        }
    }
}

void Writer::WriteBits(std::int32_t id, const std::vector<std::uint32_t>& words) {
    WriteArrayHeader(RecordType::ArraySinglePrimitive, id, words.size());
    out_.Byte(static_cast<std::uint8_t>(PrimitiveType::UInt32));
    for (std::uint32_t word : words) {
        out_.UInt32(word);
    }
}

} // namespace

std::vector<std::uint8_t> WriteTable(const TableSchema& schema, const std::vector<Cells>& rows) {
    return Writer(schema, rows).Write();
}

} // namespace platform::nrbf
