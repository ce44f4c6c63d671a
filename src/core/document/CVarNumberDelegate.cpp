/*
 * Derives the integer form and the tests from doubleNumber, once at construction and again when
 * that property changes.
 */
#include "CVarNumberDelegate.h"

#include <climits>
#include <cmath>

CVarNumberDelegate::CVarNumberDelegate(QObject* parent) : CVarNumberDelegateProperties(parent) { updateDerived(); }

void CVarNumberDelegate::propertyChanged(int index)
{
    CVarNumberDelegateProperties::propertyChanged(index);
    if (propertyName(index) == QLatin1String("doubleNumber"))
        updateDerived();
}

void CVarNumberDelegate::updateDerived()
{
    const double value = property("doubleNumber").toDouble();
    const bool isInteger = std::isfinite(value) && value == std::trunc(value);
    // Truncates towards zero: -3.7 gives -3. Numbers beyond the int range and NaN give 0, as
    // converting them would be undefined.
    setProperty("integerNumber", value >= INT_MIN && value <= INT_MAX ? int(std::trunc(value)) : 0);
    setProperty("isInteger", isInteger);
    setProperty("isDouble", !isInteger);
    setProperty("isPositive", value > 0);
    setProperty("isNegative", value < 0);
}
