#pragma once

#include "CBlock.h"
#include "CBlockGroup.h"
#include "CContentController.h"
#include "CEditor.h"
#include "CEditorContentModel.h"
#include "CMagazine.h"
#include "CPage.h"
#include "CProject.h"
#include "TestHelpers.h"

#include <QCoreApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickView>
#include <QTest>
#include <QRectF>
#include <QSettings>
#include <QTemporaryDir>
#include <QUndoStack>

#include <memory>

// The editor on the open project: the master page "0" with the text M ("0 0"); page "1" with the
// text T1 ("1 0"), the group G1 ("1 1") holding the group G2 ("1 1 0") holding the gallery B
// ("1 1 0 0"), and the text T3 ("1 2"); page "2" with the audio A ("2 0"); page "5" with the text C ("5 0");
// page "10" with four texts ("10 0" to "10 3"); the other pages empty.
struct SelectionFixture
{
    static void startCore(QTemporaryDir& settingsDir)
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
        CContentController::prepare(QCoreApplication::instance(), CContentController::Editor);
        // After prepare, which names the application and with it the settings file: no first-run wizard.
        QSettings().setValue(QStringLiteral("firstRun"), true);
        CContentController::init(CContentController::Editor, QCoreApplication::instance(), nullptr);
    }

    // A main window on a freshly started core, given what the program gives it; stopEditor ends both.
    static std::unique_ptr<CEditor> startEditor(QTemporaryDir& settingsDir)
    {
        startCore(settingsDir);
        auto editor = std::make_unique<CEditor>(nullptr);
        editor->setMemoryRelease(CContentController::m_instance->memoryRelease());
        return editor;
    }

    static void stopEditor(std::unique_ptr<CEditor>& editor)
    {
        editor.reset();
        CContentController::shutdown();
    }

    // Builds the project; the reset selects the first page once the event loop runs, then showing page 1
    // selects it. False when either selection does not come.
    static bool buildShowingPage1(CEditor* editor)
    {
        build(editor);
        if (!QTest::qWaitFor([editor] { return editor->selectedPaths() == QStringList{QStringLiteral("0")}; }))
            return false;
        display(1);
        return QTest::qWaitFor([editor] { return editor->selectedPaths() == QStringList{QStringLiteral("1")}; });
    }

    static CBlock* addBlock(CBase* parent, CBlock::DelegateEnum kind, const char* title)
    {
        auto* block = new CBlock(kind);
        block->setTitle(QLatin1String(title));
        block->setGeometry(0.1 * parent->childCount(), 0.1, 0.2, 0.2);
        parent->insertChild(block, -1);
        return block;
    }

    static CBlockGroup* addGroup(CBase* parent, const char* title)
    {
        auto* group = new CBlockGroup();
        group->setTitle(QLatin1String(title));
        group->setGeometry(0.1, 0.1, 0.6, 0.6);
        parent->insertChild(group, -1);
        return group;
    }

    // Builds the project into the editor's and resets the content model, as a load does.
    static void build(CEditor* editor)
    {
        CProject* project = editor->project();
        CMagazine* magazine = editor->magazine();
        editor->undoStack()->clear();
        project->clearModel();
        for (int i = 0; i <= 10; ++i)
            magazine->insertChild(new CPage(i == 0 ? QStringLiteral("Master") : QStringLiteral("P%1").arg(i)), -1);
        addBlock(magazine->childAt(0), CBlock::DelegateArticle, "M");
        CBase* p1 = magazine->childAt(1);
        addBlock(p1, CBlock::DelegateArticle, "T1");
        CBlockGroup* g1 = addGroup(p1, "G1");
        CBlockGroup* g2 = addGroup(g1, "G2");
        addBlock(g2, CBlock::DelegateGallery, "B");
        addBlock(p1, CBlock::DelegateArticle, "T3");
        addBlock(magazine->childAt(2), CBlock::DelegateAudio, "A");
        addBlock(magazine->childAt(5), CBlock::DelegateArticle, "C");
        for (const char* title : {"X0", "X1", "X2", "X3"})
            addBlock(magazine->childAt(10), CBlock::DelegateArticle, title);
        project->updatePagesCount();
        editor->contentModel()->updateIds();
        editor->contentModel()->reset();
    }

    // Shows the window at 1600 x 1000 with the program's scene as its live view; null, with the scene's error
    // in `error`, when the scene does not load. The caller owns the view.
    static QQuickView* showWithLiveView(CEditor* editor, QString* error)
    {
        QQuickView* view = TestHelpers::editorView(CContentController::m_instance->qmlEngine(), editor);
        if (view->status() != QQuickView::Ready) {
            *error = view->errors().value(0).toString();
            delete view;
            return nullptr;
        }
        CContentController::setView(view);
        editor->resize(1600, 1000);
        editor->show();
        editor->setViewer(view);
        return view;
    }

    // A started editor on the display with its live view, showing page 1 of the built project.
    // Empty when every step went well, otherwise what failed.
    static QString startShown(QTemporaryDir& settingsDir, std::unique_ptr<CEditor>* editor, QQuickView** view)
    {
        *editor = startEditor(settingsDir);
        QString error;
        *view = showWithLiveView(editor->get(), &error);
        if (!*view)
            return error;
        if (!QTest::qWaitForWindowExposed(editor->get()))
            return QStringLiteral("the window was not shown");
        if (!buildShowingPage1(editor->get()))
            return QStringLiteral("page 1 was not selected");
        return QString();
    }

    // Takes back what showWithLiveView handed to the core, before the editor goes.
    static void dropLiveView()
    {
        // The scene goes first: with the editor taken from it, its bindings would each complain.
        if (QQuickView* view = CContentController::view())
            view->setSource(QUrl());
        CContentController::setView(nullptr);
        CContentController::m_instance->qmlEngine()->rootContext()->setContextProperty(QStringLiteral("editor"),
                                                                                      QVariant());
    }

    // Shows the page with this absolute number in the (headless) live view.
    static void display(int number) { CContentController::m_instance->setCurrentPageNumber(number, false); }
};
