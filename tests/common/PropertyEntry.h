/*
 * Turns two live objects into a SetProperty script entry. Source and target each go in as a
 * description (object type, block kind, sub-object) plus an id, so both pointers must be non-null
 * when the entry is built.
 */
#pragma once

// A script entry that writes a property of `target` (its part `subObject`) to a constant when
// `source` raises `event`, after `delay` milliseconds.

#include "CBase.h"
#include "CBlock.h"
#include "CScriptEntry.h"

inline CScriptObjectSpec entrySpecOf(const CBase* object, CEnums::SubObject subObject = CEnums::SubObjectSelf)
{
    const auto* block = qobject_cast<const CBlock*>(object);
    // An object that is not a block gets -1, which the unsigned cast below turns into the largest
    // value, so it cannot pass for kind 0.
    const int kind = block ? int(block->delegateType()) : -1;
    return CScriptObjectSpec(object->objectType(), unsigned(kind), subObject);
}

inline CScriptEntry propertyEntry(const CBase* source, const QString& event, const CBase* target,
                                  CEnums::SubObject subObject, const QString& property, const QVariant& value,
                                  uint delay = 0)
{
    CScriptEntry entry(CScriptEntry::SetProperty);
    entry.setSource(CScriptObject(entrySpecOf(source), source->id()));
    CScriptMethod method;
    method.setName(event);
    entry.setEvent(method);
    entry.setTarget(CScriptObject(entrySpecOf(target, subObject), target->id()));
    entry.setPropertyName(CScriptArgument::createConstArg(property));
    entry.setArgument(1, CScriptArgument::createConstArg(value));
    entry.setDelay(delay);
    return entry;
}
