#pragma once

// Actions of the number variable (widget kind 21): setting, arithmetic (operations 0-4 are
// + - * / %) and the mathematical functions. Operands arrive as text; an empty operand is the
// variable's current number. A result that is not a finite number leaves the variable as it is.
// A change raises eventNumberChanged, except for the silent set.
class CNumberActions
{
public:
    static void registerHandlers();
    // The arithmetic of actionArithmetic; false for an unknown operation or a result that is
    // not finite (a division by zero).
    static bool arithmetic(double left, int operation, double right, double* result);
};
