#pragma once

// The editor shown on the test's display (Xvfb) with its live view, its settings in a folder of
// the test's own and a folder for the files the test makes: the ground of the tests that import
// into the editor and look at what it draws.

#include "../editor/selection/SelectionFixture.h"
#include "CDataProcessor.h"
#include "CEditorDataProcessor.h"

#include <QQuickView>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class EditorOnDisplay
{
protected:
    QTemporaryDir m_settingsDir;
    QTemporaryDir m_dir;
    std::unique_ptr<CEditor> m_editor;
    QQuickView* m_view = nullptr;

    // Starts the editor shown on the display; empty, or why it did not start.
    QString startEditor()
    {
        if (!m_settingsDir.isValid() || !m_dir.isValid())
            return QStringLiteral("no temporary folder");
        return SelectionFixture::startShown(m_settingsDir, &m_editor, &m_view);
    }
    void stopEditor()
    {
        SelectionFixture::dropLiveView();
        SelectionFixture::stopEditor(m_editor);
    }
    // Waits until the editor's data processor has nothing left to do, its import pipeline
    // included.
    bool waitIdle() const
    {
        CEditorDataProcessor* processor = m_editor->dataProcessor();
        return QTest::qWaitFor([processor] { return !processor->isBusy() && !processor->pipeline()->isRunning(); },
                               120000);
    }
};
