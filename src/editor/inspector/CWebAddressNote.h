#pragma once

#include <QObject>

class QLabel;
class QPlainTextEdit;

// The line under a web block's address in the inspector: what the block opens for the address
// as typed (when it is not the address as written) or why it opens nothing, read by the same
// rule as the scenes (CWebAddress). Hidden while the field is empty or opens as written.
class CWebAddressNote : public QObject
{
    Q_OBJECT

public:
    CWebAddressNote(QPlainTextEdit* field, QLabel* note, QObject* parent);

    // The note for `typed`: empty when there is nothing to say.
    static QString noteFor(const QString& typed);

private:
    void update();

    QPlainTextEdit* m_field;
    QLabel* m_note;
};
