/*
 * Copies a cell's editing roles onto a spin box. Both applyRoles() overloads share one template;
 * its Value type selects the number() overload, so integer boxes read their roles as int and
 * double boxes as double. A role that is missing or does not convert leaves that setting of the
 * box as it was, apart from the decimals, which have a default.
 */
#include "CSpinBoxSetup.h"

#include "ItemModelExtensions.h"

#include <QDoubleSpinBox>
#include <QModelIndex>
#include <QSpinBox>

namespace {

// A double spin box shows this many decimals when the cell names none.
constexpr int kDefaultDecimals = 4;

bool number(const QModelIndex& index, int role, int* out)
{
    const QVariant value = index.data(role);
    bool ok = false;
    *out = value.isValid() ? value.toInt(&ok) : 0;
    return ok;
}

bool number(const QModelIndex& index, int role, double* out)
{
    const QVariant value = index.data(role);
    bool ok = false;
    *out = value.isValid() ? value.toDouble(&ok) : 0.0;
    return ok;
}

template <typename Box, typename Value>
void applyCommonRoles(Box* box, const QModelIndex& index)
{
    Value value{};
    // The maximum is set last and wins if the two cross: with minimum 10 and maximum 5, Qt pulls
    // the minimum down and the range becomes 5 to 5.
    if (number(index, ItemModelExtensions::EditMinimumValueRole, &value))
        box->setMinimum(value);
    if (number(index, ItemModelExtensions::EditMaximumValueRole, &value))
        box->setMaximum(value);
    if (number(index, ItemModelExtensions::EditSingleStepRole, &value))
        box->setSingleStep(value);
    const QVariant suffix = index.data(ItemModelExtensions::EditSuffixRole);
    // An empty string is a valid value, so a model can use it to clear a suffix; the prefix works
    // alike.
    if (suffix.isValid())
        box->setSuffix(suffix.toString());
    const QVariant prefix = index.data(ItemModelExtensions::EditPrefixRole);
    if (prefix.isValid())
        box->setPrefix(prefix.toString());
}

} // namespace

void CSpinBoxSetup::applyRoles(QSpinBox* box, const QModelIndex& index)
{
    if (box)
        applyCommonRoles<QSpinBox, int>(box, index);
}

void CSpinBoxSetup::applyRoles(QDoubleSpinBox* box, const QModelIndex& index)
{
    if (!box)
        return;
    int decimals = 0;
    // A precision of 0 is a real answer and shows whole numbers; only a missing or unconvertible
    // one gives the default of 4.
    box->setDecimals(number(index, ItemModelExtensions::EditPrecisionRole, &decimals) ? decimals : kDefaultDecimals);
    applyCommonRoles<QDoubleSpinBox, double>(box, index);
}
