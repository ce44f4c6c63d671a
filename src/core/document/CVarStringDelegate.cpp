/*
 * Derives length and emptiness from the string, at construction and when the string property
 * changes.
 */
#include "CVarStringDelegate.h"

CVarStringDelegate::CVarStringDelegate(QObject* parent) : CVarStringDelegateProperties(parent) { updateDerived(); }

void CVarStringDelegate::propertyChanged(int index)
{
    CVarStringDelegateProperties::propertyChanged(index);
    if (propertyName(index) == QLatin1String("string"))
        updateDerived();
}

void CVarStringDelegate::updateDerived()
{
    const QString value = property("string").toString();
    // Counts UTF-16 units, so an emoji outside the basic plane counts as 2.
    setProperty("stringLength", value.size());
    setProperty("stringEmpty", value.isEmpty());
}
