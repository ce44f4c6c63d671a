/*
 * Puts a validator in front of the one a QDoubleSpinBox has on its line edit. Each validation
 * first rewrites points inside the number to the locale's decimal sign, then passes the text to
 * the spin box's own validator, which decides.
 */
#include "CDecimalSignValidator.h"

#include <QDoubleSpinBox>
#include <QLineEdit>

namespace {

QLineEdit* lineEditOf(const QObject* control)
{
    // The spin box's editor is its own child; QAbstractSpinBox::lineEdit() is not public.
    return control ? control->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

} // namespace

CDecimalSignValidator::CDecimalSignValidator(QDoubleSpinBox* spinBox, const QValidator* own)
    : QValidator(spinBox), m_spinBox(spinBox), m_own(own)
{
}

void CDecimalSignValidator::install(QObject* control)
{
    auto* spinBox = qobject_cast<QDoubleSpinBox*>(control);
    QLineEdit* edit = lineEditOf(spinBox);
    if (!edit || isInstalled(spinBox))
        return;
    // The old validator is read before it is replaced and stays in use behind the new one, which
    // the spin box owns as its parent.
    edit->setValidator(new CDecimalSignValidator(spinBox, edit->validator()));
}

bool CDecimalSignValidator::isInstalled(const QObject* control)
{
    const QLineEdit* edit = lineEditOf(control);
    return edit && qobject_cast<const CDecimalSignValidator*>(edit->validator());
}

QValidator::State CDecimalSignValidator::validate(QString& input, int& pos) const
{
    if (m_spinBox) {
        const QChar sign = m_spinBox->locale().decimalPoint();
        // Only the number: a prefix or suffix may hold a point of its own.
        const QString prefix = m_spinBox->prefix();
        const QString suffix = m_spinBox->suffix();
        const int first = input.startsWith(prefix) ? prefix.size() : 0;
        const int end = input.endsWith(suffix) ? input.size() - suffix.size() : input.size();
        // Under a comma locale "0.6" becomes "0,6"; one character replaces another, so the length
        // and pos stay right.
        for (int i = first; sign != QLatin1Char('.') && i < end; ++i) {
            if (input.at(i) == QLatin1Char('.'))
                input[i] = sign;
        }
    }
    return m_own ? m_own->validate(input, pos) : Acceptable;
}

void CDecimalSignValidator::fixup(QString& input) const
{
    if (m_own)
        m_own->fixup(input);
}
