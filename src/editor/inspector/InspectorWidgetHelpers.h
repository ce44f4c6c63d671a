#pragma once
// Small helpers the widget inspector's files share.
#include "CBlock.h"

#include <QObject>

namespace InspectorWidgetHelpers {

// The block's widget contents as the given delegate class, when the block is of that kind.
template <class Delegate>
Delegate* delegateOf(const CBlock* block, int kind)
{
    if (!block || int(block->delegateType()) != kind)
        return nullptr;
    return qobject_cast<Delegate*>(block->delegate());
}

// Every connection the inspector makes names a signal and a slot that exist.
inline void checkConnection(const QMetaObject::Connection& connection)
{
    Q_ASSERT(connection);
    Q_UNUSED(connection)
}

} // namespace InspectorWidgetHelpers
