/*
 * Tells, at each change of a text field, why its web address is refused or what it was read as.
 */
#include "CWebAddressNote.h"

#include "CWebAddress.h"

#include <QLabel>
#include <QPlainTextEdit>

CWebAddressNote::CWebAddressNote(QPlainTextEdit* field, QLabel* note, QObject* parent)
    : QObject(parent), m_field(field), m_note(note)
{
    connect(m_field, &QPlainTextEdit::textChanged, this, &CWebAddressNote::update);
    // Text already in the field sends no signal, so the first note is set here.
    update();
}

QString CWebAddressNote::noteFor(const QString& typed)
{
    if (typed.trimmed().isEmpty())
        return QString();
    QString refusal;
    const QUrl url = CWebAddress::read(typed, &refusal);
    if (!url.isValid())
        return refusal;
    const QString opened = url.toString();
    // Spaces around the address alone bring no note.
    return opened == typed.trimmed() ? QString() : tr("Opens %1").arg(opened);
}

void CWebAddressNote::update()
{
    const QString note = noteFor(m_field->toPlainText());
    m_note->setText(note);
    m_note->setVisible(!note.isEmpty());
}
