/*
 * Stores a cache operation's results in one call and lets a receiver that holds only the base
 * pointer reach them through a checked cast.
 */
#include "CCacheOperation.h"

CCacheOperation::CCacheOperation(QObject* parent) : PendingOperation(parent) {}

const CCacheOperation* CCacheOperation::of(const PendingOperation* operation)
{
    return qobject_cast<const CCacheOperation*>(operation);
}

void CCacheOperation::setResults(const CFileStamp& fileStamp, bool targetChanged, const QStringList& loadErrors)
{
    m_fileStamp = fileStamp;
    m_targetChanged = targetChanged;
    m_loadErrors = loadErrors;
}
