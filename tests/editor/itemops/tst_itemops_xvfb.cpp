#include "../selection/SelectionFixture.h"
#include "TestHelpers.h"

#include "CEditorContentModel.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QQuickView>
#include <QTreeView>
#include <QtTest>

#include <memory>

namespace {

using TestHelpers::artefacts;

} // namespace

// The author's road on a shown window: a page and three blocks from the widget bar, two of them
// grouped with Ctrl+G in the tree, aligned left, the page arranged; tree and project agree.
class TestItemOpsXvfb : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_settingsDir;
    std::unique_ptr<CEditor> m_editor;

    CBase* at(const QString& path) const { return m_editor->project()->baseByPath(path); }

    // Every row of the tree below `index` names the object at the same place in the project.
    void compareTree(const QModelIndex& index, const CBase* base)
    {
        QAbstractItemModel* model = m_editor->contentModel();
        QCOMPARE(model->rowCount(index), base->childCount());
        for (int row = 0; row < base->childCount(); ++row) {
            const QModelIndex child = model->index(row, 0, index);
            QCOMPARE(child.data(Qt::DisplayRole).toString(), base->childAt(row)->title());
            compareTree(child, base->childAt(row));
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY(!qEnvironmentVariableIsEmpty("DISPLAY"));
        QVERIFY(m_settingsDir.isValid());
        SelectionFixture::startCore(m_settingsDir);
        m_editor = std::make_unique<CEditor>(nullptr);
    }

    void cleanupTestCase() { SelectionFixture::stopEditor(m_editor); }

    void authorRoad()
    {
        CEditor* editor = m_editor.get();
        auto* view = new QQuickView;
        editor->setViewer(view);
        editor->resize(1280, 800);
        editor->show();
        QVERIFY(QTest::qWaitForWindowExposed(editor));
        SelectionFixture::build(editor);
        QTRY_COMPARE(editor->selectedPaths(), QStringList{"0"});
        SelectionFixture::display(1);
        QTRY_COMPARE(editor->selectedPaths(), QStringList{"1"});

        QTest::mouseClick(editor->findChild<QAbstractButton*>(QStringLiteral("commandLinkAddPage")), Qt::LeftButton);
        QCOMPARE(editor->magazine()->pagesCount(), 12);
        SelectionFixture::display(11);
        QTRY_COMPARE(editor->selectedPaths(), QStringList{"11"});
        auto* tree = editor->findChild<QTreeView*>(QStringLiteral("contentsTree"));
        auto* text = editor->findChild<QAbstractButton*>(QStringLiteral("pushButtonBlockText"));
        for (int i = 0; i < 3; ++i)
            QTest::mouseClick(text, Qt::LeftButton);
        QCOMPARE(at(QStringLiteral("11"))->childCount(), 3);

        editor->setSelectedPaths({QStringLiteral("11 0"), QStringLiteral("11 1")});
        tree->setFocus();
        QTest::keyClick(tree, Qt::Key_G, Qt::ControlModifier);
        QCOMPARE(at(QStringLiteral("11"))->childCount(), 2);
        CBase* group = nullptr;
        for (int i = 0; i < 2; ++i) {
            if (at(QStringLiteral("11"))->childAt(i)->objectType() == CEnums::ObjectTypeGroup)
                group = at(QStringLiteral("11"))->childAt(i);
        }
        QVERIFY(group);
        QCOMPARE(group->childCount(), 2);

        const QString groupPath = group->path();
        auto* first = qobject_cast<CPageItem*>(group->childAt(0));
        auto* second = qobject_cast<CPageItem*>(group->childAt(1));
        second->setX(first->x() + 0.2);
        editor->setSelectedPaths({groupPath + QStringLiteral(" 0"), groupPath + QStringLiteral(" 1")});
        editor->findChild<QAction*>(QStringLiteral("actionLeft"))->trigger();
        QCOMPARE(first->x(), second->x());

        editor->setSelectedPath(QStringLiteral("11"));
        const int before = editor->undoStack()->count();
        editor->findChild<QAction*>(QStringLiteral("actionPageLayoutSymmetric"))->trigger();
        QCOMPARE(editor->undoStack()->count(), before + 1);

        compareTree(editor->contentModel()->indexByPath(QStringLiteral("11")), at(QStringLiteral("11")));
        tree->expandAll();
        tree->doItemsLayout();
        QTest::qWait(200);
        QVERIFY(editor->grab().save(artefacts() + QStringLiteral("/itemops.png")));
        // The same tree rebuilt from the model, to set beside the picture of the live tree.
        tree->reset();
        tree->expandAll();
        tree->doItemsLayout();
        QTest::qWait(200);
        QVERIFY(editor->grab().save(artefacts() + QStringLiteral("/itemops-reset.png")));
    }
};

QTEST_MAIN(TestItemOpsXvfb)
#include "tst_itemops_xvfb.moc"
