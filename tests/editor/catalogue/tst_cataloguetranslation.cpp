/*
 * Checks the catalogue's texts in two steps: first that the translation files hold them, then that
 * the catalogue follows an installed translator. The helpers gather rows from CIntrospection and
 * reduce them to sets of source texts, which the data-driven test looks up among the messages read
 * from each .ts file. The other test loads the compiled Russian .qm file and compares the same
 * catalogue queries before, during and after its installation. The file checks rely on the
 * catalogue returning source texts, so they need to run with no translator installed.
 */
#include "CBlock.h"
#include "CIntrospection.h"
#include "TsMessages.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTranslator>
#include <QtTest>

// Catalogue texts in the translation files, and the catalogue under the Russian translation.
namespace {

using Spec = CScriptObjectSpec;

// Translation context whose messages are read from the .ts files; entries under other contexts are
// not looked at here.
const char kContext[] = "CIntrospection";

using TsMessages::Message;
using TsMessages::readContext;

// Every catalogue row, section 31 of the properties included.
QVector<CIntrospectionProperty> allProperties()
{
    QVector<CIntrospectionProperty> rows = CIntrospection::getPropertiesInfo(Spec(CEnums::ObjectTypeAny, CEnums::SubObjectAny));
    // These rows come from a second query for the page itself. A row returned by both queries
    // would appear twice, which does no harm because the callers put the texts into sets.
    for (const CIntrospectionProperty& row : CIntrospection::getPropertiesInfo(Spec(CEnums::ObjectTypePage, CEnums::SubObjectSelf)))
        rows.append(row);
    return rows;
}

QVector<CScriptMethod> allMethods()
{
    const Spec any(CEnums::ObjectTypeAny, CEnums::SubObjectAny);
    return CIntrospection::getEventsInfo(any) + CIntrospection::getActionsInfo(any);
}

// The texts that have to be translated: titles, menu path levels, argument titles and the
// tooltips of events and actions.
QSet<QString> requiredTexts()
{
    QSet<QString> texts;
    for (const CIntrospectionProperty& row : allProperties()) {
        texts.insert(row.title);
        // A group is a slash-separated path and each level is looked up as its own text, so "A/B"
        // requires "A" and "B" but not "A/B". An empty group would add an empty string to the
        // required texts.
        for (const QString& level : row.group.split(QLatin1Char('/')))
            texts.insert(level);
    }
    for (const CScriptMethod& row : allMethods()) {
        texts.insert(row.title());
        if (!row.tooltip().isEmpty())
            texts.insert(row.tooltip());
        for (const QString& title : row.argumentTitles())
            texts.insert(title);
    }
    return texts;
}

// One character from U+0400 to U+04FF is enough, so a mixed text such as "URL адрес" counts as
// Cyrillic while a plain "URL" does not.
bool isCyrillic(const QString& text)
{
    static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
    return cyrillic.match(text).hasMatch();
}

} // namespace

class tst_CatalogueTranslation : public QObject
{
    Q_OBJECT

private slots:
    void translationFilesHoldTheCatalogue_data();
    void translationFilesHoldTheCatalogue();
    void russianTitles();
};

// Qt Test runs the test of the same name once per row. The "translated" flag makes the Russian row
// also check finished translations, while the English row stops after the presence checks.
void tst_CatalogueTranslation::translationFilesHoldTheCatalogue_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("translated");
    QTest::newRow("ru") << "magazine_ru.ts" << true;
    QTest::newRow("en") << "magazine_en.ts" << false;
}

void tst_CatalogueTranslation::translationFilesHoldTheCatalogue()
{
    QFETCH(QString, file);
    QFETCH(bool, translated);
    QString error;
    // The directory macro has to expand to a string literal, since it is joined to "/" at compile
    // time. A failed read is recognised by the error text, which must stay empty.
    const QVector<Message> messages =
        readContext(QStringLiteral(QUILLORA_TRANSLATIONS_DIR "/") + file, QLatin1String(kContext), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    // One message per distinct source text and comment.
    QHash<QPair<QString, QString>, Message> byKey;
    // The comment is part of the key because the same source text may be translated differently
    // under another comment. A repeated pair fails here rather than silently replacing the earlier
    // message.
    for (const Message& message : messages) {
        const auto key = qMakePair(message.source, message.comment);
        QVERIFY2(!byKey.contains(key), qPrintable(message.source));
        byKey.insert(key, message);
    }

    QSet<QString> expected = requiredTexts();
    // Property tooltips are added only to this set, so they must be present in both files but are
    // not among the texts checked for a finished translation below.
    for (const CIntrospectionProperty& row : allProperties()) {
        if (!row.tooltip.isEmpty())
            expected.insert(row.tooltip);
    }
    // Texts that are required in addition to those gathered from the rows. Placeholders such as %1
    // belong to the source text and must match exactly.
    const QStringList fixed = {"on", "off", "Project", "the project", "Page (%1)", "page (%1)", "Group (%1)",
                               "group (%1)", "%1. %2 (%3)", "item #%1 (%2)", "Invalid", "Event", "Const",
                               "Property", "Script code", "Animation"};
    for (const QString& text : fixed)
        expected.insert(text);
    // These texts are looked up with an empty comment, whereas the alignment and easing names
    // below must carry their own comment. A plain entry with the same source text would not
    // satisfy those lookups.
    for (const QString& text : qAsConst(expected))
        QVERIFY2(byKey.contains(qMakePair(text, QString())), qPrintable(text));
    for (const QString& text : CIntrospection::alignmentTextList())
        QVERIFY2(byKey.contains(qMakePair(text, QStringLiteral("Alignment"))), qPrintable(text));
    for (const QString& text : CIntrospection::easingTypeTextList())
        QVERIFY2(byKey.contains(qMakePair(text, QStringLiteral("Easing types"))), qPrintable(text));

    if (!translated)
        return;
    // Every title, menu level, tooltip and argument title has a finished Russian translation.
    int cyrillic = 0;
    const QSet<QString> required = requiredTexts();
    for (const QString& text : required) {
        // The operator would insert an empty message for an unknown key, but the required texts
        // are a subset of those already found above, so the lookup hits an existing entry.
        const Message& message = byKey[qMakePair(text, QString())];
        QVERIFY2(message.finished && !message.translation.isEmpty(), qPrintable(text));
        cyrillic += isCyrillic(message.translation) ? 1 : 0;
    }
    // A few names (URL, Firebase, ...) stay as they are; the rest reads Russian.
    QVERIFY2(cyrillic > required.size() * 9 / 10, qPrintable(QString::number(cyrillic)));
}

// Under the Russian translator titles and tooltips change and names do not; removing it brings English back.
void tst_CatalogueTranslation::russianTitles()
{
    // If the variable is unset, the path becomes "/magazine_ru.qm" and the existence check reports
    // it.
    const QString qm = qEnvironmentVariable("QUILLORA_BIN") + QStringLiteral("/magazine_ru.qm");
    QVERIFY2(QFile::exists(qm), qPrintable(qm));
    const Spec block(CEnums::ObjectTypeBlock, CBlock::DelegateTable, CEnums::SubObjectAny);
    // The English rows must be fetched before the translator is installed, as they are the
    // baseline for every later comparison.
    const QVector<CIntrospectionProperty> englishProperties = CIntrospection::getPropertiesInfo(block);
    const QVector<CScriptMethod> englishActions = CIntrospection::getActionsInfo(block);
    const QVector<CScriptMethod> englishEvents = CIntrospection::getEventsInfo(block);
    QCOMPARE(CIntrospection::formatPropertyValue(QStringLiteral("true")), QStringLiteral("on"));

    // A failing check returns from the function early; the destructor of QTranslator then removes
    // it from the application, so Russian texts do not leak into later tests.
    QTranslator translator;
    QVERIFY(translator.load(qm));
    QVERIFY(QCoreApplication::installTranslator(&translator));

    const QVector<CIntrospectionProperty> properties = CIntrospection::getPropertiesInfo(block);
    QCOMPARE(properties.size(), englishProperties.size());
    // Rows are paired by index, so this also requires that translation leaves their order
    // unchanged. Name, value type, icon and spec must stay the same, while the group shown in the
    // menu must be translated.
    for (int i = 0; i < properties.size(); ++i) {
        QCOMPARE(properties[i].name, englishProperties[i].name);
        QCOMPARE(properties[i].valueType, englishProperties[i].valueType);
        QCOMPARE(properties[i].icon, englishProperties[i].icon);
        QCOMPARE(properties[i].spec, englishProperties[i].spec);
        QVERIFY2(isCyrillic(properties[i].group), qPrintable(properties[i].group));
    }
    const QVector<CScriptMethod> actions = CIntrospection::getActionsInfo(block);
    QCOMPARE(actions.size(), englishActions.size());
    int changed = 0;
    for (int i = 0; i < actions.size(); ++i) {
        QCOMPARE(actions[i].name(), englishActions[i].name());
        if (!englishActions[i].tooltip().isEmpty())
            QVERIFY2(isCyrillic(actions[i].tooltip()), qPrintable(actions[i].tooltip()));
        QCOMPARE(actions[i].argumentTypes(), englishActions[i].argumentTypes());
        QCOMPARE(actions[i].argumentTitles().size(), englishActions[i].argumentTitles().size());
        // Counts the titles that differ from English; the comparison after the loop demands this
        // for every action, with no allowance for names that stay as they are.
        changed += actions[i].title() != englishActions[i].title() ? 1 : 0;
    }
    QCOMPARE(changed, actions.size());
    const QVector<CScriptMethod> events = CIntrospection::getEventsInfo(block);
    for (int i = 0; i < events.size(); ++i) {
        QCOMPARE(events[i].name(), englishEvents[i].name());
        if (!englishEvents[i].tooltip().isEmpty())
            QVERIFY2(isCyrillic(events[i].tooltip()), qPrintable(events[i].tooltip()));
        QVERIFY2(isCyrillic(events[i].title()), qPrintable(events[i].title()));
    }
    // The lookup uses the untranslated name, which must still find the row and return its Russian
    // title.
    const CIntrospectionProperty found = CIntrospection::getPropertyInfo(block, englishProperties[0].name);
    QCOMPARE(found.title, properties[0].title);
    QVERIFY(found.title != englishProperties[0].title);
    QVERIFY(isCyrillic(CIntrospection::formatPropertyValue(QStringLiteral("true"))));
    QVERIFY(isCyrillic(CIntrospection::alignmentTextList().first()));
    QVERIFY(isCyrillic(CIntrospection::easingTypeTextList().first()));

    // The catalogue is queried again after removal, so titles or value texts kept from the Russian
    // run would show up as a mismatch.
    QVERIFY(QCoreApplication::removeTranslator(&translator));
    QCOMPARE(CIntrospection::getActionsInfo(block).first().title(), englishActions.first().title());
    QCOMPARE(CIntrospection::formatPropertyValue(QStringLiteral("true")), QStringLiteral("on"));
}

// Supplies main() with the application object that installing a translator needs. The .moc include
// follows because the Q_OBJECT class is defined in this source file rather than in a header.
QTEST_MAIN(tst_CatalogueTranslation)
#include "tst_cataloguetranslation.moc"
