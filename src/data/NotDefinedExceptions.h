/*
 * Turns a value that has no case into an exception whose what() text names that value. Apart from
 * NotDefinedValueException, which takes ready-made text, the classes take an enumeration value and
 * word it through NotDefinedMessage. Each class derives directly from std::runtime_error, so a
 * handler for std::exception catches them all, while a handler for one class does not catch
 * another.
 */
#pragma once

#include <stdexcept>
#include <string>

#include "core/EnumNames.h"
#include "data/Enums.h"

namespace Exceptions {

// Raised where an enumeration value or a design-table text reaches code with no case for it.

template <Utils::NamedEnum E>
std::string NotDefinedMessage(E value) {
    return Utils::EnumToString(value) + " is not defined in this function";
}

class NotDefinedValueException : public std::runtime_error {
public:
    // The caller puts the context into value: a skill action of kind Heal passes "Heal of
    // DbSkill", giving "Heal of DbSkill is not defined value".
    explicit NotDefinedValueException(const std::string& value) : std::runtime_error(value + " is not defined value") {}
};

class NotDefinedFieldException : public std::runtime_error {
public:
    explicit NotDefinedFieldException(Data::FieldType field) : std::runtime_error(NotDefinedMessage(field)) {}
};

class NotDefinedCurrencyException : public std::runtime_error {
public:
    explicit NotDefinedCurrencyException(Data::CurrencyType currency) : std::runtime_error(NotDefinedMessage(currency)) {}
};

class NotDefinedEquipmentException : public std::runtime_error {
public:
    // Two enumerations can name equipment, so each has its own overload; both produce the same
    // wording.
    explicit NotDefinedEquipmentException(Data::CurrencyType equipment) : std::runtime_error(NotDefinedMessage(equipment)) {}
    explicit NotDefinedEquipmentException(Data::EquipmentType equipment) : std::runtime_error(NotDefinedMessage(equipment)) {}
};

class NotDefinedLockConditionException : public std::runtime_error {
public:
    explicit NotDefinedLockConditionException(Data::LockConditionType lockCondition)
        : std::runtime_error(NotDefinedMessage(lockCondition)) {}
};

class NotDefinedPassException : public std::runtime_error {
public:
    explicit NotDefinedPassException(Data::PassType pass) : std::runtime_error(NotDefinedMessage(pass)) {}
};

class NotDefinedStoryException : public std::runtime_error {
public:
    explicit NotDefinedStoryException(Data::StoryType story) : std::runtime_error(NotDefinedMessage(story)) {}
};

class NotDefinedSummonException : public std::runtime_error {
public:
    explicit NotDefinedSummonException(Data::SummonType summon) : std::runtime_error(NotDefinedMessage(summon)) {}
};

}  // namespace Exceptions
