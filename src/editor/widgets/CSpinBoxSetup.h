#pragma once

class QDoubleSpinBox;
class QModelIndex;
class QSpinBox;

// Applies a cell's spin-box roles (limits, step, suffix, prefix) in a fixed order; each role only
// when the model gives a valid value that converts. The capability check is the caller's.
class CSpinBoxSetup
{
public:
    CSpinBoxSetup() = delete;

    static void applyRoles(QSpinBox* box, const QModelIndex& index);
    // Decimals first, so that the limits are rounded to the decimals in force.
    static void applyRoles(QDoubleSpinBox* box, const QModelIndex& index);
};
