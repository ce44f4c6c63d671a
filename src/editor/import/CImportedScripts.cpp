/*
 * Walks the script entries of copied objects and swaps each object id they hold for the one the
 * map gives, or for 0 when the map has none. One flag per entry gathers the losses of its source,
 * target and arguments, so an entry that lost several references still gives a single line in the
 * result. The map has to be complete before the call, since an id missing from it is cleared at
 * once.
 */
#include "CImportedScripts.h"

#include "CBase.h"
#include "CScriptAdaptor.h"
#include "CScriptArgument.h"
#include "CScriptEntry.h"
#include "CScriptObject.h"

#include <QVariant>

namespace {

// A page id is the constant argument of the project's "Go to page" action.
const QLatin1String pageByIdAction("actionShowObjectById");

// The new id of `id`, 0 when its object did not come; `lost` is set then. No object stays none.
quint32 settled(quint32 id, const QMap<unsigned, unsigned>& idMap, bool* lost)
{
    if (id == 0)
        return 0;
    const auto found = idMap.constFind(id);
    if (found != idMap.constEnd())
        return found.value();
    *lost = true;
    return 0;
}

// Only the id inside the object changes; an object that is none is passed through and does not
// count as a loss.
CScriptObject settled(CScriptObject object, const QMap<unsigned, unsigned>& idMap, bool* lost)
{
    if (!object.isNone())
        object.setId(settled(object.id(), idMap, lost));
    return object;
}

} // namespace

QStringList CImportedScripts::settle(const QVector<CBase*>& copies, const QMap<unsigned, unsigned>& idMap)
{
    QStringList cleared;
    for (CBase* copy : copies) {
        CScriptAdaptor::rewriteEntries(copy, [&idMap, &cleared](CBase* holder, CScriptEntry& entry) {
            bool lost = false;
            entry.setSource(settled(entry.source(), idMap, &lost));
            entry.setTarget(settled(entry.target(), idMap, &lost));
            // The list is edited as a local copy, so the changes take effect only through
            // setArguments below.
            QVector<CScriptArgument> arguments = entry.arguments();
            for (int i = 0; i < arguments.size(); ++i) {
                CScriptArgument& argument = arguments[i];
                if (argument.type() == CScriptArgument::Property) {
                    argument.setPropertyObjId(settled(argument.propertyObjId(), idMap, &lost));
                } else if (i == 0 && argument.type() == CScriptArgument::Const &&
                           entry.action().name() == pageByIdAction) {
                    const QVariant value = argument.getConstValue();
                    bool number = false;
                    const uint page = value.toUInt(&number);
                    // With 12 mapped to 57, a constant "12" becomes "57"; with no mapping it
                    // becomes "0" and the entry is listed. A constant that is no number is left
                    // alone.
                    if (number) {
                        // Kept in the constant's own type, as the argument editor wrote it.
                        QVariant mapped(settled(page, idMap, &lost));
                        mapped.convert(value.userType());
                        argument = CScriptArgument::createConstArg(mapped);
                    }
                }
            }
            entry.setArguments(arguments);
            if (lost) {
                const QString action =
                    entry.action().title().isEmpty() ? entry.action().name() : entry.action().title();
                cleared << QStringLiteral("%1: %2").arg(holder->title(), action);
            }
        });
    }
    return cleared;
}
