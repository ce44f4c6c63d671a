#pragma once

#include "CBlock.h"

#include <QStringList>
#include <QVector>

// What a block carries across when it is converted to another widget kind: for each pair of
// kinds, the strings read from the old content and how they are written into the new one.
// Pairs without a row carry nothing. An empty string never writes anything.
class CTransformCarryTable
{
public:
    // Reads from a block that still has its old content.
    using Reader = QStringList (*)(const CBlock* block);
    // Writes into the block's fresh content of the new kind.
    using Writer = void (*)(const QStringList& values, CBlock* block);

    struct Rule
    {
        CBlock::DelegateEnum from;
        CBlock::DelegateEnum to;
        Reader read;
        Writer write;
    };

    static const QVector<Rule>& rules();
    // The row for a pair of kinds, or null.
    static const Rule* find(CBlock::DelegateEnum from, CBlock::DelegateEnum to);
};
