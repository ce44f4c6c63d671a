#include "../selection/SelectionFixture.h"
#include "CScriptArgument.h"
#include "EditorStartup.h"
#include "PanelClickEntry.h"
#include "CScriptArgumentEditor.h"
#include "CScriptsEditor.h"
#include "CScriptsModel.h"
#include "TestHelpers.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QScopeGuard>
#include <QSplitter>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QStyleOptionViewItem>
#include <QTabBar>
#include <QTabWidget>
#include <QTextLayout>
#include <QToolButton>
#include <QTableView>
#include <QtTest>

#include <algorithm>
#include <memory>

// The Actions panel in the real main window (offscreen) at the window's default size and at
// 1280 x 800, beside entries whose argument editors are wide: the script table shows every one of
// its columns from Source to Arguments, every column wide enough for its header and for the text of
// each of its cells, and every argument editor of the shown tab stands whole inside the detail
// pane, its tabs whole, no scroll buttons beside them.
class ScriptsPanelFitTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_settingsDir;
    std::unique_ptr<CEditor> m_editor;
    QSize m_defaultSize;

    static QRect onWindow(const QWidget* widget)
    {
        return QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
    }

    // The part of `widget` a person sees: cut by every widget it sits in.
    static QRect seen(const QWidget* widget)
    {
        QRect rect = onWindow(widget);
        for (const QWidget* up = widget->parentWidget(); up; up = up->parentWidget())
            rect &= onWindow(up);
        return rect;
    }

    // A new block of `kind` on page 1.
    CBase* addBlock(CBlock::DelegateEnum kind)
    {
        CBase* page = m_editor->project()->baseByPath(QStringLiteral("1"));
        if (!m_editor->setCurrentPath(QStringLiteral("1")))
            return nullptr;
        m_editor->addBlock(kind);
        return page->childAt(page->childCount() - 1);
    }

    // A new entry on T1's click running `action` on `target`, its row current in the panel; the
    // model row, or -1.
    int addEntry(const QString& action, const CBase* target) { return addClickEntry(m_editor.get(), action, target); }

    // The condition of the current entry as the author fills it on the IF tab: the body of
    // `request`, "equal to (==)", and a typed constant.
    bool fillCondition(int row, const CBase* request)
    {
        CScriptsEditor* panel = m_editor->scriptsEditor();
        CScriptsModel* model = panel->model();
        const int first = model->entryAt(row)->argumentsCount() + CScriptsModel::FirstArgumentColumn - 3;
        const CScriptArgument body =
            CScriptArgument::createPropertyArg(request->id(), CEnums::SubObjectDelegate, QStringLiteral("httpBody"));
        if (!model->setData(model->index(row, first), body.toString(), CScriptsModel::EditDataRole))
            return false;
        const QList<CScriptArgumentEditor*> editors = panel->conditionEditors();
        editors.at(1)->conditionOperatorWidget()->setCurrentIndex(1);
        auto* value = qobject_cast<QLineEdit*>(editors.at(2)->editorWidget());
        if (!value)
            return false;
        QTest::keyClicks(value, QStringLiteral("42"));
        const CScriptEntry* entry = model->entryAt(row);
        return entry->argument(entry->argumentsCount() - 1).getConstValue().toString() == QLatin1String("42");
    }

    // The room the header gives the column's text at its present width.
    static int headerLabelWidth(const QHeaderView* header, int column)
    {
        QStyleOptionHeader option;
        option.initFrom(header);
        option.state |= QStyle::State_Horizontal;
        option.orientation = Qt::Horizontal;
        option.section = column;
        option.rect = QRect(0, 0, header->sectionSize(column), header->height());
        if (header->sortIndicatorSection() == column)
            option.sortIndicator = QStyleOptionHeader::SortDown;
        return header->style()->subElementRect(QStyle::SE_HeaderLabel, &option, header).width();
    }

    // The columns from Source to Arguments lie in the table's viewport (the condition, last, may
    // run past it); every shown column is wide enough for its header's text.
    static QString tableUnreadable(const QTableView* table)
    {
        const QHeaderView* header = table->horizontalHeader();
        // The sections of a selected row's columns are drawn in bold where the header marks them.
        QFont font = header->font();
        font.setBold(header->highlightSections());
        QStringList cut;
        for (int column = 0; column < header->count(); ++column) {
            if (header->isSectionHidden(column))
                continue;
            const QString text = table->model()->headerData(column, Qt::Horizontal).toString();
            const int left = header->sectionViewportPosition(column);
            const int width = header->sectionSize(column);
            const bool outside = left < 0 || left + width > table->viewport()->width();
            const int room = headerLabelWidth(header, column);
            const int needed = QFontMetrics(font).horizontalAdvance(text);
            if ((column <= CScriptsModel::FirstArgumentColumn && outside) || room < needed)
                cut.append(QStringLiteral("\"%1\" at %2, %3 px, %4 for the text of %5")
                               .arg(text)
                               .arg(left)
                               .arg(width)
                               .arg(room)
                               .arg(needed));
        }
        return cut.isEmpty() ? QString()
                             : QStringLiteral("in a viewport %1 px wide: ").arg(table->viewport()->width())
                                   + cut.join(QStringLiteral("; "));
    }

    // Every cell of every shown column, in every entry of the table, shows its text whole: the
    // room the style leaves the text in a cell of the column's width, as the delegate draws it.
    static QString cellsCut(const QTableView* table)
    {
        const QAbstractItemModel* model = table->model();
        const QStyle* style = table->style();
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1;
        const int icon = table->iconSize().isValid() ? table->iconSize().width()
                                                     : style->pixelMetric(QStyle::PM_SmallIconSize, nullptr, table);
        QStringList cut;
        for (int row = 0; row < model->rowCount(); ++row) {
            for (int column = 0; column < model->columnCount(); ++column) {
                if (table->isColumnHidden(column))
                    continue;
                const QModelIndex index = model->index(row, column);
                QStyleOptionViewItem option;
                option.initFrom(table);
                option.widget = table;
                option.font = table->font();
                option.rect = QRect(0, 0, table->columnWidth(column), table->rowHeight(row));
                option.text = index.data(Qt::DisplayRole).toString();
                option.features |= QStyleOptionViewItem::HasDisplay;
                option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
                option.decorationPosition = QStyleOptionViewItem::Left;
                option.decorationSize = QSize(icon, icon);
                const QVariant decoration = index.data(Qt::DecorationRole);
                if (decoration.isValid()) {
                    option.features |= QStyleOptionViewItem::HasDecoration;
                    option.icon = decoration.value<QIcon>();
                    if (option.icon.isNull())
                        option.icon = QIcon(decoration.value<QPixmap>());
                }
                const QVariant font = index.data(Qt::FontRole);
                if (font.isValid())
                    option.font = font.value<QFont>().resolve(option.font);
                option.fontMetrics = QFontMetrics(option.font);
                const int room =
                    style->subElementRect(QStyle::SE_ItemViewItemText, &option, table).width() - 2 * margin;
                // Measured as the style measures it before it elides: the laid out line.
                QTextLayout layout(option.text, option.font);
                QTextOption unwrapped;
                unwrapped.setWrapMode(QTextOption::ManualWrap);
                layout.setTextOption(unwrapped);
                layout.beginLayout();
                QTextLine line = layout.createLine();
                line.setLineWidth(QWIDGETSIZE_MAX);
                layout.endLayout();
                const qreal needed = line.naturalTextWidth();
                if (needed > room)
                    cut.append(QStringLiteral("\"%1\" in %2 of row %3 (%4 px for %5)")
                                   .arg(option.text, model->headerData(column, Qt::Horizontal).toString())
                                   .arg(row)
                                   .arg(room)
                                   .arg(needed, 0, 'f', 1));
            }
        }
        return cut.isEmpty() ? QString() : QStringLiteral("cut cells: ") + cut.join(QStringLiteral("; "));
    }

    // Every shown editor of the tab, and each of its fields, whole in the visible pane and as wide
    // as its labels and boxes need.
    static QString editorsHidden(const QWidget* page, const QList<CScriptArgumentEditor*>& editors)
    {
        const QRect pane = seen(page);
        QStringList hidden;
        for (int i = 0; i < editors.size(); ++i) {
            const CScriptArgumentEditor* editor = editors.at(i);
            if (!editor->isVisible())
                continue;
            if (!pane.contains(onWindow(editor)) || editor->width() < editor->minimumSizeHint().width())
                hidden.append(QStringLiteral("editor %1 at %2,%3 %4 px wide (needs %5) in the pane %6..%7")
                                  .arg(i)
                                  .arg(onWindow(editor).x())
                                  .arg(onWindow(editor).y())
                                  .arg(editor->width())
                                  .arg(editor->minimumSizeHint().width())
                                  .arg(pane.left())
                                  .arg(pane.right()));
            for (const QWidget* field : editor->findChildren<QWidget*>()) {
                if (field->isVisible() && (field->focusPolicy() & Qt::TabFocus) && !field->focusProxy()
                    && !pane.contains(onWindow(field)))
                    hidden.append(QStringLiteral("editor %1's %2 %3").arg(i).arg(field->metaObject()->className(),
                                                                              field->objectName()));
            }
        }
        return hidden.join(QStringLiteral("; "));
    }

    // Every tab of the detail pane whole where a person sees it.
    static QString tabsCut(const QTabWidget* details)
    {
        const QTabBar* bar = details->tabBar();
        const QRect visible = seen(bar);
        QStringList cut;
        for (int i = 0; i < bar->count(); ++i) {
            if (!visible.contains(bar->tabRect(i).translated(onWindow(bar).topLeft())))
                cut.append(bar->tabText(i));
        }
        // Scroll buttons beside the tabs say that the bar has less room than its tabs.
        for (const QToolButton* button : bar->findChildren<QToolButton*>()) {
            if (button->isVisible())
                cut.append(QStringLiteral("a scroll button"));
        }
        return cut.isEmpty() ? QString() : QStringLiteral("cut tabs: ") + cut.join(QStringLiteral(", "));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_settingsDir.isValid());
        m_editor = SelectionFixture::startEditor(m_settingsDir);
        // The program's own style and fonts, which set the widths of its labels and boxes.
        EditorStartup::applyLook(qApp);
        m_editor->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_editor.get()));
        m_defaultSize = m_editor->size();
        QVERIFY(SelectionFixture::buildShowingPage1(m_editor.get()));
        m_editor->findChild<QAbstractButton*>(QStringLiteral("buttonOpenActions"))->setChecked(true);
        QVERIFY(m_editor->scriptsEditor());
    }

    void cleanupTestCase() { SelectionFixture::stopEditor(m_editor); }

    void anEntryStaysInPlaceWhileItIsMade_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("page");
        // First: the pane side by side with the table, where nothing else holds its height.
        QTest::newRow("on a full HD screen") << QSize(1920, 1061) << QStringLiteral("6");
        QTest::newRow("at the default size") << QSize() << QStringLiteral("3");
        QTest::newRow("at 1280 x 800") << QSize(1280, 800) << QStringLiteral("4");
    }

    // An author adds the first entry of a page and chooses its event, target and action (one with
    // a wide editor) in the row's cells: the new row comes where the table and the pane were, and
    // after each choice the row, the table and the pane are where they were, so that the next
    // click lands on the cell or box it was aimed at. Run first, with a panel that has not yet
    // shown any entry's editors, opened as low as it goes (as the remembered height opens it on a
    // tall screen).
    void anEntryStaysInPlaceWhileItIsMade()
    {
        QFETCH(QSize, size);
        QFETCH(QString, page);
        m_editor->resize(size.isValid() ? size : m_defaultSize);
        QVERIFY(m_editor->setCurrentPath(page));
        m_editor->addBlock(CBlock::DelegateArticle);
        const CBase* block = m_editor->project()->baseByPath(page)->childAt(0);
        QVERIFY(block);
        QVERIFY(m_editor->setCurrentPath(block->path()));
        CScriptsEditor* panel = m_editor->scriptsEditor();
        CScriptsModel* model = panel->model();
        auto* table = panel->findChild<QTableView*>(QStringLiteral("scriptTable"));
        const QWidget* details = panel->findChild<QWidget*>(QStringLiteral("dataWidget"));
        QTRY_COMPARE(model->rowCount(), 0);
        auto* splitter = m_editor->findChild<QSplitter*>(QStringLiteral("splitterActions"));
        QVERIFY(splitter);
        const QList<int> opened = splitter->sizes();
        splitter->setSizes({opened.value(0) + opened.value(1) - 1, 1});
        const auto reopen = qScopeGuard([&] { splitter->setSizes(opened); });
        // Where the row, the table and the pane are once the panel's own layout passes are done:
        // the same on three looks running.
        const auto settled = [&](int row) {
            QStringList last;
            int same = 0;
            const bool still = QTest::qWaitFor([&] {
                QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
                const QRect cell = table->visualRect(panel->getModelIndex(row, 2));
                const QStringList now = {
                    QStringLiteral("row %1..%2").arg(table->viewport()->mapTo(m_editor.get(), cell.topLeft()).y())
                        .arg(table->viewport()->mapTo(m_editor.get(), cell.bottomLeft()).y()),
                    QStringLiteral("table at %1,%2").arg(onWindow(table).x()).arg(onWindow(table).y()),
                    // Beside the table the pane's left edge follows the width of the entry's
                    // editors; its top stays.
                    QStringLiteral("pane's top at %1").arg(onWindow(details).y())};
                same = now == last ? same + 1 : 0;
                last = now;
                return same >= 3;
            });
            return still ? last : QStringList{QStringLiteral("never still")};
        };
        const QStringList empty = settled(-1).mid(1);
        const int row = panel->addRow();
        QVERIFY(row >= 0);
        QTRY_COMPARE(panel->currentRow(), row);
        const QStringList added = settled(row);
        QCOMPARE(added.mid(1), empty);
        const QString text = model->possibleObjectTexts().value(model->possibleObjectIds().indexOf(block->id()));
        const struct
        {
            int column;
            QString value;
        } steps[] = {{2, QStringLiteral("Click")}, {3, text}, {4, QStringLiteral("Set opacity")}};
        for (const auto& step : steps) {
            QVERIFY(model->setData(model->index(row, step.column), step.value, Qt::EditRole));
            QCOMPARE(settled(row), added);
        }
        QCOMPARE(model->index(row, 4).data().toString(), QStringLiteral("Set opacity"));
        QVERIFY(panel->argumentEditors().first()->isVisible());
    }

    void wideEditorsLeaveTheTableReadable_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("condition");
        const struct
        {
            const char* name;
            const char* action;
            CBlock::DelegateEnum kind;
            bool condition;
        } cases[] = {{"Set opacity on a text", "Set opacity", CBlock::DelegateArticle, false},
                     {"Get on an HTTP request", "Get", CBlock::DelegateHttpRequest, false},
                     {"Arithmetic on a number variable", "Arithmetic", CBlock::DelegateVarNumber, false},
                     {"an IF with three operands", "Set opacity", CBlock::DelegateArticle, true}};
        for (const QSize size : {QSize(), QSize(1280, 800)}) {
            const QString at = size.isValid() ? QStringLiteral(" at 1280 x 800") : QStringLiteral(" at the default size");
            for (const auto& each : cases)
                QTest::newRow(qPrintable(QLatin1String(each.name) + at))
                    << size << QString::fromLatin1(each.action) << int(each.kind) << each.condition;
        }
    }

    void wideEditorsLeaveTheTableReadable()
    {
        QFETCH(QSize, size);
        QFETCH(QString, action);
        QFETCH(int, kind);
        QFETCH(bool, condition);
        m_editor->resize(size.isValid() ? size : m_defaultSize);
        const CBase* request = condition ? addBlock(CBlock::DelegateHttpRequest) : nullptr;
        const int row = addEntry(action, addBlock(CBlock::DelegateEnum(kind)));
        QVERIFY(row >= 0);
        CScriptsEditor* panel = m_editor->scriptsEditor();
        auto* details = panel->findChild<QTabWidget*>(QStringLiteral("dataWidget"));
        if (condition) {
            details->setCurrentIndex(1);
            QVERIFY(fillCondition(row, request));
        }
        auto* table = panel->findChild<QTableView*>(QStringLiteral("scriptTable"));
        const QList<CScriptArgumentEditor*> editors = condition ? panel->conditionEditors() : panel->argumentEditors();
        const auto shown = std::count_if(editors.begin(), editors.end(), [](const QWidget* e) { return e->isVisible(); });
        QVERIFY(shown >= 1);
        if (condition || action == QLatin1String("Arithmetic"))
            QCOMPARE(shown, 3);
        // The panel lays itself out again a moment after the entry is shown.
        const QWidget* tableFrame = panel->findChild<QWidget*>(QStringLiteral("frame"));
        const auto faults = [&] {
            // Geometry a person sees: the layouts asked for are done.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            const bool overlap = onWindow(tableFrame).intersects(onWindow(details));
            return QStringList{tableUnreadable(table), cellsCut(table), editorsHidden(details->currentWidget(), editors),
                               tabsCut(details),
                               overlap ? QStringLiteral("the table reaches under the pane") : QString()}
                .join(QLatin1Char(' '))
                .trimmed();
        };
        // Found three times running: the panel's own layout passes, which runs a moment later, are done.
        int clean = 0;
        QTRY_VERIFY2((clean = faults().isEmpty() ? clean + 1 : 0) >= 3, qPrintable(faults()));
        QVERIFY(m_editor->grab().save(TestHelpers::artefacts()
                                      + QStringLiteral("/actions-fit-%1.png").arg(QTest::currentDataTag())));
    }
};

QTEST_MAIN(ScriptsPanelFitTest)
#include "tst_scriptspanelfit.moc"
