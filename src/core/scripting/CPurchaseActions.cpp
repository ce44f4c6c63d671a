/*
 * Puts purchase contents into their error state without contacting a store. The walk over an
 * entered page and the handlers for purchasing and restoring both end in one helper, which writes
 * the result properties and then raises the error event on the content's plugged adaptor. The
 * handlers also report a refusal first, which the page walk does not.
 */
#include "CPurchaseActions.h"

#include "CBlock.h"
#include "CGeneratedClass.h"
#include "CPage.h"

#include <QCoreApplication>

namespace {

using Context = CScriptActions::Context;

// Writes the failed state into a purchase content and raises its error event.
void failPurchase(QObject* content)
{
    if (!content)
        return;
    // The results are written before the event is raised: the direct invocation emits it at once,
    // so a handler reading them already finds the failure.
    content->setProperty("purchaseRegistered", false);
    content->setProperty("purchaseSuccess", false);
    content->setProperty("purchaseRestored", false);
    content->setProperty("purchaseError", true);
    content->setProperty("purchaseErrorString", CPurchaseActions::unavailableText());
    // A content without a plugged adaptor still gets its properties; just the event is left out.
    if (auto* generated = qobject_cast<CGeneratedClass*>(content)) {
        if (QObject* adaptor = generated->getPluggedObject(QStringLiteral("scriptAdaptor")))
            QMetaObject::invokeMethod(adaptor, "eventPurchaseError", Qt::DirectConnection);
    }
}

} // namespace

QString CPurchaseActions::unavailableText()
{
    return QCoreApplication::translate("CPurchaseActions", "In-app purchases are not available on this platform");
}

void CPurchaseActions::pageEntered(CPage* page)
{
    if (!page)
        return;
    CBase::Container<CBase*>::iterator it(page, 0, true);
    const CBase::Container<CBase*>::iterator end(page, -1);
    for (; it != end; ++it) {
        auto* block = qobject_cast<CBlock*>(*it);
        if (block && block->delegateType() == CBlock::DelegatePurchase)
            failPurchase(block->delegate());
    }
}

void CPurchaseActions::registerHandlers()
{
    const int kind = CBlock::DelegatePurchase;
    for (const char* name : {"actionPurchase", "actionRestore"}) {
        CScriptActions::add(CScriptActions::Content, kind, QLatin1String(name),
                            [](const Context& c, const QVariantList&) {
                                c.refuse(unavailableText());
                                failPurchase(c.delegate);
                            });
    }
}
