#pragma once

#include "data/DbField.h"
#include "data/DbFieldList.h"
#include "platform/json/Converters.h"

// Observable fields are written as the JSON of their values: numbers and big integers as bare
// literals, flags as true/false, texts quoted. They are never read from JSON; live rows are
// rebuilt from plain save records, so no Read is given.

template <class T>
struct platform::json::Converter<Data::DbField<T>> {
    static Value Write(const Data::DbField<T>& field) { return Converter<T>::Write(field.Value()); }
};

template <class T>
struct platform::json::Converter<Data::DbFieldList<T>> {
    static Value Write(const Data::DbFieldList<T>& list) {
        Value array = Value::EmptyArray();
        array.GetItems().reserve(list.Count());
        for (const auto& element : list.Value()) array.Push(Converter<Data::DbField<T>>::Write(*element));
        return array;
    }
};
