#include "SelectionFixture.h"

#include "CInspector.h"
#include "CScriptArgumentEditor.h"
#include "CScriptsEditor.h"
#include "CScriptsModel.h"
#include "PanelClickEntry.h"
#include "XdoTool.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QQuickView>
#include <QScreen>
#include <QScrollArea>
#include <QSplitter>
#include <QHeaderView>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QTreeView>
#include <QUndoStack>
#include <QtTest>

#include <algorithm>
#include <memory>

// The real main window worked by keyboard on a display: Tab walks the inspector's shown page
// and the Actions panel's detail tab in the order a reader scans them and then leaves them,
// Tab and Shift+Tab leave the script table, and Ctrl+Y redoes from the project tree.
class TestKeyboardXvfb : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_settingsDir;
    std::unique_ptr<CEditor> m_editor;
    QQuickView* m_view = nullptr;

    QTreeView* tree() const { return m_editor->findChild<QTreeView*>(QStringLiteral("contentsTree")); }

    static QRect onWindow(const QWidget* widget)
    {
        return QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
    }

    // What a person can reach in `scope`: shown, enabled fields that take Tab, with an area.
    static QSet<QWidget*> reachable(const QWidget* scope)
    {
        QSet<QWidget*> fields;
        for (QWidget* widget : scope->findChildren<QWidget*>()) {
            if (!widget->isVisible() || !widget->isEnabled() || !(widget->focusPolicy() & Qt::TabFocus)
                || widget->width() == 0 || widget->height() == 0 || widget->focusProxy()
                || qobject_cast<QScrollArea*>(widget))
                continue;
            bool part = false;
            for (QWidget* up = widget->parentWidget(); up && up != scope; up = up->parentWidget())
                part = part || qobject_cast<QAbstractSpinBox*>(up) || qobject_cast<QComboBox*>(up)
                       || qobject_cast<QAbstractItemView*>(up) || qobject_cast<QPlainTextEdit*>(up)
                       || qobject_cast<QTextEdit*>(up);
            if (!part)
                fields.insert(widget);
        }
        return fields;
    }

    // `next` comes after `previous` for a reader: on the same line further right, or lower.
    static bool readsAfter(const QRect& previous, const QRect& next)
    {
        const bool sameLine = next.center().y() <= previous.bottom() && next.center().y() >= previous.top();
        return sameLine ? next.x() > previous.x() : next.center().y() > previous.center().y();
    }

    // Presses Tab (or Shift+Tab) on the focused widget as the keyboard does, `count` times at
    // most, and returns the widgets the focus went to while it stayed in `scope`.
    static QList<QWidget*> walk(const QWidget* scope, bool forward, int count)
    {
        QList<QWidget*> visited;
        for (int i = 0; i < count; ++i) {
            QWidget* focus = QApplication::focusWidget();
            if (!focus)
                break;
            QTest::keyClick(focus, forward ? Qt::Key_Tab : Qt::Key_Backtab, forward ? Qt::NoModifier : Qt::ShiftModifier);
            QWidget* now = QApplication::focusWidget();
            if (!now || !scope->isAncestorOf(now))
                break;
            while (now->focusProxy())
                now = now->focusProxy();
            visited.append(now);
        }
        return visited;
    }

    void checkScreenOrder(const QList<QWidget*>& visited)
    {
        for (int i = 1; i < visited.size(); ++i) {
            const QRect a = onWindow(visited.at(i - 1));
            const QRect b = onWindow(visited.at(i));
            QVERIFY2(readsAfter(a, b), qPrintable(QStringLiteral("%1 %2 before %3 %4")
                                                      .arg(visited.at(i - 1)->objectName())
                                                      .arg(QString::number(a.y()) + "," + QString::number(a.x()))
                                                      .arg(visited.at(i)->objectName())
                                                      .arg(QString::number(b.y()) + "," + QString::number(b.x()))));
        }
    }

    // Runs the layout requests that are waiting: the widgets then have the places their layouts
    // give them for the sizes they have now.
    static void settleLayouts() { QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest); }

private slots:
    void initTestCase()
    {
        QVERIFY(!qEnvironmentVariableIsEmpty("DISPLAY"));
        QVERIFY(m_settingsDir.isValid());
        const QString failed = SelectionFixture::startShown(m_settingsDir, &m_editor, &m_view);
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        // The keys go to the active window, as a person's do.
        m_editor->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_editor.get()));
    }

    void cleanupTestCase()
    {
        m_editor.reset();
        CContentController::setView(nullptr);
        CContentController::shutdown();
    }

    void inspectorPages_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("the geometry page") << "tbGeometry";
        QTest::newRow("the style page") << "tbStyle";
        QTest::newRow("the widget settings page") << "tbSettings";
    }

    // From the page's first field Tab reaches every field once, in screen order, then leaves
    // the inspector; Shift+Tab walks back the same way.
    void inspectorPages()
    {
        QFETCH(QString, button);
        QVERIFY(m_editor->setCurrentPath(QStringLiteral("1 0")));
        auto* inspector = qobject_cast<CInspector*>(m_editor->getInspector(IInspector::AllInOne));
        QVERIFY(inspector);
        auto* section = inspector->findChild<QAbstractButton*>(button);
        QVERIFY(section);
        section->click();
        QTest::qWait(200);
        auto* pages = inspector->findChild<QTabWidget*>(QStringLiteral("mainTabWidget"));
        QVERIFY(pages);
        QWidget* page = pages->currentWidget();
        const QSet<QWidget*> fields = reachable(page);
        QVERIFY(fields.size() > 2);

        section->setFocus(Qt::OtherFocusReason);
        QList<QWidget*> forward = walk(inspector, true, fields.size() + 5);
        QVERIFY(!forward.isEmpty());
        const QSet<QWidget*> reached(forward.begin(), forward.end());
        QStringList missed;
        for (QWidget* field : fields - reached)
            missed.append(field->objectName() + QLatin1Char(':') + QLatin1String(field->metaObject()->className()));
        QStringList extra;
        for (QWidget* field : reached - fields)
            extra.append(field->objectName() + QLatin1Char(':') + QLatin1String(field->metaObject()->className()));
        QStringList walked;
        for (QWidget* field : forward)
            walked.append(field->objectName());
        QWidget* last = QApplication::focusWidget();
        QVERIFY2(reached == fields, qPrintable(QStringLiteral("missed %1; extra %2; walked %3; now %4 %5")
                                                   .arg(missed.join(' '), extra.join(' '), walked.join(' '))
                                                   .arg(last ? last->objectName() : QString("none"))
                                                   .arg(last ? last->metaObject()->className() : "")));
        QCOMPARE(forward.size(), fields.size());
        checkScreenOrder(forward);
        QVERIFY(!inspector->isAncestorOf(QApplication::focusWidget()));

        forward.last()->setFocus(Qt::OtherFocusReason);
        QList<QWidget*> back = walk(inspector, false, fields.size() + 5);
        std::reverse(back.begin(), back.end());
        QCOMPARE(back, forward.mid(0, forward.size() - 1));
    }

    // The table hands Tab to the shown detail tab's fields, in screen order; Shift+Tab leaves it.
    void actionsPanel_data()
    {
        QTest::addColumn<int>("tab");
        QTest::newRow("the Arguments tab") << 0;
        QTest::newRow("the IF tab") << 1;
        QTest::newRow("the Repeats tab") << 3;
    }

    void actionsPanel()
    {
        QFETCH(int, tab);
        m_editor->findChild<QAbstractButton*>(QStringLiteral("buttonOpenActions"))->setChecked(true);
        CScriptsEditor* panel = m_editor->scriptsEditor();
        QVERIFY(panel);
        QVERIFY(m_editor->setCurrentPath(QStringLiteral("1 0")));
        if (panel->model()->rowCount() == 0) {
            const int row = panel->addRow();
            QVERIFY(row >= 0);
            CScriptsModel* model = panel->model();
            QVERIFY(model->setData(model->index(row, 2), QStringLiteral("Click"), Qt::EditRole));
            QString target;
            for (const QString& text : model->possibleObjectTexts()) {
                if (text.contains(QStringLiteral("T3")))
                    target = text;
            }
            QVERIFY(model->setData(model->index(row, 3), target, Qt::EditRole));
            QVERIFY(model->setData(model->index(row, 4), QStringLiteral("Set opacity"), Qt::EditRole));
        }
        auto* table = panel->findChild<QTableView*>(QStringLiteral("scriptTable"));
        auto* details = panel->findChild<QTabWidget*>(QStringLiteral("dataWidget"));
        QVERIFY(table && details);
        table->selectRow(0);
        QTRY_VERIFY(panel->currentRow() >= 0);
        details->setCurrentIndex(tab);
        QTest::qWait(200);
        const QSet<QWidget*> fields = reachable(details->currentWidget());
        QVERIFY(!fields.isEmpty());

        table->setFocus(Qt::OtherFocusReason);
        const QList<QWidget*> visited = walk(panel, true, 30);
        QVERIFY(!visited.isEmpty());
        QSet<QWidget*> detail;
        for (QWidget* widget : visited) {
            if (details->currentWidget()->isAncestorOf(widget))
                detail.insert(widget);
        }
        QCOMPARE(detail, fields);
        QList<QWidget*> inPage;
        for (QWidget* widget : visited) {
            if (fields.contains(widget))
                inPage.append(widget);
        }
        checkScreenOrder(inPage);

        // Shift+Tab from the table leaves the panel at once, whatever cell is current.
        table->setCurrentIndex(panel->getModelIndex(panel->currentRow(), 4));
        table->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(table, Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(!panel->isAncestorOf(QApplication::focusWidget()));
        QCOMPARE(table->currentIndex().column(), 4);
    }

    // At the editor's default size on the 1920 x 1080 screen, the argument and condition editors of
    // an action with three arguments ("Arithmetic" on a number variable) show their labels whole,
    // and no Type box reaches into the next editor; also when the first editor showed a property
    // with long names before, whose page it no longer shows.
    void argumentEditorsFit_data()
    {
        QTest::addColumn<bool>("propertyBefore");
        QTest::newRow("a new entry") << false;
        QTest::newRow("after an entry with an HTTP answer's property") << true;
    }

    void argumentEditorsFit()
    {
        QFETCH(bool, propertyBefore);
        m_editor->setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
        m_editor->findChild<QAbstractButton*>(QStringLiteral("buttonOpenActions"))->setChecked(true);
        CScriptsEditor* panel = m_editor->scriptsEditor();
        QVERIFY(panel);
        CBase* page = m_editor->project()->baseByPath(QStringLiteral("1"));
        QVERIFY(m_editor->setCurrentPath(QStringLiteral("1")));
        m_editor->addBlock(CBlock::DelegateHttpRequest);
        CBase* request = page->childAt(page->childCount() - 1);
        QVERIFY(m_editor->setCurrentPath(QStringLiteral("1")));
        m_editor->addBlock(CBlock::DelegateVarNumber);
        CBase* number = page->childAt(page->childCount() - 1);
        QVERIFY(m_editor->setCurrentPath(QStringLiteral("1 0")));
        CScriptsModel* model = panel->model();
        auto* table = panel->findChild<QTableView*>(QStringLiteral("scriptTable"));
        QString target;
        for (const QString& text : model->possibleObjectTexts()) {
            if (text.contains(number->title()))
                target = text;
        }
        const auto addEntry = [&](const QString& action) {
            const int row = panel->addRow();
            if (row < 0 || !model->setData(model->index(row, 2), QStringLiteral("Click"), Qt::EditRole)
                || !model->setData(model->index(row, 3), target, Qt::EditRole)
                || !model->setData(model->index(row, 4), action, Qt::EditRole))
                return -1;
            table->selectRow(panel->getModelIndex(row, 1).row());
            return row;
        };
        if (propertyBefore) {
            const int row = addEntry(QStringLiteral("Set number"));
            QVERIFY(row >= 0);
            QTRY_COMPARE(panel->currentRow(), row);
            const CScriptArgument body = CScriptArgument::createPropertyArg(request->id(), CEnums::SubObjectDelegate,
                                                                            QStringLiteral("httpBody"));
            QVERIFY(model->setData(model->index(row, CScriptsModel::FirstArgumentColumn), body.toString(),
                                   CScriptsModel::EditDataRole));
            QTRY_VERIFY(panel->argumentEditors().at(0)->propertyPropertyWidget()->isVisible());
            QTest::qWait(100);
        }
        const int row = addEntry(QStringLiteral("Arithmetic"));
        QVERIFY(row >= 0);
        auto* details = panel->findChild<QTabWidget*>(QStringLiteral("dataWidget"));
        QTRY_COMPARE(panel->currentRow(), row);
        for (int tab : {0, 1}) {
            details->setCurrentIndex(tab);
            QTest::qWait(300);
            // The table and the detail pane side by side, neither over the other.
            QWidget* tableFrame = panel->findChild<QWidget*>(QStringLiteral("frame"));
            QTRY_VERIFY(!onWindow(tableFrame).intersects(onWindow(details)));
            QTest::qWait(100);
            QVERIFY(m_editor->grab().save(TestHelpers::artefacts() + QStringLiteral("/actions-editors-%1-%2.png")
                                                                         .arg(propertyBefore ? "after" : "new")
                                                                         .arg(tab)));
            const QList<CScriptArgumentEditor*> editors =
                tab == 0 ? panel->argumentEditors() : panel->conditionEditors();
            QRect previous;
            for (CScriptArgumentEditor* editor : editors) {
                QVERIFY(editor->isVisible());
                const QRect area = onWindow(editor);
                for (QLabel* label : editor->findChildren<QLabel*>()) {
                    if (!label->isVisible() || label->text().isEmpty())
                        continue;
                    QVERIFY2(label->width() >= label->sizeHint().width(),
                             qPrintable(QStringLiteral("\"%1\" is cut").arg(label->text())));
                    QVERIFY2(area.contains(onWindow(label)), qPrintable(label->text()));
                }
                const QRect type = onWindow(editor->typeWidget());
                if (editor->typeWidget()->isVisible())
                    QVERIFY2(area.contains(type), qPrintable(QStringLiteral("the Type box leaves its editor")));
                QVERIFY2(!previous.intersects(area),
                         qPrintable(QStringLiteral("two editors overlap: %1,%2 %3 wide and %4,%5 %6 wide")
                                        .arg(previous.x()).arg(previous.y()).arg(previous.width())
                                        .arg(area.x()).arg(area.y()).arg(area.width())));
                previous = area;
            }
        }
    }

    // The Actions panel open with a new entry on T1 whose action is `action` on a new block of
    // `kind` on page 1, its row current; the entry's model row.
    int actionsEntry(const QString& action, CBlock::DelegateEnum kind)
    {
        m_editor->findChild<QAbstractButton*>(QStringLiteral("buttonOpenActions"))->setChecked(true);
        CScriptsEditor* panel = m_editor->scriptsEditor();
        CBase* page = m_editor->project()->baseByPath(QStringLiteral("1"));
        if (!panel || !m_editor->setCurrentPath(QStringLiteral("1")))
            return -1;
        m_editor->addBlock(kind);
        return addClickEntry(m_editor.get(), action, page->childAt(page->childCount() - 1));
    }

    // An entry whose argument editors are wide, in the window at 1600 x 1000: the table shows its
    // columns from Source to Delay whole, and the detail pane its tabs.
    void wideEditorsKeepTheTabsWhole_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("kind");
        QTest::newRow("Set opacity on a text") << "Set opacity" << int(CBlock::DelegateArticle);
        QTest::newRow("Get on an HTTP request") << "Get" << int(CBlock::DelegateHttpRequest);
        QTest::newRow("Arithmetic on a number variable") << "Arithmetic" << int(CBlock::DelegateVarNumber);
    }

    // Beside wide argument editors the detail pane keeps its tab bar whole.
    void wideEditorsKeepTheTabsWhole()
    {
        QFETCH(QString, action);
        QFETCH(int, kind);
        m_editor->showNormal();
        m_editor->setGeometry(QRect(QPoint(0, 0), QSize(1600, 1000)));
        QTRY_COMPARE(m_editor->size(), QSize(1600, 1000));
        QVERIFY(actionsEntry(action, CBlock::DelegateEnum(kind)) >= 0);
        CScriptsEditor* panel = m_editor->scriptsEditor();
        auto* details = panel->findChild<QTabWidget*>(QStringLiteral("dataWidget"));
        QTabBar* tabs = details->tabBar();
        for (int tab : {0, 1}) {
            details->setCurrentIndex(tab);
            // The panel lays itself out again once the window has its new size.
            for (int i = 0; i < tabs->count(); ++i)
                QTRY_VERIFY2(tabs->rect().contains(tabs->tabRect(i)),
                             qPrintable(QStringLiteral("the tab \"%1\" is cut: %2 px of %3")
                                            .arg(tabs->tabText(i))
                                            .arg(tabs->width())
                                            .arg(tabs->sizeHint().width())));
            QVERIFY(m_editor->grab().save(TestHelpers::artefacts()
                                          + QStringLiteral("/actions-wide-%1-%2.png").arg(QTest::currentDataTag()).arg(tab)));
        }
    }

    // With the Actions panel open, Ctrl+I hides the inspector and brings it back as wide as it
    // was, its fields whole.
    void inspectorComesBackWhole()
    {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        m_editor->setGeometry(screen);
        QVERIFY(actionsEntry(QStringLiteral("Arithmetic"), CBlock::DelegateVarNumber) >= 0);
        auto* frame = m_editor->findChild<QWidget*>(QStringLiteral("frameInspector"));
        auto* inspector = qobject_cast<CInspector*>(m_editor->getInspector(IInspector::AllInOne));
        QVERIFY(frame && inspector);
        // The width it comes back to is the one the window's new size gives it: the window system
        // has resized the window and the layouts have taken the size down to the inspector.
        QTRY_COMPARE(m_editor->size(), screen.size());
        settleLayouts();
        const int before = frame->width();
        QVERIFY(before > 0);
        m_editor->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_editor.get()));
        tree()->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(tree()->hasFocus());
        XdoTool::run({"key", "ctrl+i"});
        auto* splitter = m_editor->findChild<QSplitter*>(QStringLiteral("splitter"));
        QVERIFY(splitter);
        QTRY_VERIFY2(splitter->sizes().value(2) == 0,
                     qPrintable(QStringLiteral("sizes %1 %2 %3, focus %4")
                                    .arg(splitter->sizes().value(0)).arg(splitter->sizes().value(1)).arg(splitter->sizes().value(2))
                                    .arg(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString())));
        XdoTool::run({"key", "ctrl+i"});
        QTRY_VERIFY(splitter->sizes().value(2) > 0);
        settleLayouts();
        QVERIFY2(frame->width() >= before, qPrintable(QStringLiteral("%1 px wide, %2 before").arg(frame->width()).arg(before)));
        QVERIFY2(inspector->width() >= inspector->minimumSizeHint().width(),
                 qPrintable(QStringLiteral("%1 px wide, its fields need %2").arg(inspector->width()).arg(inspector->minimumSizeHint().width())));
        QVERIFY(QGuiApplication::primaryScreen()->grabWindow(0).save(TestHelpers::artefacts()
                                                                     + QStringLiteral("/inspector-back.png")));
    }

    // Tab from outside enters the Actions panel at its script table, wherever the window's focus
    // chain meets the panel (at the argument's value box, made when its entry was shown), and
    // Shift+Tab at the shown tab's last field; going round the window with the keyboard's own
    // Tab enters it at the table, and the next Tab goes on to the detail tab.
    void tabEntersTheActionsPanel()
    {
        QVERIFY(actionsEntry(QStringLiteral("Get"), CBlock::DelegateHttpRequest) >= 0);
        QVERIFY(actionsEntry(QStringLiteral("Set opacity"), CBlock::DelegateArticle) >= 0);
        CScriptsEditor* panel = m_editor->scriptsEditor();
        auto* table = panel->findChild<QTableView*>(QStringLiteral("scriptTable"));
        auto* details = panel->findChild<QTabWidget*>(QStringLiteral("dataWidget"));
        details->setCurrentIndex(0);
        QWidget* value = panel->argumentEditors().at(0)->editorWidget();
        QVERIFY(qobject_cast<QDoubleSpinBox*>(value));
        m_editor->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_editor.get()));
        QTest::qWait(200);
        const auto from = [](QWidget* start, QWidget* landing, Qt::FocusReason reason) {
            start->setFocus(Qt::OtherFocusReason);
            QTRY_VERIFY(start->hasFocus());
            landing->setFocus(reason);
        };
        from(tree(), value, Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), table);
        from(tree(), table, Qt::BacktabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), value);

        tree()->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(tree()->hasFocus());
        QStringList walked;
        QStringList entered;
        bool inside = false;
        for (int i = 0; i < 150; ++i) {
            QWidget* before = QApplication::focusWidget();
            XdoTool::run({"key", "Tab"});
            // Every stop of the walk hands the focus on: one that keeps it would trap the keyboard.
            QTRY_VERIFY2(QApplication::focusWidget() != before,
                         qPrintable(QStringLiteral("Tab stays at %1 after %2")
                                        .arg(before ? QLatin1String(before->metaObject()->className()) + QLatin1Char(' ')
                                                          + before->objectName()
                                                    : QStringLiteral("(a window of its own)"),
                                             walked.join(QStringLiteral(", ")))));
            QWidget* focus = QApplication::focusWidget();
            const bool now = focus && panel->isAncestorOf(focus);
            if (now && !inside)
                entered.append(QLatin1String(focus->metaObject()->className()) + QLatin1Char(' ') + focus->objectName());
            inside = now;
            walked.append(focus ? QLatin1String(focus->metaObject()->className()) + QLatin1Char(' ') + focus->objectName()
                                : QStringLiteral("(a window of its own)"));
        }
        walked.removeDuplicates();
        QVERIFY2(!entered.isEmpty(), qPrintable(QStringLiteral("Tab went round %1").arg(walked.join(QStringLiteral(", ")))));
        for (const QString& landing : qAsConst(entered))
            QCOMPARE(landing, QStringLiteral("CTableView scriptTable"));
        table->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(table->hasFocus());
        XdoTool::run({"key", "Tab"});
        QTRY_VERIFY(QApplication::focusWidget() != table);
        QVERIFY(details->isAncestorOf(QApplication::focusWidget()));
    }

    // Ctrl+Y in the project tree redoes, as it does over the live view and in the panel, also
    // after a text control of the live view had the keys.
    void redoFromTheTree()
    {
        QUndoStack* stack = m_editor->undoStack();
        QVERIFY(m_editor->setCurrentPath(QStringLiteral("1")));
        m_editor->findChild<QAbstractButton*>(QStringLiteral("pushButtonBlockText"))->click();
        const int count = m_editor->project()->baseByPath(QStringLiteral("1"))->childCount();
        // The author typed into a text control of the live view before going to the tree: the
        // view still names that control its focus item.
        QVERIFY(QMetaObject::invokeMethod(m_editor.get(), "setHaveFocusedTextControls", Q_ARG(bool, true)));
        tree()->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(tree()->hasFocus());
        // The keys as the keyboard sends them, through the window's shortcuts.
        XdoTool::run({"key", "ctrl+z"});
        QTRY_COMPARE(m_editor->project()->baseByPath(QStringLiteral("1"))->childCount(), count - 1);
        QVERIFY(tree()->hasFocus());
        XdoTool::run({"key", "ctrl+y"});
        QTRY_COMPARE(m_editor->project()->baseByPath(QStringLiteral("1"))->childCount(), count);
        QCOMPARE(stack->index(), stack->count());
        QTest::qWait(200);
        QVERIFY(QGuiApplication::primaryScreen()->grabWindow(0).save(TestHelpers::artefacts()
                                                                     + QStringLiteral("/keyboard-redo.png")));
    }
};

QTEST_MAIN(TestKeyboardXvfb)
#include "tst_keyboard_xvfb.moc"
