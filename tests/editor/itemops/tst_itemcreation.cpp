/*
 * Creates blocks, controls, groups and pages through the buttons and actions of a live CEditor,
 * then reads back the current path, the undo count and the new object. init() rebuilds the
 * document and shows page 3, which has no blocks, so a first block lands at "3 0". trigger() finds
 * the widget or action by its object name, so these tests also cover the wiring from the window to
 * the editor's slots. Tests that need existing blocks work on page 1, which holds a block, a group
 * and a block.
 */
#include "../publishing/ModalAnswerer.h"
#include "../selection/SelectionFixture.h"

#include "CContentTreeMenu.h"
#include "CAppPaths.h"
#include "CControlsDelegate.h"
#include "CDatabasesModel.h"
#include "CEditorDataProcessor.h"

#include <QAbstractButton>
#include <QAction>
#include <QtTest>

#include <memory>

// Creation through the widget bar and the Insert menu, on the editor's own window.
class TestItemCreation : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_settingsDir;
    std::unique_ptr<CEditor> m_editor;

    CEditor* editor() const { return m_editor.get(); }
    CBase* at(const QString& path) const { return m_editor->project()->baseByPath(path); }
    CPageItem* item(const QString& path) const { return qobject_cast<CPageItem*>(at(path)); }

    // The check matters because creation goes by the current object: if the selection did not
    // take, the new block would land elsewhere.
    void select(const QString& path)
    {
        editor()->setSelectedPath(path);
        QCOMPARE(editor()->currentPath(), path);
    }

    void setPageSize(int width, int height)
    {
        editor()->magazine()->setWidth(width);
        editor()->magazine()->setHeight(height);
    }

    // Runs a widget slot by its menu action or, for a name starting "pushButton", a click on the button.
    void trigger(const QString& name)
    {
        // A real mouse click is sent to buttons, while menu entries are triggered without opening
        // the menu. The name is checked before use, so a renamed widget is reported by name
        // instead of being dereferenced as null.
        if (name.startsWith(QLatin1String("pushButton"))) {
            auto* button = editor()->findChild<QAbstractButton*>(name);
            QVERIFY2(button, qPrintable(name));
            QTest::mouseClick(button, Qt::LeftButton);
        } else {
            auto* action = editor()->findChild<QAction*>(name);
            QVERIFY2(action, qPrintable(name));
            action->trigger();
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_settingsDir.isValid());
        m_editor = SelectionFixture::startEditor(m_settingsDir);
    }

    void cleanupTestCase() { SelectionFixture::stopEditor(m_editor); }

    void init()
    {
        // Each wait lets the selection settle before the next step. Showing page 3 too early would
        // let the later selection of "0" be mistaken for its result. The page size is set again
        // for each row because controlGeometry() changes it.
        SelectionFixture::build(editor());
        QTRY_COMPARE(editor()->selectedPaths(), QStringList{"0"});
        SelectionFixture::display(3);
        QTRY_COMPARE(editor()->selectedPaths(), QStringList{"3"});
        setPageSize(1280, 720);
    }

    // kind is the number expected from delegateType(). A controlType of -1 marks a block that is
    // not a control, and an empty title means the expected one is derived from the kind's readable
    // name. Several sources may lead to the same kind: both "pushButtonBlockText" and
    // "actionArticle" give 0.
    void widgetSlots_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("controlType");

        const struct
        {
            const char* source;
            int kind;
            const char* title;
            int controlType;
        } rows[] = {
            {"pushButtonBlockText", 0, "Text", -1},
            {"actionArticle", 0, "Text", -1},
            {"pushButtonBlockGallery", 1, "Image gallery", -1},
            {"actionGallery", 1, "Image gallery", -1},
            {"pushButtonBlockSound", 2, "Audio", -1},
            {"pushButtonBlockWeb", 3, "Web view", -1},
            {"pushButtonBlockYoutube", 4, "Youtube video", -1},
            {"pushButtonBlockMap", 5, "Map", -1},
            {"pushButtonBlockVideo", 6, "Video", -1},
            {"pushButtonBlockDragVideo", 7, "Animation", -1},
            {"pushButtonBlockCamera", 8, "Camera", -1},
            {"actionConvert_to_images", 1, "Image gallery", -1},
            {"pushButtonBlockImgmap", 10, "Diorama", -1},
            {"pushButtonBlock3dModel", 11, "3d model", -1},
            {"pushButtonBlockChart", 12, "Chart", -1},
            {"pushButtonBlockTable", 13, "Table", -1},
            {"actionButton", 14, "Button", 0},
            {"actionSlider", 14, "Slider", 5},
            {"actionTextArea", 14, "TextArea", 7},
            {"actionTextField", 14, "TextField", 8},
            {"actionTumbler", 14, "Tumbler", 9},
            {"actionImageButton", 14, "ImageButton", 10},
            {"actionSwitch", 14, "Switch", 11},
            {"actionDial", 14, "Dial", 3},
            {"actionListView", 14, "ListView", 12},
            {"actionMessageBox", 14, "MessageBox", 13},
            {"pushButtonBlockCalendar", 15, "Calendar", -1},
            {"pushButtonBlockRecord", 16, "Audio recorder", -1},
            {"actionPdf_Viewer", 18, "Pdf viewer", -1},
            {"pushButtonBlockHttpRequest", 19, "Http request", -1},
            {"actionString", 20, "", -1},
            {"actionNumber", 21, "", -1},
            {"actionBoolean", 22, "", -1},
            {"actionDate", 23, "", -1},
            {"actionArray", 24, "", -1},
            {"actionTimer", 25, "", -1},
            {"pushButtonBlockPurchase", 26, "", -1},
        };
        // The source name doubles as the row's tag, so a failure names the button or action at
        // fault.
        for (const auto& row : rows)
            QTest::newRow(row.source) << row.source << row.kind << row.title << row.controlType;
    }

    // Each slot makes one block of its kind at the end of the current page, as one undo step.
    // A media block asks for its file at once (cancelled here: the block stays without media);
    // a chart's sample database follows as a step of its own.
    void widgetSlots()
    {
        QFETCH(QString, source);
        QFETCH(int, kind);
        QFETCH(QString, title);
        QFETCH(int, controlType);

        const int steps = editor()->undoStack()->count();
        CDatabasesModel* databases = editor()->magazine()->databasesModel();
        const int databaseCount = databases->rowCount();
        // Has to exist before the trigger, because a file dialog would block inside the click
        // until it is answered.
        ModalAnswerer answerer;
        trigger(source);
        // These kinds ask for a file, so one dialog is expected from them and none from the
        // others. Kind 0, a text block, must finish without a question.
        const bool asks = QList<int>({1, 2, 6, 7, 10, 11, 18}).contains(kind);
        QCOMPARE(answerer.seen.size(), asks ? 1 : 0);
        // Work may still be running after the click returns, so the undo count is read once the
        // data processor is idle, with a minute as the limit.
        QVERIFY(QTest::qWaitFor([this] { return !editor()->dataProcessor()->isBusy(); }, 60000));
        QCOMPARE(editor()->undoStack()->count(), steps + (kind == CBlock::DelegateCharts ? 2 : 1));
        CBlock* block = editor()->currentBlock();
        QVERIFY(block);
        QCOMPARE(editor()->currentPath(), QStringLiteral("3 0"));
        QCOMPARE(int(block->delegateType()), kind);
        // Kinds without a fixed title are named after their type, with the first letter raised to
        // upper case as the editor shows it.
        if (title.isEmpty()) {
            QString human = CBlock::typeStrHuman(kind);
            human[0] = human.at(0).toUpper();
            title = human;
        }
        // The space after the title matters: "Text " does not match a block called "TextArea" or
        // "TextField" with a suffix.
        QVERIFY2(block->title().startsWith(title + QLatin1Char(' ')), qPrintable(block->title()));
        if (controlType >= 0) {
            auto* controls = qobject_cast<CControlsDelegate*>(block->delegate());
            QVERIFY(controls);
            QCOMPARE(int(controls->controlType()), controlType);
        }
        // The chart's sample rows are a database of the project, listed with the others and the chart's own.
        const bool chart = kind == CBlock::DelegateCharts;
        QCOMPARE(databases->rowCount(), databaseCount + (chart ? 1 : 0));
        if (chart) {
            // The new database is expected last in the list. Indexes start at 0, so its index
            // equals the number of rows before the click.
            const QString database = block->property("database").toString();
            QVERIFY(!database.isEmpty());
            QCOMPARE(databases->databaseInfoIndex(database), databaseCount);
            QVERIFY2(QFileInfo::exists(QDir(CAppPaths::databasesPath()).filePath(database)), qPrintable(database));
            // The database's own step takes the entry away and brings it back.
            editor()->undoStack()->undo();
            QCOMPARE(databases->rowCount(), databaseCount);
            editor()->undoStack()->redo();
            QCOMPARE(databases->databaseInfoIndex(database), databaseCount);
        }
    }

    void componentSlot()
    {
        editor()->addCustomDelegate();
        QVERIFY(editor()->currentBlock());
        QCOMPARE(editor()->currentBlock()->delegateType(), CBlock::DelegateCustom);
    }

    // Geometry is given as fractions of the page, and the control is centred. A text field 0.8
    // wide and 0.1 high starts at (1 - 0.8) / 2 = 0.1 and (1 - 0.1) / 2 = 0.45; a slider 0.025
    // high starts at 0.4875. The expected values belong to the page size in the same row.
    void controlGeometry_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QRectF>("geometry");
        QTest::newRow("text field on a portrait page")
            << "actionTextField" << 720 << 1280 << QRectF(0.1, 0.45, 0.8, 0.1);
        QTest::newRow("dial on a landscape page") << "actionDial" << 1280 << 720 << QRectF(0.39, 0.245, 0.22, 0.51);
        QTest::newRow("button on a landscape page") << "actionButton" << 1280 << 720 << QRectF(0.39, 0.415, 0.22, 0.17);
        QTest::newRow("slider on a portrait page") << "actionSlider" << 720 << 1280 << QRectF(0.3, 0.4875, 0.4, 0.025);
    }

    void controlGeometry()
    {
        QFETCH(QString, action);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QRectF, geometry);
        // The size has to be set before the trigger, since the control is laid out while it is
        // created.
        setPageSize(width, height);
        trigger(action);
        CBlock* block = editor()->currentBlock();
        QVERIFY(block);
        // Compared with a tolerance, as fractions such as 0.4875 and 0.22 may differ in the last
        // digits after the arithmetic.
        QVERIFY(qAbs(block->x() - geometry.x()) < 1e-9);
        QVERIFY(qAbs(block->y() - geometry.y()) < 1e-9);
        QVERIFY(qAbs(block->width() - geometry.width()) < 1e-9);
        QVERIFY(qAbs(block->height() - geometry.height()) < 1e-9);
        // The sizing is part of the creation step: one undo removes the block.
        editor()->undoStack()->undo();
        QCOMPARE(editor()->project()->baseByPath(QStringLiteral("3"))->childCount(), 0);
    }

    // In a group a control is titled and typed but keeps the default geometry.
    void controlInGroupKeepsGeometry()
    {
        SelectionFixture::display(1);
        QTRY_COMPARE(editor()->selectedPaths(), QStringList{"1"});
        // The group already holds one nested group at "1 1 0", so the new control goes to its end,
        // at "1 1 1".
        select(QStringLiteral("1 1"));
        trigger(QStringLiteral("actionTextField"));
        QCOMPARE(editor()->currentPath(), QStringLiteral("1 1 1"));
        CBlock* block = editor()->currentBlock();
        QVERIFY(block->title().startsWith(QLatin1String("TextField ")));
        // 8 is the text field's control type, as in the table of widgetSlots_data().
        QCOMPARE(int(qobject_cast<CControlsDelegate*>(block->delegate())->controlType()), 8);
        QCOMPARE(QRectF(block->x(), block->y(), block->width(), block->height()), QRectF(0.25, 0.25, 0.5, 0.5));
    }

    // A current block puts the new one right behind it, among its siblings; a current group or
    // page takes it as its last child. So "1 1 0 0" and its parent "1 1 0" both lead to "1 1 0 1",
    // by different rules.
    void placement_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("created");
        QTest::newRow("after the current block") << "1 0" << "1 1";
        QTest::newRow("after a block inside a group") << "1 1 0 0" << "1 1 0 1";
        QTest::newRow("at the end of a current group") << "1 1 0" << "1 1 0 1";
        QTest::newRow("at the end of a current page") << "1" << "1 3";
    }

    void placement()
    {
        QFETCH(QString, current);
        QFETCH(QString, created);
        select(current);
        trigger(QStringLiteral("pushButtonBlockText"));
        QCOMPARE(editor()->currentPath(), created);
        QCOMPARE(editor()->currentBlock()->delegateType(), CBlock::DelegateArticle);
    }

    void noContainerNoBlock()
    {
        select(QStringLiteral("-1"));
        const int steps = editor()->undoStack()->count();
        // With the project current and no current page to fall back on, addBlock() has nowhere to
        // put a block and must leave the undo stack alone.
        CContentController::m_currentPage = nullptr;
        editor()->addBlock(CBlock::DelegateArticle);
        QCOMPARE(editor()->undoStack()->count(), steps);
    }

    void structureCommands()
    {
        const int pages = editor()->magazine()->pagesCount();
        trigger(QStringLiteral("actionAdd_page"));
        QCOMPARE(editor()->magazine()->pagesCount(), pages + 1);
        // The tree menu has its own action for adding a page, checked apart from the one in the
        // window's menu.
        editor()->findChild<CContentTreeMenu*>()->addPageAction()->trigger();
        QCOMPARE(editor()->magazine()->pagesCount(), pages + 2);

        // A group goes to the end of the block's container, never right after the block.
        SelectionFixture::display(1);
        QTRY_COMPARE(editor()->selectedPaths(), QStringList{"1"});
        // Page 1 has three children, so the end of the container is "1 3"; right after the block
        // would have been "1 1".
        select(QStringLiteral("1 0"));
        trigger(QStringLiteral("actionAddGroup"));
        QCOMPARE(editor()->currentPath(), QStringLiteral("1 3"));
        QCOMPARE(editor()->currentBase()->objectType(), CEnums::ObjectTypeGroup);
    }

    void groupingTwoBlocksIsOneStep()
    {
        SelectionFixture::display(1);
        QTRY_COMPARE(editor()->selectedPaths(), QStringList{"1"});
        // Pointers are kept because grouping moves both blocks, and their old paths no longer lead
        // to them.
        CBase* t1 = at(QStringLiteral("1 0"));
        CBase* t3 = at(QStringLiteral("1 2"));
        editor()->setSelectedPaths({QStringLiteral("1 0"), QStringLiteral("1 2")});
        const int steps = editor()->undoStack()->count();
        trigger(QStringLiteral("actionCreateGroupFromSelection"));
        QCOMPARE(editor()->undoStack()->count(), steps + 1);
        QVERIFY(t1->parentBase() == t3->parentBase());
        QCOMPARE(t1->parentBase()->objectType(), CEnums::ObjectTypeGroup);
        QCOMPARE(t1->parentBase()->childCount(), 2);
        // One undo has to dissolve the group and return both blocks to their old places on either
        // side of the group at "1 1".
        editor()->undoStack()->undo();
        QCOMPARE(at(QStringLiteral("1 0"))->title(), QStringLiteral("T1"));
        QCOMPARE(at(QStringLiteral("1 2"))->title(), QStringLiteral("T3"));
    }

    // The selection may span pages and nested groups. A page in it is passed over without stopping
    // the conversion of the blocks beside it. The kept column names a block outside the selection,
    // here on the master page, which must not change its kind.
    void conversion_data()
    {
        QTest::addColumn<QStringList>("selection");
        QTest::addColumn<QStringList>("converted");
        QTest::addColumn<QStringList>("kept");
        QTest::newRow("three kinds to video")
            << QStringList{"1 0", "1 1 0 0", "2 0"} << QStringList{"1 0", "1 1 0 0", "2 0"} << QStringList{};
        QTest::newRow("a page among the blocks") << QStringList{"3", "1 0", "1 2"} << QStringList{"1 0", "1 2"}
                                                 << QStringList{"0 0"};
    }

    // The tree menu's "Video" converts the selected blocks in one step; the project becomes current.
    void conversion()
    {
        QFETCH(QStringList, selection);
        QFETCH(QStringList, converted);
        QFETCH(QStringList, kept);
        editor()->setSelectedPaths(selection);
        const int steps = editor()->undoStack()->count();
        QAction* video = nullptr;
        // The entry is found by its visible text, so the label is part of what this test relies
        // on.
        for (QAction* entry : editor()->findChild<CContentTreeMenu*>()->convertActions()) {
            if (entry->text() == QLatin1String("Video"))
                video = entry;
        }
        QVERIFY(video);
        video->trigger();
        QCOMPARE(editor()->undoStack()->count(), steps + 1);
        // Conversion happens in place: the blocks are looked up again by the paths they had
        // before, and must now be videos.
        for (const QString& path : converted)
            QCOMPARE(qobject_cast<CBlock*>(at(path))->delegateType(), CBlock::DelegateVideo);
        for (const QString& path : kept)
            QVERIFY(qobject_cast<CBlock*>(at(path))->delegateType() != CBlock::DelegateVideo);
        // The empty path is the project root in the tree, distinct from "-1", which stands for the
        // project button.
        QCOMPARE(editor()->selectedPaths(), QStringList{""});
        editor()->undoStack()->undo();
        QCOMPARE(qobject_cast<CBlock*>(at(QStringLiteral("1 0")))->delegateType(), CBlock::DelegateArticle);
    }

    void projectButton()
    {
        auto* button = editor()->findChild<QAbstractButton*>(QStringLiteral("pushButtonProject"));
        QTest::mouseClick(button, Qt::LeftButton);
        // Both ways of reaching the project give a project object, but the button reports "-1" and
        // shows itself as checked.
        QCOMPARE(editor()->currentPath(), QStringLiteral("-1"));
        QCOMPARE(editor()->currentBase()->objectType(), CEnums::ObjectTypeProject);
        QVERIFY(button->isChecked());
    }
};

QTEST_MAIN(TestItemCreation)
#include "tst_itemcreation.moc"
