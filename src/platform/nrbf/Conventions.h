#pragma once

#include <string_view>

// How our design-table assets lay out a table in MS-NRBF. The writer follows the shapes .NET's
// binary formatter gives the same C# types, and the reader also takes the simpler alternatives:
//
//   root      class "Data.DbMeta`1[[Data.<Row>, IdleHero]]" with one member "meta": a BinaryArray of
//             "Data.<Row>" whose elements refer to the rows, which follow as ClassWithMembersAndTypes
//             and then ClassWithId records. Only the last name segment ("DbMeta`1", "<Row>") is
//             compared when reading; library names are ignored.
//   members   named after the fields, `Id` first; "Base+Name" and "<Name>k__BackingField" are read
//             as Name, unknown members are ignored.
//   list      System.Collections.Generic.List`1 with `_items` (an array), `_size`, `_version`; only
//             the first `_size` items count. A bare array or null (empty) is read as well.
//   big int   System.Numerics.BigInteger: `_sign` Int32 and `_bits` UInt32[] (null when the value
//             fits `_sign`; else little-endian magnitude words and a sign of +-1). A decimal
//             string is read as well.
//   enum      an inline class "Data.<Enum>" with one Int32 member "value__"; a bare Int32 is read
//             as well.
//   date      the DateTime primitive (62-bit ticks, 2-bit kind); design dates have kind Unspecified.
namespace platform::nrbf::conventions {

inline constexpr std::string_view kNamespace = "Data";
inline constexpr std::string_view kLibrary = "IdleHero";
inline constexpr std::string_view kCoreLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
inline constexpr std::string_view kNumericsLibrary =
    "System.Numerics, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

inline constexpr std::string_view kMetaClass = "DbMeta`1";
inline constexpr std::string_view kMetaMember = "meta";

inline constexpr std::string_view kListClass = "System.Collections.Generic.List`1";
inline constexpr std::string_view kListItems = "_items";
inline constexpr std::string_view kListSize = "_size";
inline constexpr std::string_view kListVersion = "_version";

inline constexpr std::string_view kEnumValue = "value__";

inline constexpr std::string_view kBigClass = "System.Numerics.BigInteger";
inline constexpr std::string_view kBigSign = "_sign";
inline constexpr std::string_view kBigBits = "_bits";

// Assets live at <asset dir>/Excels/Generated/<AssetName>.bytes.
inline constexpr std::string_view kAssetFolder = "Excels/Generated";
inline constexpr std::string_view kAssetExtension = ".bytes";

} // namespace platform::nrbf::conventions
