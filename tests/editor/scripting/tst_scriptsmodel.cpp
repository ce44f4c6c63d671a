/*
 * Runs the script table model against a small in-memory project and checks its rows, cell texts,
 * edits, removals and drops. Test methods build their own ScriptsFixture, so documents and undo
 * stacks are not carried from one case to the next. The usual path is to build entries with the
 * fixture, store them in the document or push them as undo commands, point the model at a current
 * object with makeModel, and then read cells or call an editing method. Results are judged on
 * three sides: the model's rows, the entries stored on the owning object, and the count and texts
 * of the undo stack. Where rows must follow a change, they are compared with a list that the
 * fixture reads afresh.
 */
#include "CScriptUndoCommand.h"
#include "ContentTreeDrag.h"
#include "MimeType.h"
#include "ScriptsFixture.h"

#include <QDataStream>
#include <QJsonArray>
#include <QMimeData>
#include <QTranslator>
#include <QtTest>

// The script table model on the fixture project: which entries become rows, what the cells
// say, and how each edit becomes one undo command.
class ScriptsModelTest : public QObject
{
    Q_OBJECT

private:
    // Builds a drag payload by hand: a qint16 count followed by one QString per entry. With the
    // default count of -1 the real number of texts is written; another value lets the header
    // disagree with the body, so entriesPayload({}, 1) announces one entry and carries none. A
    // negative count cannot be produced here, because it means "use the real size". The caller
    // owns the returned object.
    static QMimeData* entriesPayload(const QStringList& texts, int count = -1, int truncateTo = -1)
    {
        QByteArray bytes;
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        stream << qint16(count < 0 ? texts.size() : count);
        for (const QString& text : texts)
            stream << text;
        // The cut works on the finished byte array, so it can fall in the middle of the count or
        // of a string.
        if (truncateTo >= 0)
            bytes.truncate(truncateTo);
        auto* data = new QMimeData();
        data->setData(MimeType::ScriptEntries, bytes);
        return data;
    }

private slots:
    // QtTest calls this once before the first test, so the introspection types are registered
    // before a fixture looks up an event, an action or a property.
    void initTestCase() { CIntrospection::registerMetaTypes(); }

    // (current object, stored entries) -> the rows listed, by the entries' names.
    void rows_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QStringList>("stored"); // "source>target" or "source>target@prop-object"
        QTest::addColumn<QStringList>("expected");
        // The expected lists show that start and box lie on home and far on other. "far>far@box"
        // has both ends on other and reaches home through its argument alone, which is why it is
        // expected for both pages.
        const QStringList mixed = {"start>box", "far>far", "project>home", "far>start", "start>start@project",
                                   "far>far@box", "far>far@project"};
        QTest::newRow("project current: entries touching the project")
            << "project" << mixed << QStringList{"project>home", "start>start@project", "far>far@project"};
        QTest::newRow("page current: the page and everything on it, wherever stored")
            << "home" << mixed
            << QStringList{"start>box", "project>home", "far>start", "start>start@project", "far>far@box"};
        QTest::newRow("a block current lists its page's rows")
            << "n" << mixed
            << QStringList{"start>box", "project>home", "far>start", "start>start@project", "far>far@box"};
        QTest::newRow("the other page") << "other" << mixed
                                        << QStringList{"far>far", "far>start", "far>far@box", "far>far@project"};
        QTest::newRow("an entry with both ends on the page is listed once")
            << "home" << QStringList{"box>start"} << QStringList{"box>start"};
    }

    // Turns each spec into a stored entry and remembers which spec its text came from, so that the
    // rows can be translated back and compared. The specs of one case must give different entry
    // texts, because equal texts would share one key in the hash.
    void rows()
    {
        QFETCH(QString, current);
        QFETCH(QStringList, stored);
        QFETCH(QStringList, expected);
        ScriptsFixture f;
        QHash<QString, QString> names;
        for (const QString& spec : stored) {
            // The part before '@' holds the two ends: "start>start@project" gives start and start,
            // and the part after '@' names the object of the property argument.
            const QStringList ends = spec.section(QLatin1Char('@'), 0, 0).split(QLatin1Char('>'));
            QVector<CScriptArgument> arguments;
            if (spec.contains(QLatin1Char('@')))
                arguments.append(CScriptArgument::createPropertyArg(f.objects.value(spec.section('@', 1))->id(),
                                                                    QStringLiteral("opacity")));
            // The action is the same for all specs, so whether an entry is listed depends on its
            // ends and its argument.
            const CScriptEntry made = f.entry(ends.at(0), ends.at(1), QStringLiteral("actionSetOpacity"), arguments);
            f.store(made);
            names.insert(made.toString(true), spec);
        }
        f.makeModel(f.objects.value(current));
        QStringList listed;
        // A row whose text is not in the hash becomes an empty string, so an unexpected row makes
        // the comparison fail instead of being skipped.
        for (const QString& text : f.rowTexts())
            listed.append(names.value(text));
        // Both lists are sorted because row order is not under test here. Duplicates stay in the
        // list, so an entry listed twice is still caught.
        listed.sort();
        expected.sort();
        QCOMPARE(listed, expected);
    }

    // The rows follow every change, even of entries stored on another page that reach this
    // one, and even with the project current: they always equal a fresh reload.
    void rowsFollowTheDocument()
    {
        ScriptsFixture f;
        f.makeModel(f.magazine);
        // The model is created while the document has no entries, so the rows seen later must come
        // from its reaction to the commands.
        QCOMPARE(f.model->rowCount(), 0);
        const CScriptEntry toProject = f.entry("far", "project", "actionShowObjectByNum");
        f.editor.execCommand(CScriptUndoCommand::addEntry(&toProject, f.far->path()));
        QCOMPARE(f.rowTexts(), f.freshRows());
        // The count is checked beside the fresh list because two equal lists could also both be
        // empty.
        QCOMPARE(f.model->rowCount(), 1);
        f.editor.execCommand(CScriptUndoCommand::removeEntry(&toProject, f.far->path()));
        QCOMPARE(f.model->rowCount(), 0);
        // The undo takes back the removal, so the row returns; the redo below removes it again.
        // The document therefore holds no entry when the next part begins, and the single row
        // expected there can come from viaArgument alone.
        f.editor.stack.undo();
        QCOMPARE(f.model->rowCount(), 1);
        QCOMPARE(f.rowTexts(), f.freshRows());
        f.editor.stack.redo();
        QCOMPARE(f.model->rowCount(), 0);

        // A page-2 entry reaching the current page through a property argument.
        f.model->setBase(f.home);
        // Source and target are both far, on the other page; box in the argument is the one link
        // to home.
        const CScriptEntry viaArgument =
            f.entry("far", "far", "actionSetOpacity", {CScriptArgument::createPropertyArg(f.box->id(), "opacity")});
        f.editor.execCommand(CScriptUndoCommand::addEntry(&viaArgument, f.far->path()));
        QCOMPARE(f.model->rowCount(), 1);
        QCOMPARE(f.rowTexts(), f.freshRows());
        f.editor.stack.undo();
        QCOMPARE(f.model->rowCount(), 0);
        f.editor.stack.redo();
        QCOMPARE(f.rowTexts(), f.freshRows());

        // Editing that row changes the stored entry instead of adding one.
        const int before = f.far->scriptAdaptor()->count();
        // Column 5 is the delay. The current object is home, but the entry belongs to far, so the
        // edit has to reach far's adaptor and replace the entry there.
        QVERIFY(f.model->setData(f.model->index(0, 5), 300, Qt::EditRole));
        QCOMPARE(f.far->scriptAdaptor()->count(), before);
        // far holds just this entry, since toProject was removed above, so the first one is the
        // edited one.
        QCOMPARE(f.far->scriptAdaptor()->entries().constFirst().delay(), 300u);
        QCOMPARE(f.rowTexts(), f.freshRows());
    }

    // An edit that moves the entry to another owner moves or removes its row inside the
    // model's signals (the tester watches).
    void editAcrossOwners()
    {
        ScriptsFixture f;
        f.store(f.entry("box", "box"));
        f.store(f.entry("start", "start"));
        f.makeModel(f.home);
        QCOMPARE(f.model->rowCount(), 2);
        // The order of the two rows is not assumed: if row 0 does not start from box, row 1 must.
        const int boxRow = f.model->entryAt(0)->source().id() == f.box->id() ? 0 : 1;
        // Column 1 is the source, and the source decides which object stores the entry. Changing
        // it from box to n therefore takes the entry from one owner to the other, yet it must
        // remain a single undo step.
        QVERIFY(f.model->setData(f.model->index(boxRow, 1), f.object("n").toString(), CScriptsModel::EditDataRole));
        QCOMPARE(f.editor.stack.count(), 1);
        QCOMPARE(f.editor.stack.text(0), QStringLiteral("Move action from item #3 (Box) to item #1 (N)"));
        QCOMPARE(f.rowTexts(), f.freshRows());
        // To another page's block: the row leaves the table.
        const int nRow = f.model->entryAt(0)->source().id() == f.n->id() ? 0 : 1;
        QVERIFY(f.model->setData(f.model->index(nRow, 1), f.object("far").toString(), CScriptsModel::EditDataRole));
        QCOMPARE(f.rowTexts(), f.freshRows());
        // The moved entry now runs from far to box. Its target is still on home, so it is still
        // listed there and the count stays at 2.
        QCOMPARE(f.model->rowCount(), 2);
        // Two undos for two moves: the first brings the entry back from far to n, the second from
        // n to box.
        f.editor.stack.undo();
        f.editor.stack.undo();
        QCOMPARE(f.rowTexts(), f.freshRows());
    }

    // Cell texts.
    void texts_data()
    {
        // The "what" value is a key for one of the entry recipes in texts(); a new key here needs
        // a branch there.
        QTest::addColumn<QString>("what");
        // Columns used by these tests: 0 type, 1 source, 2 event, 3 target, 4 action, 5 delay, 6
        // repeats, 7 interval, 8 first argument, 9 condition, 14 animation. They are written as
        // plain numbers, so inserting a column in the model shifts the meaning of the rows below.
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("expected");
        QTest::newRow("new row: no event") << "new" << 2 << "<Select event>";
        QTest::newRow("new row: no action") << "new" << 4 << "<Select action>";
        QTest::newRow("new row: no animation") << "new" << 14 << "None";
        QTest::newRow("repeats 0") << "endless" << 6 << "Infinity";
        // The "new" recipe sets no interval, so this is the default value. The interval cell adds
        // its unit, while the delay cell below shows the bare number.
        QTest::newRow("interval") << "new" << 7 << "1000 ms";
        QTest::newRow("delay") << "delayed" << 5 << "250";
        QTest::newRow("set-property type") << "set" << 0 << "Unknown";
        // The text is built from the property name pageItemOpacity. It reads the same as the title
        // of actionSetOpacity in the last row, but comes from an entry of type SetProperty.
        QTest::newRow("set-property action") << "set" << 4 << "Set opacity";
        QTest::newRow("connection type") << "new" << 0 << "Connection";
        // The argument is it''s with two apostrophes in a row, the same characters as an empty
        // text in quotes. The cut of empty constants checked by the next row must not touch them.
        QTest::newRow("quoted empty text kept") << "quote" << 8 << "'it''s'";
        QTest::newRow("empty constants cut") << "xEmpty" << 8 << "'x'";
        // The entry's arguments are 0.5, the property doubleNumber of n, "greater than (>)" and
        // 10. The cell skips 0.5, shows the property as "number", writes the operator in capitals
        // without its sign and puts the 10 in quotes.
        QTest::newRow("condition") << "condition" << 9 << "IF N\u2192number GREATER THAN '10'";
        QTest::newRow("source on another page") << "far" << 1 << "Far \u2190 Other";
        QTest::newRow("action title") << "condition" << 4 << "Set opacity";
    }

    // Builds the entry for the recipe, stores it and reads one cell of row 0. The row count is
    // checked first so that the text surely belongs to this entry.
    void texts()
    {
        QFETCH(QString, what);
        QFETCH(int, column);
        QFETCH(QString, expected);
        ScriptsFixture f;
        CScriptEntry made;
        if (what == "new") {
            made.setSource(f.object("box"));
            made.setTarget(f.object("box"));
        } else if (what == "endless" || what == "delayed") {
            made = f.entry("start", "box");
            // One branch serves two recipes: "endless" gets repeats 0 and delay 0, "delayed" gets
            // repeats 1 and delay 250.
            made.setRepeats(what == "endless" ? 0 : 1);
            made.setDelay(what == "delayed" ? 250 : 0);
        } else if (what == "set") {
            made.setSource(f.object("start"));
            made.setTarget(f.object("box"));
            // Events are looked up by the spec of the source object, so the same object must be
            // used here as in setSource.
            made.setEvent(CIntrospection::getEventInfo(f.object("start").spec(), "eventItemClicked"));
            made.setType(CScriptEntry::SetProperty);
            made.setPropertyName(CScriptArgument::createConstArg(QStringLiteral("pageItemOpacity")));
        } else if (what == "quote") {
            made = f.entry("start", "box", "actionSetOpacity", {CScriptArgument::createConstArg("it''s")});
        } else if (what == "xEmpty") {
            made = f.entry("start", "box", "actionParallax", {CScriptArgument::createConstArg("x")});
        } else if (what == "condition") {
            made = f.entry("start", "box", "actionSetOpacity",
                           {CScriptArgument::createConstArg(0.5),
                            CScriptArgument::createPropertyArg(f.n->id(), CEnums::SubObjectDelegate, "doubleNumber"),
                            CScriptArgument::createConstArg("greater than (>)"), CScriptArgument::createConstArg(10)});
        } else if (what == "far") {
            // Stored with far on the other page, and listed on home because its target is box.
            made = f.entry("far", "box");
        }
        f.store(made);
        f.makeModel(f.home);
        QCOMPARE(f.model->rowCount(), 1);
        QCOMPARE(f.model->index(0, column).data().toString(), expected);
    }

    // A condition, a set-property action and code given as an argument read in the interface's
    // language around the author's own names.
    void textsReadInTheInterfaceLanguage_data()
    {
        // The english and russian values are beginnings of the cell text, not whole texts. "IF N→"
        // leaves the rest of the condition unchecked, and the Russian for "Set opacity" stops
        // before the property's name.
        QTest::addColumn<QString>("what");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("russian");
        const int shown = Qt::DisplayRole;
        QTest::newRow("a condition") << "condition" << 9 << shown << "IF N\u2192" << "ЕСЛИ N\u2192";
        QTest::newRow("a set-property action") << "set" << 4 << shown << "Set opacity" << "Установить ";
        QTest::newRow("code as an argument") << "code" << 8 << shown << "Script code: x + 1" << "Код скрипта: x + 1";
        QTest::newRow("an action's tooltip") << "page by id" << 4 << int(Qt::ToolTipRole) << "Open page by id"
                                             << "Открыть страницу по идентификатору";
        QTest::newRow("an event's tooltip") << "page by id" << 2 << int(Qt::ToolTipRole)
                                            << "Event when mouse/touch is clicked" << "Событие при щелчке";
    }

    // Reads the same cell of the same model twice, first in English and then with the Russian
    // translation installed, so a text remembered from the first reading would be noticed.
    void textsReadInTheInterfaceLanguage()
    {
        QFETCH(QString, what);
        QFETCH(int, column);
        QFETCH(int, role);
        QFETCH(QString, english);
        QFETCH(QString, russian);
        ScriptsFixture f;
        CScriptEntry made;
        if (what == "page by id") {
            made = f.entry("start", "project", "actionShowObjectById");
        } else if (what == "condition") {
            made = f.entry("start", "box", "actionSetOpacity",
                           {CScriptArgument::createConstArg(0.5),
                            CScriptArgument::createPropertyArg(f.n->id(), CEnums::SubObjectDelegate, "doubleNumber"),
                            CScriptArgument::createConstArg("greater than (>)"), CScriptArgument::createConstArg(10)});
        } else if (what == "set") {
            made.setSource(f.object("start"));
            made.setTarget(f.object("box"));
            made.setEvent(CIntrospection::getEventInfo(f.object("start").spec(), "eventItemClicked"));
            made.setType(CScriptEntry::SetProperty);
            made.setPropertyName(CScriptArgument::createConstArg(QStringLiteral("pageItemOpacity")));
        } else {
            // Taken by the "code" rows, and by a key that none of the branches above knows.
            made = f.entry("start", "box", "actionSetOpacity", {CScriptArgument::createJsCodeArg("x + 1")});
        }
        f.store(made);
        f.makeModel(f.home);
        QCOMPARE(f.model->rowCount(), 1);
        QVERIFY2(f.model->index(0, column).data(role).toString().startsWith(english),
                 qPrintable(f.model->index(0, column).data(role).toString()));
        QTranslator translator;
        // The translation file is looked for in the directory given by the environment variable
        // QUILLORA_BIN, so the test needs that variable to point at the built translations.
        QVERIFY(translator.load(QStringLiteral("magazine_ru"), qEnvironmentVariable("QUILLORA_BIN")));
        QCoreApplication::installTranslator(&translator);
        // The text is kept in a string and the translator removed before the check, because a
        // failing QVERIFY returns from the function at once.
        const QString shown = f.model->index(0, column).data(role).toString();
        QCoreApplication::removeTranslator(&translator);
        QVERIFY2(shown.startsWith(russian), qPrintable(shown));
    }

    // Painted texts are cached, and the cache follows the rows and the UI language.
    void displayCacheFollowsChanges()
    {
        ScriptsFixture f;
        CScriptEntry fresh;
        fresh.setSource(f.object("box"));
        fresh.setTarget(f.object("box"));
        f.store(fresh);
        f.makeModel(f.home);
        // This first reading gives the model a chance to cache the English text; without it the
        // Russian comparison below would not test the cache.
        QCOMPARE(f.model->index(0, 2).data().toString(), QStringLiteral("<Select event>"));
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral("magazine_ru"), qEnvironmentVariable("QUILLORA_BIN")));
        QCoreApplication::installTranslator(&translator);
        // No event loop runs between installing the translator and this reading, so the model
        // cannot rely on a later event to drop its old texts. The same holds after the translator
        // is removed.
        QCOMPARE(f.model->index(0, 2).data().toString(), QStringLiteral("<Выберите событие>"));
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(f.model->index(0, 2).data().toString(), QStringLiteral("<Select event>"));
        QVERIFY(f.model->setData(f.model->index(0, 5), 700, Qt::EditRole));
        QCOMPARE(f.model->index(0, 5).data().toString(), QStringLiteral("700"));
    }

    // A block's action list starts with the four set-property choices.
    void actionChoices()
    {
        ScriptsFixture f;
        // makeModel has not been called, so the list is expected to come from a temporary model
        // without a current object. If the fixture did hold a model, texts would be empty and the
        // next comparison would fail.
        const QStringList texts = f.model ? QStringList() : CScriptsModel().getActionTextList(f.box);
        QCOMPARE(texts.mid(0, 4), (QStringList{"Set property", "Set style option", "Set content property",
                                               "Set font option"}));
        // The two lists are read in parallel, the data at an index belonging to the text at that
        // index, so they must have the same length.
        QCOMPARE(CScriptsModel().getActionDataList(f.box).size(), texts.size());
        QCOMPARE(CScriptsModel().headerData(11, Qt::Horizontal).toString(), QStringLiteral("4Third argument"));
    }

    // A property argument's choices: every text has the data of the property it names, for
    // blocks of any kind, groups, pages and the project alike.
    void propertyArgumentChoices_data()
    {
        QTest::addColumn<QString>("object");
        QTest::newRow("text block") << "box";
        QTest::newRow("number block") << "n";
        QTest::newRow("group") << "group";
        QTest::newRow("page") << "home";
        QTest::newRow("project") << "project";
    }

    // Checks that the choice texts and the choice data of an argument cell keep step with the
    // object's property list, index by index.
    void propertyArgumentChoices()
    {
        QFETCH(QString, object);
        ScriptsFixture f;
        const CBase* base = f.objects.value(object);
        // The object under test appears in the argument, while both ends are start. With start as
        // the current object the entry gives one row whatever kind of object the argument names.
        f.store(f.entry("start", "start", "actionSetOpacity",
                        {CScriptArgument::createPropertyArg(base->id(), QStringLiteral("opacity"))}));
        f.makeModel(f.start);
        QCOMPARE(f.model->rowCount(), 1);
        const QModelIndex cell = f.model->index(0, CScriptsModel::FirstArgumentColumn);
        const QStringList texts = cell.data(ItemModelExtensions::EditTextListRole).toStringList();
        const QVariantList values = cell.data(ItemModelExtensions::EditDataListRole).toList();
        const QVector<CIntrospectionProperty> properties = CIntrospection::getBasePropertiesInfo(base);
        // With an empty property list the size checks and the loop below would pass without
        // checking anything.
        QVERIFY(!properties.isEmpty());
        QCOMPARE(texts.size(), properties.size());
        QCOMPARE(values.size(), properties.size());
        for (int i = 0; i < properties.size(); ++i) {
            // Each choice is the text form of a whole argument, so it is parsed back and its parts
            // are compared one by one.
            const CScriptArgument chosen = CScriptArgument::fromString(values.at(i).toString());
            QCOMPARE(texts.at(i), properties.at(i).title);
            QCOMPARE(chosen.type(), CScriptArgument::Property);
            QCOMPARE(chosen.propertyObjId(), base->id());
            QCOMPARE(chosen.propertyName(), properties.at(i).name);
            // The name alone does not fully identify a property: doubleNumber, used in texts(), is
            // given together with its sub-object.
            QCOMPARE(chosen.propertySubObject(), properties.at(i).spec.subObject());
        }
    }

    // (column, value) -> the entry after the edit and the command.
    void edits_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("role");
        // This is the return value of setData, and it does not promise a change: "same delay" is
        // accepted with 0 commands, because the entry already has delay 0.
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("commands");
        QTest::addColumn<QString>("check"); // what the stored entry shows
        QTest::newRow("delay") << 5 << QVariant(400) << int(Qt::EditRole) << true << 1 << "delay=400";
        QTest::newRow("same delay: no command") << 5 << QVariant(0) << int(Qt::EditRole) << true << 0 << "delay=0";
        QTest::newRow("repeats") << 6 << QVariant(3) << int(CScriptsModel::EditDataRole) << true << 1 << "repeats=3";
        // The leading '@' asks edits() to replace the value by the full object text that contains
        // the rest, here "Start".
        QTest::newRow("target by text") << 3 << QVariant("@Start") << int(Qt::EditRole) << true << 1
                                        << "target=start";
        QTest::newRow("unknown target text") << 3 << QVariant("nothing") << int(Qt::EditRole) << false << 0
                                             << "target=box";
        // Here edits() makes the page home the target and leaves out the target comparison, so the
        // case is judged by the refusal and the empty undo stack.
        QTest::newRow("content property on a page refused")
            << 4 << QVariant("setProperty0004") << int(CScriptsModel::EditDataRole) << false << 0 << "target=box";
        QTest::newRow("in-cell argument edit role refused") << 8 << QVariant("x") << int(Qt::EditRole) << false << 0
                                                            << "delay=0";
        // The same column refuses a value under EditRole in the row above; under EditDataRole it
        // takes the argument's text form, and 0.25 arrives as the first argument.
        QTest::newRow("argument text form") << 8 << QVariant("Const|double:0.25") << int(CScriptsModel::EditDataRole)
                                            << true << 1 << "arg0=0.25";
    }

    // Applies one edit to a box>box entry and checks, in this order, the return value, the number
    // of commands, the command's text and the stored entry.
    void edits()
    {
        QFETCH(int, column);
        QFETCH(QVariant, value);
        QFETCH(int, role);
        QFETCH(bool, accepted);
        QFETCH(int, commands);
        QFETCH(QString, check);
        ScriptsFixture f;
        CScriptEntry made = f.entry("box", "box");
        // The start of the row's tag selects this case, here and in the target check at the end,
        // so renaming the row changes what is tested.
        if (QByteArray(QTest::currentDataTag()).startsWith("content")) {
            made.setTarget(f.object("home"));
        }
        f.store(made);
        f.makeModel(f.home);
        if (value.toString().startsWith('@')) {
            for (const QString& text : f.model->possibleObjectTexts()) {
                if (text.contains(value.toString().mid(1)))
                    value = text;
            }
        }
        QCOMPARE(f.model->setData(f.model->index(0, column), value, role), accepted);
        QCOMPARE(f.editor.stack.count(), commands);
        // With 0 commands there is no text to read. Otherwise the text depends on whether the
        // entry kept its owner or went to another.
        if (commands)
            QVERIFY(f.editor.stack.text(0).startsWith("Update action of") ||
                    f.editor.stack.text(0).startsWith("Move action"));
        // None of the edits changes the source, so the entry is still stored with box. If the list
        // were empty, value(0) would give a default entry, and the comparison would fail without
        // an out-of-range access.
        const CScriptEntry stored = f.box->scriptAdaptor()->entries().value(0);
        const QString key = check.section('=', 0, 0);
        const QString want = check.section('=', 1);
        if (key == "delay")
            QCOMPARE(QString::number(stored.delay()), want);
        else if (key == "repeats")
            QCOMPARE(QString::number(stored.repeats()), want);
        else if (key == "target" && !QByteArray(QTest::currentDataTag()).startsWith("content"))
            QCOMPARE(stored.target().id(), f.objects.value(want)->id());
        else if (key == "arg0")
            QCOMPARE(stored.argument(0).getConstValue().toString(), want);
    }

    // Removal: one step named by the number of rows; a bad row removes nothing.
    void removal()
    {
        ScriptsFixture f;
        // The last argument differs between the entries and tells the first two apart, which
        // otherwise have the same ends and action.
        f.store(f.entry("box", "box", "actionSetOpacity", {}, 1));
        f.store(f.entry("box", "box", "actionSetOpacity", {}, 2));
        f.store(f.entry("start", "box", "actionSetOpacity", {}, 3));
        f.makeModel(f.home);
        // Row 0 exists and row 7 does not. The whole request must fail before a command is pushed,
        // so row 0 stays too.
        QVERIFY(!f.model->removeEntries({0, 7}));
        QCOMPARE(f.editor.stack.count(), 0);
        QVERIFY(f.model->removeRows(0, 2));
        QCOMPARE(f.editor.stack.text(0), QStringLiteral("Remove triggers"));
        QCOMPARE(f.model->rowCount(), 1);
        QCOMPARE(f.rowTexts(), f.freshRows());
        QVERIFY(f.model->removeRows(0, 1));
        QCOMPARE(f.editor.stack.text(1), QStringLiteral("Remove trigger"));
        // The first undo brings back one row and the second brings back two, which makes the
        // original three.
        f.editor.stack.undo();
        f.editor.stack.undo();
        QCOMPARE(f.model->rowCount(), 3);
    }

    // New and duplicated rows arrive through the document.
    void addAndDuplicate()
    {
        ScriptsFixture f;
        f.makeModel(f.box);
        const int row = f.model->addRow();
        // addRow returns the index of the new row, and duplicateRow below returns that of the
        // copy. Both give -1 when nothing was added, as with row 5 in a table of two.
        QCOMPARE(row, 0);
        QCOMPARE(f.editor.stack.text(0), QStringLiteral("Add action to item #3 (Box)"));
        QCOMPARE(f.model->duplicateRow(0), 1);
        QCOMPARE(f.model->rowCount(), 2);
        QCOMPARE(f.model->duplicateRow(5), -1);
        ScriptsFixture empty;
        CScriptsModel alone;
        // The warning must be announced before the call that causes it, and with exactly this
        // text; QtTest fails the test if the message does not come.
        QTest::ignoreMessage(QtWarningMsg, "addRow(): Unable to add row, because there is no any CBase known.");
        QCOMPARE(alone.addRow(), -1);
    }

    // "Maximize" pressed twice for two blocks: remove-then-add per block, valid entries.
    void quickActions()
    {
        ScriptsFixture f;
        f.makeModel(f.home);
        for (int round = 0; round < 2; ++round) {
            for (CBlock* block : {f.start, f.box}) {
                f.model->removeFastAction(block, "eventItemPressed", block, "actionExpand");
                f.model->addAction(block, "eventItemPressed", block, "actionExpand");
            }
        }
        // In the first round there is nothing to remove, so the two blocks give 2 commands, one
        // add each. In the second round each block gives a removal and an add, which makes 4 more.
        QCOMPARE(f.editor.stack.count(), 2 + 4);
        QCOMPARE(f.model->rowCount(), 2);
        for (int row = 0; row < 2; ++row) {
            QVERIFY(f.model->entryAt(row)->isValid());
            // No arguments are passed to addAction, so the three come from the action itself.
            QCOMPARE(f.model->entryAt(row)->argumentsCount(), 3);
        }
        // The "more" entry has no action and keeps no arguments.
        f.model->addAction(f.box, "eventItemPressed", f.box, QString());
        QCOMPARE(f.model->entryAt(f.model->rowCount() - 1)->argumentsCount(), 0);
    }

    // Drops: copy drops of valid entries of this project add them in one step; anything else
    // is refused.
    void drops()
    {
        ScriptsFixture f;
        f.makeModel(f.home);
        // These entries are turned into text but not stored, so the rows counted after the drop
        // can come from nowhere else.
        const QString a = f.entry("start", "box", "actionSetOpacity", {}, 10).toString(true);
        const QString b = f.entry("box", "start", "actionSetOpacity", {}, 20).toString(true);
        const QString foreign = f.entry("start", "nothing", "actionSetOpacity", {}, 30).toString(true);
        std::unique_ptr<QMimeData> data(entriesPayload({a, b, foreign, QStringLiteral("garbage")}));
        // The payload is the same as in the copy drop below, so the move action alone is the
        // reason for the refusal.
        QVERIFY(!f.model->dropMimeData(data.get(), Qt::MoveAction, -1, -1, {}));
        QCOMPARE(f.editor.stack.count(), 0);
        QVERIFY(f.model->dropMimeData(data.get(), Qt::CopyAction, -1, -1, {}));
        QCOMPARE(f.editor.stack.count(), 1);
        QCOMPARE(f.editor.stack.text(0), QStringLiteral("Add triggers"));
        // Of the four texts, a and b are added; the entry with an unknown target and the garbage
        // are left out without spoiling the rest.
        QCOMPARE(f.model->rowCount(), 2);
        std::unique_ptr<QMimeData> lying(entriesPayload({}, -1));
        lying.reset(entriesPayload({}, 1));
        QByteArray bytes;
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        // The helper cannot write a negative count, so this payload is put together by hand: -1 as
        // the count, followed by ten bytes that are not an entry.
        stream << qint16(-1);
        bytes.append(QByteArray(10, 'x'));
        lying->setData(MimeType::ScriptEntries, bytes);
        QVERIFY(!f.model->dropMimeData(lying.get(), Qt::CopyAction, -1, -1, {}));
        std::unique_ptr<QMimeData> none(entriesPayload({foreign}));
        // When no entry is left after filtering, the drop is refused and no empty command is
        // pushed, so the stack still holds the one step from before.
        QVERIFY(!f.model->dropMimeData(none.get(), Qt::CopyAction, -1, -1, {}));
        QCOMPARE(f.editor.stack.count(), 1);

        // The payload written by mimeData reads back as the rows.
        std::unique_ptr<QMimeData> written(f.model->mimeData({f.model->index(1, 0), f.model->index(0, 2),
                                                               f.model->index(1, 3)}));
        QDataStream back(written->data(MimeType::ScriptEntries));
        qint16 count = 0;
        QString first;
        back >> count >> first;
        QCOMPARE(count, qint16(2));
        QCOMPARE(first, f.model->entryAt(1)->toString(true));
    }

    // One content-tree object dropped on a Target cell sets it; two change nothing.
    void contentTreeDrop()
    {
        ScriptsFixture f;
        f.store(f.entry("box", "box"));
        f.makeModel(f.home);
        // Both drops use this payload and differ in pathList alone, so the number of paths decides
        // the outcome.
        QJsonObject payload{{"pathList", QJsonArray{f.start->path(), f.n->path()}},
                            {"typeList", QJsonArray{3}},
                            {"sourceToken", ContentTreeDrag::sourceToken()}};
        std::unique_ptr<QMimeData> two(ContentTreeDrag::toMimeData(payload, MimeType::ContentTree));
        QVERIFY(!f.model->dropMimeData(two.get(), Qt::CopyAction, -1, -1, f.model->index(0, 3)));
        QCOMPARE(f.editor.stack.count(), 0);
        payload["pathList"] = QJsonArray{f.start->path()};
        std::unique_ptr<QMimeData> one(ContentTreeDrag::toMimeData(payload, MimeType::ContentTree));
        // The return value is false although the drop takes effect, so success is read from the
        // undo stack and from the target of the stored entry.
        QVERIFY(!f.model->dropMimeData(one.get(), Qt::CopyAction, -1, -1, f.model->index(0, 3)));
        QCOMPARE(f.editor.stack.count(), 1);
        QCOMPARE(f.box->scriptAdaptor()->entries().value(0).target().id(), f.start->id());
    }
};

// The test class is declared in a .cpp file, so its moc code has to be included here, after the
// class; without it the test slots could not be found and the program would not link.
QTEST_MAIN(ScriptsModelTest)
#include "tst_scriptsmodel.moc"
