/*
 * Computes new values for a number variable and writes them back to its delegate. Handlers read
 * their arguments through operand or CScriptActions::toNumber, calculate, and pass the result to
 * storeNumber, the one place that writes doubleNumber and raises the change event. Functions may
 * therefore return NaN or infinity for input outside their domain: storeNumber drops such a
 * result. The delegate's own properties hold all the state, so each action sees what the one
 * before it stored.
 */
#include "CNumberActions.h"

#include "CBlock.h"
#include "CGeneratedClass.h"
#include "CoreLogging.h"
#include "CScriptActions.h"

#include <QRandomGenerator>
#include <cmath>
#include <functional>

namespace {

using Context = CScriptActions::Context;

constexpr int kNumberKind = CBlock::DelegateVarNumber;

// Without a delegate the current number counts as 0.
double currentNumber(const Context& context)
{
    return context.delegate ? context.delegate->property("doubleNumber").toDouble() : 0;
}

// An operand: a number given as text or as number; the empty text is the current number.
bool operand(const Context& context, const QVariant& value, double* result)
{
    // An argument left out of the call comes as an invalid QVariant from QVariantList::value and
    // is treated like empty text; text of blanks counts as empty too.
    if (!value.isValid() || (value.type() == QVariant::String && value.toString().trimmed().isEmpty())) {
        *result = currentNumber(context);
        return true;
    }
    if (CScriptActions::toNumber(value, result))
        return true;
    qCWarning(lcScript) << "not a number:" << value;
    return false;
}

// Applies the variable's own rules (integers only, no negatives, decimals) and stores the
// number with its derived values.
void storeNumber(const Context& context, double value, bool silent = false)
{
    CGeneratedClass* delegate = context.delegate;
    if (!delegate)
        return;
    // Tested before anything is written, so a failed calculation changes no property and raises no
    // event.
    if (!std::isfinite(value)) {
        qCWarning(lcScript) << "the result is not a finite number; the variable keeps its value";
        return;
    }
    // Negatives become 0 rather than being refused: -3.7 is stored as 0.
    if (delegate->property("unsingnedOnly").toBool() && value < 0)
        value = 0;
    if (delegate->property("integerOnly").toBool()) {
        value = std::round(value);
    } else {
        // With 2 decimals, 3.14159 is scaled to 314.159, rounded to 314 and stored as 3.14. The
        // bound keeps the scale between 1 and 10 to the power of 15.
        const int decimals = qBound(0, delegate->property("decimals").toInt(), 15);
        const double scale = std::pow(10.0, decimals);
        const double rounded = std::round(value * scale) / scale;
        // Scaling can overflow, as 1e300 with 15 decimals does; the unrounded value is then kept
        // instead of infinity.
        if (std::isfinite(rounded))
            value = rounded;
    }
    // Rounding -0.4 to an integer yields -0.0, which compares equal to 0 and is replaced by plain
    // 0 here.
    if (value == 0)
        value = 0; // no negative zero
    // Must be read before the property is written. It compares the rounded value, so setting 3.141
    // over 3.14 with 2 decimals raises no event.
    const bool changed = currentNumber(context) != value;
    // The integer form and the number tests follow in the content itself.
    delegate->setProperty("doubleNumber", value);
    if (changed && !silent)
        context.emitEvent("eventNumberChanged");
}

using Function = std::function<double(double)>;

void addFunction(const QString& name, Function function)
{
    // The current number is read when the action runs, not at registration; the script's arguments
    // are ignored.
    CScriptActions::add(CScriptActions::Content, kNumberKind, name,
                        [function](const Context& c, const QVariantList&) { storeNumber(c, function(currentNumber(c))); });
}

void addPair(const QString& name, std::function<double(double, double)> function)
{
    CScriptActions::add(CScriptActions::Content, kNumberKind, name, [function](const Context& c, const QVariantList& a) {
        double first = 0;
        double second = 0;
        // An empty operand stands for the current number, so actionMax with "5" and "" raises a
        // variable at 3 to 5 and leaves one at 8 alone.
        if (operand(c, a.value(0), &first) && operand(c, a.value(1), &second))
            storeNumber(c, function(first, second));
    });
}

} // namespace

bool CNumberActions::arithmetic(double left, int operation, double right, double* result)
{
    double value = 0;
    switch (operation) {
    case 0:
        value = left + right;
        break;
    case 1:
        value = left - right;
        break;
    case 2:
        value = left * right;
        break;
    case 3:
        value = left / right;
        break;
    // fmod takes the sign of the left operand: -7 and 3 give -1, and fractions work as well, 5.5
    // and 2 giving 1.5.
    case 4:
        value = std::fmod(left, right);
        break;
    default:
        return false;
    }
    // Catches division by zero, a remainder by zero and overflow in one test; *result is left
    // untouched whenever false is returned.
    if (!std::isfinite(value))
        return false;
    *result = value;
    return true;
}

void CNumberActions::registerHandlers()
{
    using A = CScriptActions;
    A::add(A::Content, kNumberKind, QStringLiteral("actionSetNumber"), [](const Context& c, const QVariantList& a) {
        double value = 0;
        if (operand(c, a.value(0), &value))
            storeNumber(c, value);
    });
    A::add(A::Content, kNumberKind, QStringLiteral("actionSetNumberSilent"), [](const Context& c, const QVariantList& a) {
        double value = 0;
        if (operand(c, a.value(0), &value))
            storeNumber(c, value, true);
    });
    A::add(A::Content, kNumberKind, QStringLiteral("actionArithmetic"), [](const Context& c, const QVariantList& a) {
        double left = 0;
        double right = 0;
        double result = 0;
        // The operation sits between the operands: "10", 3, "4" divides 10 by 4 and stores 2.5,
        // subject to the variable's rounding.
        if (!operand(c, a.value(0), &left) || !operand(c, a.value(2), &right))
            return;
        if (!arithmetic(left, a.value(1).toInt(), right, &result)) {
            qCWarning(lcScript) << "arithmetic" << left << a.value(1).toInt() << right << "has no finite result";
            return;
        }
        storeNumber(c, result);
    });
    addFunction(QStringLiteral("actionAbs"), [](double v) { return std::fabs(v); });
    addFunction(QStringLiteral("actionCeil"), [](double v) { return std::ceil(v); });
    addFunction(QStringLiteral("actionFloor"), [](double v) { return std::floor(v); });
    addFunction(QStringLiteral("actionRound"), [](double v) { return std::round(v); });
    addFunction(QStringLiteral("actionSqrt"), [](double v) { return std::sqrt(v); });
    // Natural logarithm; NaN for zero and negatives makes storeNumber keep the old value.
    addFunction(QStringLiteral("actionLog"), [](double v) { return v > 0 ? std::log(v) : qQNaN(); });
    addFunction(QStringLiteral("actionCos"), [](double v) { return std::cos(v); });
    addFunction(QStringLiteral("actionSin"), [](double v) { return std::sin(v); });
    addFunction(QStringLiteral("actionTan"), [](double v) { return std::tan(v); });
    addPair(QStringLiteral("actionMax"), [](double x, double y) { return qMax(x, y); });
    addPair(QStringLiteral("actionMin"), [](double x, double y) { return qMin(x, y); });
    A::add(A::Content, kNumberKind, QStringLiteral("actionPow"), [](const Context& c, const QVariantList& a) {
        double exponent = 0;
        // The exponent skips operand, so the rule that empty text means the current number does
        // not apply to it.
        if (CScriptActions::toNumber(a.value(0), &exponent))
            storeNumber(c, std::pow(currentNumber(c), exponent));
    });
    A::add(A::Content, kNumberKind, QStringLiteral("actionRandom"), [](const Context& c, const QVariantList& a) {
        // The 64-bit type keeps high - low + 1 from overflowing across the full int range, where
        // it reaches 4294967296.
        qint64 low = a.value(0).toInt();
        qint64 high = a.value(1).toInt();
        if (low > high)
            std::swap(low, high);
        const double span = double(high - low + 1);
        // Both ends can be drawn: for 1 to 6 the span is 6, and a draw of 0.99 gives 5.94, floored
        // to 5, so 6. qMin holds the offset at span - 1.
        storeNumber(c, double(low) + qMin(span - 1, std::floor(QRandomGenerator::global()->generateDouble() * span)));
    });
    A::add(A::Content, kNumberKind, QStringLiteral("actionRandomFloat"), [](const Context& c, const QVariantList& a) {
        double low = 0;
        double high = 0;
        if (!CScriptActions::toNumber(a.value(0), &low) || !CScriptActions::toNumber(a.value(1), &high))
            return;
        // A draw of 0.5 between 2 and 5 gives 3.5. The bounds need no order, as a negative
        // difference just runs downwards; storeNumber then rounds.
        storeNumber(c, low + QRandomGenerator::global()->generateDouble() * (high - low));
    });
}
