#include "CScriptArgumentEditor.h"
#include "CScriptsEditor.h"
#include "CScriptsEditorArgumentMenu.h"
#include "CScriptsFilterModel.h"
#include "ScriptsFixture.h"
#include "ui_CScriptsEditor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QClipboard>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QSpinBox>
#include <QTabBar>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

// The "Actions" panel on real widgets (offscreen): its state, its tabs, and the argument
// editors and menu that write into the current entry, one undo step per change.
class ScriptsEditorTest : public QObject
{
    Q_OBJECT

private:
    struct Panel
    {
        ScriptsFixture f;
        std::unique_ptr<CScriptsEditor> editor;

        explicit Panel(CBase* current = nullptr, const QVector<CScriptEntry>& stored = {})
        {
            for (const CScriptEntry& entry : stored)
                f.store(entry);
            editor = std::make_unique<CScriptsEditor>();
            QObject::connect(editor.get(), &CScriptsEditor::execCommand,
                             [this](CUndoCommand* command) { f.editor.execCommand(command); });
            editor->resize(1200, 400);
            editor->show();
            editor->setBase(current ? current : f.home);
        }

        // Makes the model row current, as a click in the table does.
        void select(int row)
        {
            const QModelIndex view = editor->getModelIndex(row, 1);
            editor->form()->scriptTable->setCurrentIndex(view);
            editor->setActiveIndex(view);
        }

        CScriptsModel* model() const { return editor->model(); }

        // A new row on `source`, its event, target and action picked from the cells' lists as a
        // click does (the target by a text naming it); the model row, or -1.
        int pick(CBase* source, const QString& event, const QString& target, const QString& action)
        {
            editor->setBase(source);
            const int row = editor->addRow();
            if (row < 0)
                return -1;
            QString targetText;
            for (const QString& text : model()->possibleObjectTexts()) {
                if (text.contains(target))
                    targetText = text;
            }
            if (!model()->setData(model()->index(row, 2), event, Qt::EditRole)
                || !model()->setData(model()->index(row, 3), targetText, Qt::EditRole)
                || !model()->setData(model()->index(row, 4), action, Qt::EditRole))
                return -1;
            select(row);
            return row;
        }
        CScriptEntry stored(CBase* owner, int at = 0) const { return owner->scriptAdaptor()->entries().value(at); }
    };

private slots:
    void initTestCase() { CIntrospection::registerMetaTypes(); }

    void construction()
    {
        Panel p;
        Ui::CScriptsEditor* ui = p.editor->form();
        QCOMPARE(p.editor->windowTitle(), QStringLiteral("Actions"));
        QVERIFY(!ui->frameBottomBar->isVisible());
        for (int tab = 1; tab <= 3; ++tab)
            QVERIFY(!ui->dataWidget->isTabEnabled(tab));
        QVERIFY(!ui->dataArguments->isVisible());
        QCOMPARE(ui->dataAnimationType->itemText(0), QStringLiteral("None"));
        QCOMPARE(ui->dataAnimationType->itemData(0).toInt(), -2);
        QCOMPARE(ui->dataAnimationType->itemData(1).toInt(), -1);
        QCOMPARE(ui->dataAnimationType->count(), 19);
        const QList<int> shown = {1, 2, 3, 4, 5, 8, 9};
        const QList<int> widths = {115, 115, 115, 115, 50, 190};
        for (int column = 0; column < CScriptsModel::ColumnCount; ++column)
            QCOMPARE(!ui->scriptTable->isColumnHidden(column), shown.contains(column));
        for (int i = 0; i < widths.size(); ++i)
            QCOMPARE(ui->scriptTable->columnWidth(shown.at(i)), widths.at(i));
        QVERIFY(ui->scriptTable->horizontalHeader()->stretchLastSection());
        QCOMPARE(p.editor->argumentEditors().size(), 3);
        QCOMPARE(p.editor->conditionEditors().size(), 3);
    }

    // Which tabs open, and which are green, for the current entry.
    void tabs_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QList<bool>>("enabled"); // tabs 1, 2, 3
        QTest::addColumn<QList<bool>>("green");
        QTest::newRow("no action yet") << "new" << QList<bool>{false, false, false} << QList<bool>{false, false, false};
        QTest::newRow("animated, default easing") << "animated" << QList<bool>{true, true, true}
                                                  << QList<bool>{false, false, false};
        QTest::newRow("condition and repeats") << "conditionRepeats" << QList<bool>{true, true, true}
                                               << QList<bool>{true, true, true};
        QTest::newRow("set-property") << "set" << QList<bool>{false, false, true} << QList<bool>{false, false, false};
    }

    void tabs()
    {
        QFETCH(QString, kind);
        QFETCH(QList<bool>, enabled);
        QFETCH(QList<bool>, green);
        ScriptsFixture probe;
        Q_UNUSED(probe)
        Panel p;
        CScriptEntry entry;
        if (kind == "new") {
            entry.setSource(p.f.object("box"));
            entry.setTarget(p.f.object("box"));
        } else if (kind == "set") {
            entry.setSource(p.f.object("start"));
            entry.setTarget(p.f.object("box"));
            CScriptMethod action;
            action.setName(QStringLiteral("setProperty"));
            entry.setAction(action);
            entry.setType(CScriptEntry::SetProperty);
            entry.setPropertyName(CScriptArgument::createConstArg(QStringLiteral("pageItemOpacity")));
        } else {
            entry = p.f.entry("start", "box");
            entry.setAnimationType(-1);
            if (kind == "conditionRepeats") {
                entry.setAnimationType(-2);
                entry.setRepeats(3);
                entry.setArgument(2, CScriptArgument::createConstArg("equal to (==)"));
            }
        }
        p.f.store(entry);
        p.select(0);
        QCOMPARE(p.model()->entryAt(0)->type(), entry.type());
        const QColor normal = p.editor->form()->dataWidget->tabBar()->tabTextColor(0);
        for (int tab = 1; tab <= 3; ++tab) {
            QCOMPARE(p.editor->form()->dataWidget->isTabEnabled(tab), enabled.at(tab - 1));
            QCOMPARE(p.editor->form()->dataWidget->tabBar()->tabTextColor(tab) == QColor(Qt::green), green.at(tab - 1));
            if (!green.at(tab - 1))
                QCOMPARE(p.editor->form()->dataWidget->tabBar()->tabTextColor(tab), normal);
        }
    }

    // Each field edit is one command; undo restores the field and the entry.
    void fieldEdits()
    {
        Panel p(nullptr, {});
        CScriptEntry entry = p.f.entry("start", "box");
        entry.setAnimationType(-1);
        p.f.store(entry);
        p.select(0);
        Ui::CScriptsEditor* ui = p.editor->form();
        // The fresh opacity argument took its typed value when the row was shown.
        const int shown = p.f.editor.stack.count();
        ui->dataRepeats->setValue(4);
        QCOMPARE(p.f.editor.stack.count(), shown + 1);
        QCOMPARE(p.stored(p.f.start).repeats(), 4u);
        ui->dataAnimationType->setCurrentIndex(ui->dataAnimationType->findData(25));
        QCOMPARE(p.f.editor.stack.count(), shown + 2);
        QCOMPARE(p.stored(p.f.start).animationType(), 25);
        p.f.editor.stack.undo();
        p.f.editor.stack.undo();
        QCOMPARE(p.stored(p.f.start).repeats(), 1u);
        QCOMPARE(p.stored(p.f.start).animationType(), -1);
        p.select(0);
        QCOMPARE(ui->dataRepeats->value(), 1);
        QCOMPARE(p.f.editor.stack.count(), shown + 2);
        QCOMPARE(p.f.editor.stack.index(), shown);
    }

    // (entry, column) -> the editor's page, value widget and title.
    void argumentEditor_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("widgetClass");
        QTest::addColumn<QString>("special");
        QTest::addColumn<QString>("title");
        QTest::newRow("opacity: a double") << "actionSetOpacity" << 0 << "QDoubleSpinBox" << "" << "Opacity";
        QTest::newRow("parallax loops: Infinity") << "actionParallax" << 2 << "QSpinBox" << "Infinity" << "loops";
        QTest::newRow("condition operand") << "actionSetOpacity" << 1 << "QLineEdit" << "" << "Variable 1";
        QTest::newRow("condition operator") << "actionSetOpacity" << 2 << "" << "" << "_ifop";
    }

    void argumentEditor()
    {
        QFETCH(QString, action);
        QFETCH(int, position);
        QFETCH(QString, widgetClass);
        QFETCH(QString, special);
        QFETCH(QString, title);
        Panel p;
        p.f.store(p.f.entry("start", "box", action));
        const int count = p.stored(p.f.start).argumentsCount();
        p.select(0);
        const bool condition = position >= count - 3;
        CScriptArgumentEditor* editor = condition ? p.editor->conditionEditors().at(position - (count - 3))
                                                  : p.editor->argumentEditors().at(position);
        QVERIFY(!editor->isHidden());
        QCOMPARE(editor->nameLabel()->text(), title);
        if (title == "_ifop") {
            QVERIFY(editor->conditionOperatorWidget()->isVisibleTo(editor));
            QVERIFY(!editor->nameLabel()->isVisibleTo(editor));
            return;
        }
        QVERIFY(editor->editorWidget());
        QCOMPARE(QString::fromLatin1(editor->editorWidget()->metaObject()->className()), widgetClass);
        if (auto* box = qobject_cast<QAbstractSpinBox*>(editor->editorWidget()))
            QCOMPARE(box->specialValueText(), special);
    }

    // An argument editor takes the width of the page it shows: after showing a property, whose
    // boxes hold the object's long property names, a constant takes no more room than in an
    // editor that never showed a property. Wider, it reached under the next editor's labels.
    void argumentEditorWidthFollowsItsPage()
    {
        const auto entries = [](ScriptsFixture& f) {
            const CScriptArgument property = CScriptArgument::createPropertyArg(f.n->id(), CEnums::SubObjectDelegate,
                                                                                QStringLiteral("integerNumber"));
            f.store(f.entry("start", "box", "actionSetOpacity", {property}));
            f.store(f.entry("start", "n", "actionArithmetic"));
        };
        const auto rowOf = [](Panel& p, const QString& action) {
            for (int row = 0; row < p.model()->rowCount(); ++row) {
                if (p.model()->entryAt(row)->action().name() == action)
                    return row;
            }
            return -1;
        };
        Panel fresh;
        entries(fresh.f);
        fresh.model()->reset();
        fresh.select(rowOf(fresh, "actionArithmetic"));
        CScriptArgumentEditor* never = fresh.editor->argumentEditors().at(0);
        QVERIFY(never->editorWidget());

        Panel p;
        entries(p.f);
        p.model()->reset();
        p.select(rowOf(p, "actionSetOpacity"));
        CScriptArgumentEditor* editor = p.editor->argumentEditors().at(0);
        QVERIFY(editor->propertyPropertyWidget()->count() > 0);
        QVERIFY(editor->propertyPropertyWidget()->isVisibleTo(editor));
        p.select(rowOf(p, "actionArithmetic"));
        QVERIFY(!editor->propertyPropertyWidget()->isVisibleTo(editor));
        QCOMPARE(editor->minimumSizeHint().width(), never->minimumSizeHint().width());
    }

    // Binding writes nothing back unless the stored argument is a fresh empty constant; a user
    // change is one command.
    void bindingAndUserChange()
    {
        Panel p;
        // Parallax direction 1..4: a stored 9 is out of range but stays as it is.
        p.f.store(p.f.entry("start", "box", "actionParallax",
                            {CScriptArgument::createConstArg(9), CScriptArgument::createConstArg(100),
                             CScriptArgument::createConstArg(1)}));
        p.select(0);
        QCOMPARE(p.f.editor.stack.count(), 0);
        QCOMPARE(p.stored(p.f.start).argument(0).getConstValue().toInt(), 9);
        auto* box = qobject_cast<QSpinBox*>(p.editor->argumentEditors().at(0)->editorWidget());
        QVERIFY(box);
        box->setValue(3);
        QCOMPARE(p.f.editor.stack.count(), 1);
        QCOMPARE(p.stored(p.f.start).argument(0).getConstValue().toInt(), 3);

        // A fresh argument gets its typed value once.
        Panel fresh;
        fresh.f.store(fresh.f.entry("start", "box", "actionSetOpacity"));
        fresh.select(0);
        QCOMPARE(fresh.f.editor.stack.count(), 1);
        QCOMPARE(fresh.stored(fresh.f.start).argument(0).getConstValue().type(), QVariant::Double);
    }

    // The operator is stored untranslated and shown in the UI language.
    void operatorUnderTranslation()
    {
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral("magazine_ru"), qEnvironmentVariable("QUILLORA_BIN")));
        QCoreApplication::installTranslator(&translator);
        Panel p;
        p.f.store(p.f.entry("start", "box"));
        p.select(0);
        CScriptArgumentEditor* op = p.editor->conditionEditors().at(1);
        op->conditionOperatorWidget()->setCurrentIndex(3);
        QVERIFY(op->conditionOperatorWidget()->currentText() != QStringLiteral("greater than (>)"));
        QCOMPARE(p.stored(p.f.start).argument(2).getConstValue().toString(), QStringLiteral("greater than (>)"));
        p.select(0);
        QCOMPARE(op->conditionOperatorWidget()->currentIndex(), 3);
        QCoreApplication::removeTranslator(&translator);
        // Another language's stored text is found by its token.
        QCOMPARE(CScriptArgumentEditor::operatorItemIndex(QStringLiteral("больше (>)")), 3);
    }

    // A stored quick action has no condition: its IF tab edits nothing of the row before.
    void conditionEditorsFollowTheRow()
    {
        Panel p;
        CScriptEntry plain;
        plain.setSource(p.f.object("box"));
        plain.setTarget(p.f.object("box"));
        plain.setDelay(5);
        p.f.store(p.f.entry("start", "box"));
        p.f.store(plain);
        p.select(0);
        QVERIFY(p.editor->conditionEditors().at(0)->index().isValid());
        p.select(1);
        for (CScriptArgumentEditor* editor : p.editor->conditionEditors()) {
            QVERIFY(!editor->index().isValid());
            QVERIFY(!editor->isVisibleTo(p.editor.get()));
        }
    }

    // The argument menu: Box's style opacity written with its sub-object into the clicked row;
    // no menu on the operator cell.
    void argumentMenu()
    {
        Panel p;
        p.f.store(p.f.entry("start", "box", "actionSetOpacity", {}, 10));
        p.f.store(p.f.entry("box", "box", "actionSetOpacity", {}, 20));
        p.editor->on_showAll_toggled(true);
        p.editor->filterModel()->sort(4, Qt::AscendingOrder);
        const int row = p.model()->entryAt(0)->delay() == 20 ? 0 : 1;
        CScriptsEditorArgumentMenu menu(p.model(), p.editor.get(), false);
        QVERIFY(!menu.setup(p.model()->index(row, 10)));
        QVERIFY(menu.setup(p.model()->index(row, 8)));
        QAction* opacity = nullptr;
        for (QAction* objectEntry : menu.propertyMenu()->actions()) {
            if (objectEntry->menu() && objectEntry->menu()->property("objectId").toUInt() == p.f.box->id()) {
                for (QAction* property : objectEntry->menu()->actions()) {
                    if (property->data().toList().value(0) == QStringLiteral("pageItemOpacity") ||
                        (property->data().toList().value(1).toInt() == CEnums::SubObjectStyle &&
                         property->text() == QStringLiteral("opacity")))
                        opacity = property;
                }
            }
        }
        QVERIFY(opacity);
        opacity->trigger();
        QCOMPARE(p.f.editor.stack.count(), 1);
        const CScriptArgument written = p.stored(p.f.box).argument(0);
        QCOMPARE(written.type(), CScriptArgument::Property);
        QCOMPARE(written.propertyObjId(), p.f.box->id());
        QCOMPARE(int(written.propertySubObject()), int(CEnums::SubObjectStyle));
        QCOMPARE(p.stored(p.f.start).argument(0).type(), CScriptArgument::Const);
    }

    // The panel worked by hand: each row an edit as the author makes it and what must hold after.
    void byHand_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::newRow("a row stays selected where it is when its event is chosen") << "event";
        QTest::newRow("another action that takes a condition keeps the row's IF") << "action";
        QTest::newRow("a page argument shows the page's number and name") << "page";
        QTest::newRow("with no entry selected the detail pane is empty") << "none";
        QTest::newRow("another object's table leaves no entry in the detail pane") << "base";
        QTest::newRow("a target that lacks the action leaves no warning") << "target";
    }

    void byHand()
    {
        QFETCH(QString, edit);
        Panel p;
        Ui::CScriptsEditor* ui = p.editor->form();
        CScriptsModel* model = p.model();
        if (edit == "event") {
            QVERIFY(p.pick(p.f.start, "Click", "Box", "Set opacity") >= 0);
            const int row = p.editor->addRow();
            QVERIFY(row >= 0);
            p.select(row);
            const QModelIndex before = p.editor->getModelIndex(row, 2);
            // An event whose text sorts after the other row's "Click".
            QString later;
            for (const QString& text : before.data(ItemModelExtensions::EditTextListRole).toStringList()) {
                if (later.isEmpty() && text.toLower() > QStringLiteral("click"))
                    later = text;
            }
            QVERIFY(!later.isEmpty());
            // As the cell's editor writes it: through the table's own model.
            QVERIFY(p.editor->filterModel()->setData(before, later, Qt::EditRole));
            QCOMPARE(p.stored(p.f.start, 1).event().name().isEmpty(), false);
            QCOMPARE(p.editor->getModelIndex(row, 2).row(), before.row());
            QCOMPARE(ui->scriptTable->currentIndex().row(), before.row());
            QCOMPARE(p.editor->currentRow(), row);
            QVERIFY(ui->scriptTable->selectionModel()->isRowSelected(before.row(), QModelIndex()));
        } else if (edit == "action") {
            const int row = p.pick(p.f.start, "Click", "Box", "Set opacity");
            QVERIFY(row >= 0);
            CScriptArgumentEditor* left = p.editor->conditionEditors().at(0);
            auto* operand = qobject_cast<QLineEdit*>(left->editorWidget());
            QVERIFY(operand);
            operand->setText(QStringLiteral("7"));
            p.editor->conditionEditors().at(1)->conditionOperatorWidget()->setCurrentIndex(1);
            const CScriptEntry before = p.stored(p.f.start);
            const int n = before.argumentsCount();
            QCOMPARE(before.argument(n - 2).getConstValue().toString(), QStringLiteral("equal to (==)"));
            QVERIFY(model->setData(model->index(row, 4), QStringLiteral("Hide"), Qt::EditRole));
            const CScriptEntry after = p.stored(p.f.start);
            QCOMPARE(after.action().name(), QStringLiteral("actionHide"));
            const int m = after.argumentsCount();
            for (int i = 1; i <= 3; ++i)
                QCOMPARE(after.argument(m - i).toString(), before.argument(n - i).toString());
            QVERIFY(ui->dataWidget->tabBar()->tabTextColor(1) == QColor(Qt::green));
        } else if (edit == "page") {
            const int row = p.pick(p.f.start, "Click", "Project", "Go to page");
            QVERIFY(row >= 0);
            auto* pages = qobject_cast<QComboBox*>(p.editor->argumentEditors().at(0)->editorWidget());
            QVERIFY(pages);
            const QString other = QStringLiteral("3 - Other");
            QVERIFY(pages->findText(other) >= 0);
            pages->setCurrentIndex(pages->findText(other));
            QCOMPARE(p.stored(p.f.start).argument(0).getConstValue().toUInt(), p.f.other->id());
            const QString shown = model->index(row, 8).data().toString();
            QCOMPARE(shown, QStringLiteral("'%1'").arg(other));
            QCOMPARE(pages->currentText(), other);
        } else if (edit == "none") {
            const int row = p.pick(p.f.start, "Click", "Box", "Set opacity");
            QVERIFY(row >= 0);
            QVERIFY(!ui->dataActionName->text().isEmpty());
            ui->scriptTable->selectRow(p.editor->getModelIndex(row, 1).row());
            p.editor->removeScript();
            QCOMPARE(p.f.start->scriptAdaptor()->count(), 0);
            QCOMPARE(p.editor->currentRow(), -1);
            QVERIFY(!ui->dataActionName->isVisible() || ui->dataActionName->text().isEmpty());
            QVERIFY(!ui->label_4->isVisible());
            QVERIFY(!ui->dataArguments->isVisible());
            QVERIFY(ui->pushButtonActionInfo->toolTip().isEmpty());
            for (int tab = 1; tab <= 3; ++tab)
                QVERIFY(!ui->dataWidget->isTabEnabled(tab));
        } else if (edit == "base") {
            // The entry lives on page 1: the other page's table does not list it, and coming back
            // to page 1 lists it again without selecting it.
            const int row = p.pick(p.f.start, "Click", "Box", "Set opacity");
            QVERIFY(row >= 0);
            QVERIFY(ui->dataArguments->isVisible());
            for (CBase* next : {static_cast<CBase*>(p.f.far), static_cast<CBase*>(p.f.home)}) {
                p.editor->setBase(next);
                QCOMPARE(p.editor->currentRow(), -1);
                QVERIFY(!ui->scriptTable->selectionModel()->hasSelection());
                QVERIFY(!ui->label_4->isVisible());
                QVERIFY(!ui->dataArguments->isVisible());
                QVERIFY(!ui->dataArguments_2->isVisible());
                for (int tab = 1; tab <= 3; ++tab)
                    QVERIFY(!ui->dataWidget->isTabEnabled(tab));
            }
            QCOMPARE(p.editor->filterModel()->rowCount(), 1);
        } else if (edit == "target") {
            const int row = p.pick(p.f.start, "Click", "Box", "Set opacity");
            QVERIFY(row >= 0);
            static QStringList warnings;
            warnings.clear();
            const QtMessageHandler previous = qInstallMessageHandler(
                [](QtMsgType type, const QMessageLogContext&, const QString& text) {
                    if (type != QtDebugMsg && type != QtInfoMsg)
                        warnings.append(text);
                });
            QString project;
            for (const QString& text : model->possibleObjectTexts()) {
                if (text.contains(QStringLiteral("Project")))
                    project = text;
            }
            const bool changed = model->setData(model->index(row, 3), project, Qt::EditRole);
            p.select(row);
            qInstallMessageHandler(previous);
            QVERIFY(changed);
            QCOMPARE(p.stored(p.f.start).target().id(), p.f.magazine->id());
            QCOMPARE(warnings, QStringList());
        }
    }

    // Copy puts the generated text on the clipboard and shows it as plain text.
    void copy()
    {
        Panel p;
        p.f.store(p.f.entry("start", "box", "actionSetOpacity", {CScriptArgument::createConstArg(0.2)}));
        p.select(0);
        QString shown;
        Qt::TextFormat format = Qt::AutoText;
        QTimer::singleShot(50, [&] {
            auto* box = p.editor->findChild<QMessageBox*>(QStringLiteral("generatedScriptBox"));
            if (!box)
                return;
            shown = box->text();
            format = box->textFormat();
            box->accept();
        });
        p.editor->copyScriptToClipboard();
        QVERIFY(shown.contains(QStringLiteral("actionSetOpacityWithAnimation(0.2")));
        QCOMPARE(QGuiApplication::clipboard()->text(), shown);
        QCOMPARE(format, Qt::PlainText);
    }
};

QTEST_MAIN(ScriptsEditorTest)
#include "tst_scriptseditor.moc"
