#pragma once

#include "CBlock.h"
#include "CBlockGroup.h"
#include "CEditorContentModel.h"
#include "CMagazine.h"
#include "CPage.h"
#include "CProject.h"
#include "FakeEditor.h"

#include <QObject>
#include <QRectF>
#include <QVector>

#include <memory>

// The open project with the master page "0" and pages "1" A, "2" B and "3" C. A holds the text
// T1 ("1 0"), the group G1 ("1 1": text T2 "1 1 0" and gallery I1 "1 1 1") and the text T3
// ("1 2"); B holds the group G2 ("2 0": text T4 "2 0 0") and the audio A1 ("2 1"); C is empty.
// Two groups and six blocks, four of them text. The editable model shows it, and the fake
// editor pushes what the model emits.
struct ContentTreeFixture
{
    ContentTreeFixture() : project(std::make_unique<CProject>(nullptr, true))
    {
        CMagazine* magazine = project->magazine();
        const char* const pages[] = {"Master", "A", "B", "C"};
        for (const char* title : pages)
            magazine->insertChild(new CPage(QLatin1String(title)), -1);
        CPage* a = page(1);
        addBlock(a, CBlock::DelegateArticle, "T1");
        CBlockGroup* g1 = addGroup(a, "G1", QRectF(0.1, 0.1, 0.5, 0.5));
        addBlock(g1, CBlock::DelegateArticle, "T2");
        addBlock(g1, CBlock::DelegateGallery, "I1");
        addBlock(a, CBlock::DelegateArticle, "T3");
        CPage* b = page(2);
        CBlockGroup* g2 = addGroup(b, "G2", QRectF(0.2, 0.2, 0.4, 0.4));
        addBlock(g2, CBlock::DelegateArticle, "T4");
        addBlock(b, CBlock::DelegateAudio, "A1");

        model = std::make_unique<CEditorContentModel>(nullptr, true);
        model->setProject(project.get());
        model->updateIds();
        model->reset();
        editor.model = model.get();
        IEditor::instance = &editor;
        QObject::connect(model.get(), &CEditorContentModel::execCommand, model.get(),
                         [this](CUndoCommand* command) { editor.execCommand(command); });
    }

    ~ContentTreeFixture()
    {
        editor.stack.clear();
        if (IEditor::instance == &editor)
            IEditor::instance = nullptr;
    }

    static CBlock* addBlock(CBase* parent, CBlock::DelegateEnum kind, const char* title)
    {
        auto* block = new CBlock(kind);
        block->setTitle(QLatin1String(title));
        block->setGeometry(0.1 * parent->childCount(), 0.1, 0.2, 0.2);
        parent->insertChild(block, -1);
        return block;
    }

    static CBlockGroup* addGroup(CBase* parent, const char* title, const QRectF& geometry)
    {
        auto* group = new CBlockGroup();
        group->setTitle(QLatin1String(title));
        group->setGeometry(geometry);
        parent->insertChild(group, -1);
        return group;
    }

    CPage* page(int row) const { return qobject_cast<CPage*>(project->magazine()->childAt(row)); }

    // The first object below the magazine, depth first, with the title.
    CBase* byTitle(const QString& title) const
    {
        CBase* root = project->magazineBase();
        CBase::Container<CBase*>::iterator it(root, 0);
        const CBase::Container<CBase*>::iterator end(root, -1);
        for (; it != end; ++it) {
            if ((*it)->title() == title)
                return *it;
        }
        return nullptr;
    }
    QString pathOf(const QString& title) const
    {
        const CBase* base = byTitle(title);
        return base ? base->path() : QStringLiteral("<none>");
    }

    // Every object below the magazine, depth first: path, id, title and geometry.
    struct Entry
    {
        QString path;
        quint32 id = 0;
        QString title;
        QRectF geometry;
        bool operator==(const Entry& other) const
        {
            return path == other.path && id == other.id && title == other.title && geometry == other.geometry;
        }
    };
    QVector<Entry> snapshot() const
    {
        QVector<Entry> result;
        CBase* root = project->magazineBase();
        CBase::Container<CBase*>::iterator it(root, 0);
        const CBase::Container<CBase*>::iterator end(root, -1);
        for (++it; it != end; ++it) {
            const auto* item = qobject_cast<const CPageItem*>(*it);
            result.append({(*it)->path(), (*it)->id(), (*it)->title(),
                           item ? QRectF(item->x(), item->y(), item->width(), item->height()) : QRectF()});
        }
        return result;
    }
    // Titles of the children of `parent`, in row order.
    static QStringList titles(const CBase* parent)
    {
        QStringList result;
        for (const CBase* child : parent->children())
            result << child->title();
        return result;
    }

    std::unique_ptr<CProject> project;
    FakeEditor editor;
    std::unique_ptr<CEditorContentModel> model;
};

inline char* toString(const ContentTreeFixture::Entry& entry)
{
    return qstrdup(QStringLiteral("%1 #%2 %3").arg(entry.path).arg(entry.id).arg(entry.title).toUtf8().constData());
}
