#pragma once

// A main window with the core started in editor mode and a live view handed over, as the
// program has it once its window is shown.

#include "CContentController.h"
#include "CEditor.h"

#include <QApplication>
#include <QFile>
#include <QQuickView>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

class ViewFixture
{
public:
    // Starts the core once per test program.
    static void startCore()
    {
        CContentController::prepare(qApp, CContentController::Editor);
        CContentController::init(CContentController::Editor, qApp, nullptr);
        QSettings().setValue(QStringLiteral("firstRun"), true);
    }

    // A new window; with `withView` shown and given a live view whose root item follows the view.
    void start(bool withView = true)
    {
        editor = std::make_unique<CEditor>(nullptr);
        if (!withView)
            return;
        QFile scene(m_folder.filePath(QStringLiteral("scene.qml")));
        scene.open(QIODevice::WriteOnly);
        scene.write("import QtQuick 2.15\nRectangle { color: \"#2a6fb0\" }\n");
        scene.close();
        view = new QQuickView(CContentController::m_instance->qmlEngine(), nullptr);
        view->setResizeMode(QQuickView::SizeRootObjectToView);
        view->setSource(QUrl::fromLocalFile(scene.fileName()));
        CContentController::setView(view);
        editor->showMaximized();
        editor->setViewer(view);
    }

    void stop()
    {
        CContentController::setView(nullptr);
        editor.reset();
        view = nullptr;
    }

    template <typename T>
    T* child(const char* name) const
    {
        return editor->findChild<T*>(QLatin1String(name));
    }

    std::unique_ptr<CEditor> editor;
    // Owned by the window once handed over.
    QQuickView* view = nullptr;

private:
    QTemporaryDir m_folder;
};
