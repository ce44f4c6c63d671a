#pragma once

#include "CFileStamp.h"
#include "PendingOperation.h"

#include <QStringList>

// One operation of the cache controller, with what it found, for whoever waits on its
// `finished`: read there, the results are those of this operation and no other.
class QUILLORA_CORE_EXPORT CCacheOperation : public PendingOperation
{
    Q_OBJECT

public:
    explicit CCacheOperation(QObject* parent);

    // The operation of a `finished` signal, or null for any other.
    static const CCacheOperation* of(const PendingOperation* operation);

    // The package as a save wrote it or a stamping load read it; null after any other
    // operation, or one that failed.
    CFileStamp fileStamp() const { return m_fileStamp; }
    // A save found its target changed since the stamp it was given, and wrote nothing.
    bool targetChanged() const { return m_targetChanged; }
    // Reading errors of a load: skipped members and unknown property names.
    QStringList loadErrors() const { return m_loadErrors; }

    // Set by the controller before the operation finishes.
    void setResults(const CFileStamp& fileStamp, bool targetChanged, const QStringList& loadErrors);

private:
    CFileStamp m_fileStamp;
    bool m_targetChanged = false;
    QStringList m_loadErrors;
};
