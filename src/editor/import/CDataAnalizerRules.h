#pragma once

#include "CBlock.h"
#include "CDataType.h"

#include <QMap>
#include <QPair>

// Which widget kind a file kind becomes, alone (false) or as a group of like files (true).
// Callers edit the table with the map's own operations on a copy of DefaultRules.
class CDataAnalizerRules : public QMap<QPair<CDataType::DataTypes, bool>, CBlock::DelegateEnum>
{
public:
    using Key = QPair<CDataType::DataTypes, bool>;

    CDataAnalizerRules() = default;

    static const CDataAnalizerRules DefaultRules;

    // No widget kind (29) when the key is absent.
    CBlock::DelegateEnum dataBlock(CDataType::DataTypes type, bool multi) const;
    bool isMultiFileBlocksEnabled() const;

    CBlock::DelegateEnum webDelegate = CBlock::DelegateNone;
    CBlock::DelegateEnum webVideoDelegate = CBlock::DelegateNone;
    bool disablePdfConversion = false;
};

CDataAnalizerRules defaultRules();
