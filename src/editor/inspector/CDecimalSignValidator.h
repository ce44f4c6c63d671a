#pragma once

#include <QPointer>
#include <QValidator>

class QDoubleSpinBox;

// Lets a bound decimal field take "." as well as its locale's decimal sign: under a locale
// whose sign is a comma the spin box alone drops the typed or pasted point, and "0.6" becomes
// 0. The point is turned into the locale's sign before the spin box's own validation, which
// still refuses what is no number. Sits in front of the spin box's validator, on its line edit.
class CDecimalSignValidator : public QValidator
{
    Q_OBJECT

public:
    // Puts a validator in front of the field's own, once; other controls are left as they are.
    static void install(QObject* control);
    static bool isInstalled(const QObject* control);

    State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;

private:
    CDecimalSignValidator(QDoubleSpinBox* spinBox, const QValidator* own);

    QPointer<QDoubleSpinBox> m_spinBox;
    QPointer<const QValidator> m_own;
};
