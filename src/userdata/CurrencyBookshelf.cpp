/*
 * Converts a book shelf between its wallet entry and its saved record.
 */
#include "userdata/CurrencyBookshelf.h"

namespace Data {

CurrencyBookshelf CurrencyBookshelf::From(const DbUserBookshelf& row) {
    return CurrencyBookshelf{row.Index, row.HaveBook.Value(), row.StartTime, static_cast<std::int32_t>(row.BookType),
                             row.UseAd, 0,                    row.UseDia};
}

DbUserBookshelf::Values CurrencyBookshelf::ToValues() const {
    // The order differs from the record's: bookType comes before startTime, and leftTime before
    // useAd.
    return DbUserBookshelf::Values{index, haveBook, static_cast<CurrencyType>(bookType), startTime, leftTime, useAd,
                                   useDia};
}

}  // namespace Data
