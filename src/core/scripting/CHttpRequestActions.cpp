/*
 * Registers the script actions of HTTP request blocks and decides which addresses a script may
 * use. The method actions all go through send, which picks the address, hands it to the block's
 * CHttpRequest together with the origins gathered from the project's blocks, and turns a returned
 * reason into a refusal and events. The address setter asks refusalOfWrite before it writes. The
 * address and data live as properties of the block's content, and no copy of them is kept here.
 */
#include "CHttpRequestActions.h"

#include "CBlock.h"
#include "CBlockProcessor.h"
#include "CGeneratedClass.h"
#include "CHttpRequest.h"
#include "CMagazine.h"
#include "CNetworkRules.h"
#include "CProject.h"
#include "CScriptActions.h"

#include <QUrl>

namespace {

using Context = CScriptActions::Context;

constexpr int kHttpKind = CBlock::DelegateHttpRequest;

const struct
{
    const char* action;
    const char* method;
} kMethods[] = {
    {"actionHttpGet", "GET"},     {"actionHttpHead", "HEAD"}, {"actionHttpDel", "DELETE"},
    {"actionHttpPatch", "PATCH"}, {"actionHttpPost", "POST"}, {"actionHttpPut", "PUT"},
};

// Climbs from the content to its processor and on to the block; null when a link is missing or the
// last one is not a CBlock.
const CBlock* blockOfContent(const QObject* content)
{
    const QObject* processor = content ? content->parent() : nullptr;
    return processor ? qobject_cast<const CBlock*>(processor->parent()) : nullptr;
}

void send(const Context& context, const QByteArray& method, const QString& argument)
{
    if (!context.delegate || !context.object)
        return;
    QString address = argument.trimmed();
    // A blank argument falls back to the block's own address, so an action called without one
    // sends to httpUrl.
    if (address.isEmpty())
        address = context.delegate->property("httpUrl").toString().trimmed();
    CProject* project = context.object->project();
    CHttpRequest* request = CHttpRequest::of(context.adaptor, context.delegate);
    const QString reason = request->start(method, QUrl(address), CHttpRequestActions::authorOrigins(project),
                                          project ? project->mediaPath() : QString());
    if (reason.isEmpty())
        return;
    // start has already written httpError, so a handler of these events can read it. The end event
    // follows the error here too, because nothing was sent that could end later.
    context.refuse(reason);
    context.emitEvent("eventHttpError");
    context.emitEvent("eventHttpEnd");
}

} // namespace

// Reads the blocks' current httpUrl values anew on each call; empty without a project or magazine.
QSet<QString> CHttpRequestActions::authorOrigins(const CProject* project)
{
    QStringList addresses;
    CBase* root = project ? project->magazine() : nullptr;
    if (!root)
        return {};
    CBase::Container<CBase*>::iterator it(root, 0);
    const CBase::Container<CBase*>::iterator end(root, -1);
    for (; it != end; ++it) {
        if ((*it)->objectType() != CEnums::ObjectTypeBlock)
            continue;
        const auto* block = static_cast<const CBlock*>(*it);
        if (block->delegateType() == CBlock::DelegateHttpRequest && block->delegate())
            addresses.append(block->delegate()->property("httpUrl").toString());
    }
    return CNetworkRules::plainOrigins(addresses);
}

QString CHttpRequestActions::refusalOfWrite(const QObject* part, const QString& name, const QVariant& value)
{
    if (name != QLatin1String("httpUrl"))
        return QString();
    const CBlock* block = blockOfContent(part);
    if (!block || block->delegateType() != CBlock::DelegateHttpRequest || block->delegate() != part)
        return QString();
    // The origins come from the properties as they stand now, so this check has to run before the
    // write. Afterwards the new address would itself count among them.
    if (!CNetworkRules::addsPlainOrigin(value.toString(), authorOrigins(block->project())))
        return QString();
    return tr("a script cannot add a plain http address; use https");
}

void CHttpRequestActions::registerHandlers()
{
    using A = CScriptActions;
    for (const auto& row : kMethods) {
        const QByteArray method = row.method;
        // The method is captured by value because the handler outlives this loop. A missing
        // argument becomes an empty string, which send replaces.
        A::add(A::Content, kHttpKind, QString::fromLatin1(row.action),
               [method](const Context& c, const QVariantList& a) { send(c, method, a.value(0).toString()); });
    }
    A::add(A::Content, kHttpKind, QStringLiteral("actionHttpSetUrl"), [](const Context& c, const QVariantList& a) {
        if (!c.delegate)
            return;
        const QString reason = refusalOfWrite(c.delegate, QStringLiteral("httpUrl"), a.value(0));
        if (!reason.isEmpty()) {
            c.refuse(reason);
            return;
        }
        c.delegate->setProperty("httpUrl", a.value(0).toString());
    });
    A::add(A::Content, kHttpKind, QStringLiteral("actionHttpSetData"), [](const Context& c, const QVariantList& a) {
        if (c.delegate)
            c.delegate->setProperty("httpRequestData", a.value(0).toString());
    });
    A::add(A::Content, kHttpKind, QStringLiteral("actionHttpClearCookies"), [](const Context& c, const QVariantList&) {
        if (CHttpRequest* request = CHttpRequest::of(c.adaptor, c.delegate))
            request->clearCookies();
    });
    A::add(A::Content, kHttpKind, QStringLiteral("actionHttpAbort"), [](const Context& c, const QVariantList&) {
        CHttpRequest* request = CHttpRequest::of(c.adaptor, c.delegate);
        if (request && !request->abort())
            c.refuse(tr("no request is running"));
    });
}
