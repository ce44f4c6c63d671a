#pragma once

#include "EditorOnDisplay.h"
#include "CBasePropertyCommand.h"
#include "CDelegatePropertyCommand.h"
#include "CEditorDataProcessor.h"
#include "CPageItemProperties.h"
#include "CUndoCommand.h"
#include "TestHelpers.h"

#include <QAbstractButton>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The editor on a display with a chart made from the widget bar on page 3 of a 1280 x 720
// project, as an author makes one, and the steps the chart tests of the live view take on it.
class ChartViewFixture : protected EditorOnDisplay
{
protected:
    QString m_chartPath;

    // Starts the editor shown and adds the chart at `width` x `height` page pixels, at (x, y)
    // of the page's width and height.
    void makeChart(int width, int height, double x = 0.5, double y = 0.2)
    {
        const QString error = startEditor();
        QVERIFY2(error.isEmpty(), qPrintable(error));
        m_editor->magazine()->setWidth(1280);
        m_editor->magazine()->setHeight(720);
        SelectionFixture::display(3);
        QTRY_COMPARE(m_editor->selectedPaths(), QStringList{"3"});
        auto* button = m_editor->findChild<QAbstractButton*>(QStringLiteral("pushButtonBlockChart"));
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(waitIdle());
        m_chartPath = m_editor->currentPath();
        QCOMPARE(m_chartPath, QStringLiteral("3 0"));
        execSize(width, height, x, y);
    }
    QQuickItem* content() const
    {
        CBase* chart = m_editor->project()->baseByPath(m_chartPath);
        QQuickItem* item = chart ? TestHelpers::findItem(m_view->rootObject(),
                                                         QStringLiteral("pageItem_%1").arg(chart->id()))
                                 : nullptr;
        return item ? TestHelpers::findItem(item, QStringLiteral("chartsContent")) : nullptr;
    }
    QQuickItem* chartView() const
    {
        return content() ? TestHelpers::findItem(content(), QStringLiteral("chartView")) : nullptr;
    }
    static void collect(QQuickItem* item, const QString& name, QList<QQuickItem*>* into)
    {
        if (!item)
            return;
        if (item->objectName() == name && item->isVisible())
            into->append(item);
        for (QQuickItem* child : item->childItems())
            collect(child, name, into);
    }
    // The legend's names as drawn, in the order of the series.
    QList<QQuickItem*> legendNames() const
    {
        QList<QQuickItem*> names;
        collect(content() ? TestHelpers::findItem(content(), QStringLiteral("chartLegend")) : nullptr,
                QStringLiteral("chartLegendName"), &names);
        return names;
    }
    void execSetting(int delegateIndex, const QVariant& value)
    {
        auto* command = new CDelegatePropertyCommand(QStringList{m_chartPath}, CBlock::DelegateCharts);
        command->setProperty(delegateIndex, value);
        m_editor->execCommand(command);
    }
    // The block's place and size in page pixels, as one step.
    void execSize(int width, int height, double x = 0.5, double y = 0.2)
    {
        auto* step = new CUndoCommand(QStringLiteral("Size"));
        const QPair<int, double> values[] = {
            {CPageItemProperties::XRow, x},
            {CPageItemProperties::YRow, y},
            {CPageItemProperties::WidthRow, double(width) / m_editor->magazine()->width()},
            {CPageItemProperties::HeightRow, double(height) / m_editor->magazine()->height()}};
        for (const auto& value : values)
            (new CBasePropertyCommand(QStringList{m_chartPath}, step))
                ->setProperty(value.first, value.second);
        m_editor->execCommand(step);
    }
};
