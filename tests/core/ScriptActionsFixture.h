#pragma once

// A project in the player's controller with one shown page, on which the script action
// tests run actions through the script engine as entries do, and hear what came of them:
// the events the adaptor raised, the reasons the engine reported, every log line.

#include "CBlock.h"
#include "CContentController.h"
#include "CGeneratedClass.h"
#include "CMagazine.h"
#include "CPage.h"
#include "CProject.h"
#include "CScriptEngine.h"
#include "CScriptEntry.h"

#include <QCoreApplication>
#include <QMetaMethod>
#include <QSignalSpy>
#include <QStringList>
#include <memory>
#include <vector>

namespace ScriptActionsFixture {

inline QStringList& logLines()
{
    static QStringList lines;
    return lines;
}

inline void recordLog(QtMsgType, const QMessageLogContext&, const QString& message) { logLines().append(message); }

struct Project
{
    CContentController* controller = nullptr;
    CProject* project = nullptr;
    CMagazine* magazine = nullptr;
    CPage* page = nullptr;
    QStringList reasons;

    // Starts the player's controller on a new project with one page and records every log line
    // and every refusal from then on.
    bool start()
    {
        qInstallMessageHandler(recordLog);
        if (CContentController::init(CContentController::Player, qApp, nullptr) != 0)
            return false;
        controller = CContentController::m_instance;
        project = controller->project();
        magazine = project->magazine();
        page = new CPage(QStringLiteral("Page"));
        if (!magazine->insertChild(page, -1))
            return false;
        CMagazine* pages = magazine;
        controller->setPageSource([pages](int i) { return static_cast<CBase*>(pages->pageAtAbs(i)); },
                                  [pages] { return pages->pageCountAbs(); });
        QObject::connect(project->scriptEngine(), &CScriptEngine::actionRefused,
                         [this](quint32, const QString& action, const QString& reason) {
                             reasons.append(action + QStringLiteral(": ") + reason);
                         });
        return true;
    }

    CBlock* addBlock(int kind, const QString& title)
    {
        auto* block = new CBlock(CBlock::DelegateEnum(kind));
        block->setTitle(title);
        page->insertChild(block, -1);
        project->scriptEngine()->rebuild();
        return block;
    }

    // Runs an action of the block's content (or, with `self`, of the block itself) through
    // the engine, with the arguments as constants and no condition.
    bool run(CBlock* block, const QString& action, const QVariantList& arguments, bool self = false)
    {
        const CEnums::SubObject part = self ? CEnums::SubObjectSelf : CEnums::SubObjectDelegate;
        const CScriptObjectSpec spec(CEnums::ObjectTypeBlock, unsigned(block->delegateType()), part);
        CScriptEntry entry;
        entry.setSource(CScriptObject(CScriptObjectSpec(CEnums::ObjectTypeBlock, unsigned(block->delegateType()),
                                                        CEnums::SubObjectSelf),
                                      block->id()));
        CScriptMethod event;
        event.setName(QStringLiteral("eventClicked"));
        entry.setEvent(event);
        entry.setTarget(CScriptObject(spec, block->id()));
        CScriptMethod method;
        method.setName(action);
        method.setSpec(spec);
        QStringList types;
        for (int i = 0; i < arguments.size() + 3; ++i)
            types << QStringLiteral("QString");
        method.setArgumentTypes(types);
        entry.setAction(method);
        QVector<CScriptArgument> values;
        for (const QVariant& value : arguments)
            values << CScriptArgument::createConstArg(value);
        for (int i = 0; i < 3; ++i)
            values << CScriptArgument::createConstArg(QString());
        entry.setArguments(values);
        return project->scriptEngine()->runEntry(entry);
    }
};

// Listens to every event of an adaptor.
class EventRecorder
{
public:
    explicit EventRecorder(QObject* adaptor)
    {
        const QMetaObject* meta = adaptor->metaObject();
        for (int i = 0; i < meta->methodCount(); ++i) {
            const QMetaMethod signal = meta->method(i);
            if (signal.methodType() != QMetaMethod::Signal || !signal.name().startsWith("event"))
                continue;
            m_spies.emplace_back(new QSignalSpy(adaptor, ("2" + signal.methodSignature()).constData()));
            m_names << QString::fromLatin1(signal.name());
        }
    }

    // The events raised since the last call, sorted.
    QStringList take()
    {
        QStringList raised;
        for (size_t i = 0; i < m_spies.size(); ++i) {
            if (!m_spies[i]->isEmpty())
                raised << m_names.at(int(i));
            m_spies[i]->clear();
        }
        raised.sort();
        raised.removeDuplicates();
        return raised;
    }

private:
    std::vector<std::unique_ptr<QSignalSpy>> m_spies;
    QStringList m_names;
};

inline QObject* contentAdaptor(CBlock* block) { return block->delegate()->getPluggedObject(QStringLiteral("scriptAdaptor")); }

} // namespace ScriptActionsFixture
