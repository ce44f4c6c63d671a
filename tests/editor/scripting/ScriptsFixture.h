#pragma once

// The scripting tests' project: a master page; page 1 ("Home") with a group ("Group") and the
// blocks "Start", "Box" and the number variable "N" (inside the group); page 2 ("Other") with
// the block "Far". Entries are made from short names, and the model under test sits behind a
// QAbstractItemModelTester and sends its commands to a FakeEditor's undo stack.

#include "CBlock.h"
#include "CBlockGroup.h"
#include "CIntrospection.h"
#include "CMagazine.h"
#include "CPage.h"
#include "CProject.h"
#include "CScriptAdaptor.h"
#include "CScriptEntry.h"
#include "CScriptUndoCommand.h"
#include "CScriptsModel.h"
#include "FakeEditor.h"

#include <QAbstractItemModelTester>
#include <QHash>
#include <memory>

struct ScriptsFixture
{
    std::unique_ptr<CProject> project;
    CMagazine* magazine = nullptr;
    CPage* master = nullptr;
    CPage* home = nullptr;
    CPage* other = nullptr;
    CBlockGroup* group = nullptr;
    CBlock* start = nullptr;
    CBlock* box = nullptr;
    CBlock* n = nullptr;
    CBlock* far = nullptr;
    QHash<QString, CBase*> objects;
    FakeEditor editor;
    std::unique_ptr<CScriptsModel> model;
    std::unique_ptr<QAbstractItemModelTester> tester;

    ScriptsFixture()
    {
        project = std::make_unique<CProject>(nullptr, true);
        magazine = project->magazine();
        master = new CPage(QStringLiteral("Master"));
        home = new CPage(QStringLiteral("Home"));
        other = new CPage(QStringLiteral("Other"));
        magazine->insertChild(master, -1);
        magazine->insertChild(home, -1);
        magazine->insertChild(other, -1);
        group = new CBlockGroup(home);
        group->setTitle(QStringLiteral("Group"));
        start = new CBlock(CBlock::DelegateArticle, home);
        start->setTitle(QStringLiteral("Start"));
        box = new CBlock(CBlock::DelegateArticle, home);
        box->setTitle(QStringLiteral("Box"));
        n = new CBlock(CBlock::DelegateVarNumber, group);
        n->setTitle(QStringLiteral("N"));
        far = new CBlock(CBlock::DelegateArticle, other);
        far->setTitle(QStringLiteral("Far"));
        objects = {{"project", magazine}, {"home", home}, {"other", other}, {"group", group},
                   {"start", start},      {"box", box},   {"n", n},         {"far", far}};
    }

    ~ScriptsFixture()
    {
        tester.reset();
        model.reset();
    }

    // A model bound to the project, its commands pushed onto the fake editor's stack.
    CScriptsModel* makeModel(CBase* current)
    {
        model = std::make_unique<CScriptsModel>();
        tester = std::make_unique<QAbstractItemModelTester>(model.get(),
                                                            QAbstractItemModelTester::FailureReportingMode::QtTest);
        QObject::connect(model.get(), &CScriptsModel::execCommand,
                         [this](CUndoCommand* command) { editor.execCommand(command); });
        model->setMagazine(magazine);
        model->setBase(current);
        // Making the project current right after binding rebuilds nothing by itself.
        model->reset();
        return model.get();
    }

    CScriptObject object(const QString& name) const
    {
        const CBase* base = objects.value(name);
        return CScriptObject(CIntrospection::getSpecForBase(base), base ? base->id() : 4242424);
    }

    // A connection from `source`'s click to `action` on `target`, with the catalogue's
    // arguments (all empty constants) unless given.
    CScriptEntry entry(const QString& source, const QString& target,
                       const QString& action = QStringLiteral("actionSetOpacity"),
                       const QVector<CScriptArgument>& arguments = {}, uint delay = 0)
    {
        CScriptEntry made;
        made.setSource(object(source));
        made.setTarget(object(target));
        made.setEvent(CIntrospection::getEventInfo(object(source).spec(), QStringLiteral("eventItemClicked")));
        const CScriptMethod method = CIntrospection::getActionInfo(object(target).spec(), action);
        made.setAction(method);
        QVector<CScriptArgument> all = arguments;
        while (all.size() < method.argumentTypes().size())
            all.append(CScriptArgument::createConstArg(QVariant()));
        made.setArguments(all);
        made.setDelay(delay);
        return made;
    }

    // Stores the entry with its owner, as the commands do.
    void store(const CScriptEntry& made)
    {
        CBase* owner = getBaseForScript(&made);
        owner->scriptAdaptor()->addEntry(made);
    }

    QStringList rowTexts() const
    {
        QStringList texts;
        for (int row = 0; row < model->rowCount(); ++row)
            texts.append(model->entryAt(row)->toString(true));
        return texts;
    }

    // The rows a fresh model with the same current object lists.
    QStringList freshRows() const
    {
        CScriptsModel fresh;
        fresh.setMagazine(magazine);
        fresh.setBase(model->currentBase());
        fresh.reset();
        QStringList texts;
        for (int row = 0; row < fresh.rowCount(); ++row)
            texts.append(fresh.entryAt(row)->toString(true));
        return texts;
    }
};
