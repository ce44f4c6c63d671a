#pragma once

// A project of many pages of one name, made as the author makes them: a page "Page 1" holding the
// text "Start", duplicated with the editor's own Duplicate (Ctrl+D) on the selected page.

#include "../selection/SelectionFixture.h"
#include "CScriptsEditor.h"
#include "ui_CScriptsEditor.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTableView>
#include <QToolButton>

struct DuplicatedPages
{
    // Builds the master page and "Page 1" into the editor's project and duplicates "Page 1" until
    // the project has `pages` pages besides the master page. Empty when it went well, otherwise
    // what failed.
    static QString build(CEditor* editor, int pages)
    {
        CProject* project = editor->project();
        CMagazine* magazine = editor->magazine();
        editor->undoStack()->clear();
        project->clearModel();
        magazine->insertChild(new CPage(QStringLiteral("Master")), -1);
        auto* first = new CPage(QStringLiteral("Page 1"));
        magazine->insertChild(first, -1);
        SelectionFixture::addBlock(first, CBlock::DelegateArticle, "Start");
        project->updatePagesCount();
        editor->contentModel()->updateIds();
        editor->contentModel()->reset();
        // The reset selects the first page once the event loop runs.
        if (!QTest::qWaitFor([editor] { return !editor->selectedPaths().isEmpty(); }))
            return QStringLiteral("the reset selected nothing");
        editor->setSelectedPath(first->path());
        for (int copies = 1; copies < pages; ++copies)
            editor->duplicateItem();
        if (magazine->pageCountAbs() != pages + 1)
            return QStringLiteral("%1 pages were made of %2").arg(magazine->pageCountAbs() - 1).arg(pages);
        return QString();
    }

    // The editor started on `settings`, shown over the screen on a project of `pages` such pages,
    // with its Actions panel open. Empty when it went well, otherwise what failed.
    static QString startShown(QTemporaryDir& settings, std::unique_ptr<CEditor>* editor, int pages)
    {
        *editor = SelectionFixture::startEditor(settings);
        (*editor)->setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
        (*editor)->show();
        if (!QTest::qWaitForWindowExposed(editor->get()))
            return QStringLiteral("the editor's window was not exposed");
        const QString error = build(editor->get(), pages);
        if (!error.isEmpty())
            return error;
        (*editor)->findChild<QToolButton*>(QStringLiteral("buttonOpenActions"))->setChecked(true);
        return (*editor)->scriptsEditor() ? QString() : QStringLiteral("the Actions panel is missing");
    }

    // The text "Start" of the page with this absolute number.
    static CBlock* start(CEditor* editor, int number)
    {
        CPage* page = editor->magazine()->pageAtAbs(number);
        return page && page->childCount() > 0 ? qobject_cast<CBlock*>(page->childAt(0)) : nullptr;
    }

    // A new Actions entry of the first page's "Start", its Target cell scrolled into view; an
    // invalid index when it cannot be made.
    static QModelIndex newTargetCell(CEditor* editor)
    {
        CBlock* first = start(editor, 1);
        if (!first || !editor->setCurrentPath(first->path()))
            return QModelIndex();
        CScriptsEditor* panel = editor->scriptsEditor();
        const int row = panel->addRow();
        if (row < 0)
            return QModelIndex();
        const QModelIndex cell = panel->getModelIndex(row, 3);
        panel->form()->scriptTable->scrollTo(cell);
        return cell;
    }
};
