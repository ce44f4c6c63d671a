/*
 * Builds one form on a recording host widget and then checks the live objects with Qt Test
 * functions. initTestCase installs a translator that brackets texts and a message handler that
 * keeps warnings, calls setupUi, and removes both again, so later functions read what that one
 * call left behind. Helpers turn a live object's position into the notation of the tables in the
 * included headers, so both compare as strings. The functions share m_host and run in declaration
 * order, so checks of start values must stand before functions that change them.
 */
#include "CIconProvider.h"
#include "CInspectorForm.h"

#include "InspectorFormObjects.h"
#include "InspectorPanelNames.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QFormLayout>
#include <QGridLayout>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMetaMethod>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QSpacerItem>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

#include <algorithm>
#include <iterator>

// The inspector form checked against its design tables: every object with its class, parent
// and place, the spin box ranges, the slots bound by name, the focus order, which texts go
// through the translator, and the icons.

namespace {

// Stands in for the inspector panel: the slots that the form binds by name, each a recorder.
class FormHost : public QWidget
{
    Q_OBJECT
public:
    // Call counts by slot name. slotsByName clears it before an emission and then reads both the
    // count of one slot and the number of keys, so nothing but slot names may go in.
    QHash<QString, int> calls;

private:
    // operator[] starts a missing key at zero, so the first call ends at 1 and a second at 2. That
    // is how a slot connected twice is told from one connected once.
    void hit(const char* slot) { ++calls[QString::fromLatin1(slot)]; }

private slots:
    // Inside a member function __func__ is the bare name without class or parameters, so the
    // recorded key equals the slot column of kSlots. The slots can be private because Qt finds and
    // calls them through the meta-object.
    void on_tbSettings_clicked() { hit(__func__); }
    void on_tbGeometry_clicked() { hit(__func__); }
    void on_tbStyle_clicked() { hit(__func__); }
    void on_tbInteraction_clicked() { hit(__func__); }
    void on_tbFont_clicked() { hit(__func__); }
    void on_tbProject_clicked() { hit(__func__); }
    void on_tbDatabases_clicked() { hit(__func__); }
    void on_blockFixed_clicked() { hit(__func__); }
    void on_stylePageItemBackgroundMedia_clicked() { hit(__func__); }
    void on_stylePageItemBackgroundMediaClear_clicked() { hit(__func__); }
    void on_stylePageItemMaskMedia_clicked() { hit(__func__); }
    void on_stylePageItemMaskMediaClear_clicked() { hit(__func__); }
    void on_stylePageItemOverlayMedia_clicked() { hit(__func__); }
    void on_stylePageItemOverlayMediaClear_clicked() { hit(__func__); }
    void on_stylePageItemEffectMedia_clicked() { hit(__func__); }
    void on_stylePageItemEffectMediaClear_clicked() { hit(__func__); }
    void on_stylePageBackgroundMedia_clicked() { hit(__func__); }
    void on_stylePageBackgroundMediaClear_clicked() { hit(__func__); }
    void on_stylePageOverlayMedia_clicked() { hit(__func__); }
    void on_stylePageOverlayMediaClear_clicked() { hit(__func__); }
    void on_pageIcon_clicked() { hit(__func__); }
    void on_pageIconClear_clicked() { hit(__func__); }
    void on_takeScreenShot_clicked() { hit(__func__); }
    void on_tbProjectSettings_clicked() { hit(__func__); }
    void on_tbProjectAnimation_clicked() { hit(__func__); }
    void on_tbProjectPublish_clicked() { hit(__func__); }
    void on_tbProjectSensors_clicked() { hit(__func__); }
    void on_tbProjectParse_clicked() { hit(__func__); }
    void on_tbProjectFirebase_clicked() { hit(__func__); }
    void on_pushButtonOpenDownloads_clicked() { hit(__func__); }
    void on_magazineStyleSplashScreen_clicked() { hit(__func__); }
    void on_magazineStyleSplashScreenClear_clicked() { hit(__func__); }
    void on_magazineStyleSplashIcon_clicked() { hit(__func__); }
    void on_magazineStyleSplashIconClear_clicked() { hit(__func__); }
    void on_interactionDisconnectDatabase_clicked() { hit(__func__); }
    void on_databaseUpdateFromRemote_clicked() { hit(__func__); }
    void on_pushButtonClearLocalDb_clicked() { hit(__func__); }
    // Parameter types take part in the match by name: this slot needs a tabBarClicked signal whose
    // arguments start with an int. The value is unnamed because the recorder keeps just the fact
    // of the call.
    void on_mainTabWidget_tabBarClicked(int) { hit(__func__); }
    void on_blockXPx_editingFinished() { hit(__func__); }
    void on_blockYPx_editingFinished() { hit(__func__); }
    void on_blockWidthPx_editingFinished() { hit(__func__); }
    void on_blockHeightPx_editingFinished() { hit(__func__); }
    // clicked has a default argument, so moc lists it both as clicked(bool) and as clicked(). This
    // slot takes the bool form while on_tbSettings_clicked takes the empty one, and kSlots has to
    // name the matching form.
    void on_btnPortrait_clicked(bool) { hit(__func__); }
    void on_btnLandscape_clicked(bool) { hit(__func__); }
    // The combo box signal is overloaded for an int index and for the item text. The QString
    // parameter picks the text overload; changing it would bind the slot to the other signal.
    void on_magazineTargetDevice_currentIndexChanged(const QString&) { hit(__func__); }
    void on_tableSystemColor_cellClicked(int, int) { hit(__func__); }
    // The object name holds an underscore itself. Qt compares the slot name with the name of each
    // child, followed by an underscore and a signal, so editor_isFirebaseAuthSigned is matched
    // whole and not cut at its first underscore.
    void on_editor_isFirebaseAuthSigned_clicked(bool) { hit(__func__); }
    void on_editor_firebaseUserId_editingFinished() { hit(__func__); }
    void on_editor_firebaseUserName_editingFinished() { hit(__func__); }
    void on_editor_firebaseUserEmail_editingFinished() { hit(__func__); }
    void on_editor_firebaseUserPhone_editingFinished() { hit(__func__); }
    void on_editor_firebaseUserProvider_editingFinished() { hit(__func__); }
    void on_editor_firebaseDeviceToken_editingFinished() { hit(__func__); }
    void on_editor_languageCode_currentTextChanged(const QString&) { hit(__func__); }
    void on_databasesIsTranslation_stateChanged(int) { hit(__func__); }
    void on_databasesIsLocalCheckBox_stateChanged(int) { hit(__func__); }
    void on_databasesDownloadOnStartupCheckBox_stateChanged(int) { hit(__func__); }
    void on_blockDbReplacementPattern_textChanged() { hit(__func__); }
};

// A slot bound by name: the slot, the object and the signal's signature.
struct SlotRow
{
    // Must equal the method name that FormHost records, without parameters; with any other
    // spelling the count read for the row is 0 and the row fails.
    const char* slot;
    const char* object;
    // Written as a normalized signature, because indexOfSignal compares text: no space after a
    // comma, and const QString& as QString, as in currentIndexChanged(QString). An unnormalized
    // spelling is not found and gives index -1.
    const char* signal;
};

// The rows match the slots of FormHost one to one. A slot added there needs a row here to be fired
// by slotsByName; without it, just noUnmatchedSlots would notice a failed binding.
const SlotRow kSlots[] = {
    {"on_tbSettings_clicked", "tbSettings", "clicked()"},
    {"on_tbGeometry_clicked", "tbGeometry", "clicked()"},
    {"on_tbStyle_clicked", "tbStyle", "clicked()"},
    {"on_tbInteraction_clicked", "tbInteraction", "clicked()"},
    {"on_tbFont_clicked", "tbFont", "clicked()"},
    {"on_tbProject_clicked", "tbProject", "clicked()"},
    {"on_tbDatabases_clicked", "tbDatabases", "clicked()"},
    {"on_blockFixed_clicked", "blockFixed", "clicked()"},
    {"on_stylePageItemBackgroundMedia_clicked", "stylePageItemBackgroundMedia", "clicked()"},
    {"on_stylePageItemBackgroundMediaClear_clicked", "stylePageItemBackgroundMediaClear", "clicked()"},
    {"on_stylePageItemMaskMedia_clicked", "stylePageItemMaskMedia", "clicked()"},
    {"on_stylePageItemMaskMediaClear_clicked", "stylePageItemMaskMediaClear", "clicked()"},
    {"on_stylePageItemOverlayMedia_clicked", "stylePageItemOverlayMedia", "clicked()"},
    {"on_stylePageItemOverlayMediaClear_clicked", "stylePageItemOverlayMediaClear", "clicked()"},
    {"on_stylePageItemEffectMedia_clicked", "stylePageItemEffectMedia", "clicked()"},
    {"on_stylePageItemEffectMediaClear_clicked", "stylePageItemEffectMediaClear", "clicked()"},
    {"on_stylePageBackgroundMedia_clicked", "stylePageBackgroundMedia", "clicked()"},
    {"on_stylePageBackgroundMediaClear_clicked", "stylePageBackgroundMediaClear", "clicked()"},
    {"on_stylePageOverlayMedia_clicked", "stylePageOverlayMedia", "clicked()"},
    {"on_stylePageOverlayMediaClear_clicked", "stylePageOverlayMediaClear", "clicked()"},
    {"on_pageIcon_clicked", "pageIcon", "clicked()"},
    {"on_pageIconClear_clicked", "pageIconClear", "clicked()"},
    {"on_takeScreenShot_clicked", "takeScreenShot", "clicked()"},
    {"on_tbProjectSettings_clicked", "tbProjectSettings", "clicked()"},
    {"on_tbProjectAnimation_clicked", "tbProjectAnimation", "clicked()"},
    {"on_tbProjectPublish_clicked", "tbProjectPublish", "clicked()"},
    {"on_tbProjectSensors_clicked", "tbProjectSensors", "clicked()"},
    {"on_tbProjectParse_clicked", "tbProjectParse", "clicked()"},
    {"on_tbProjectFirebase_clicked", "tbProjectFirebase", "clicked()"},
    {"on_pushButtonOpenDownloads_clicked", "pushButtonOpenDownloads", "clicked()"},
    {"on_magazineStyleSplashScreen_clicked", "magazineStyleSplashScreen", "clicked()"},
    {"on_magazineStyleSplashScreenClear_clicked", "magazineStyleSplashScreenClear", "clicked()"},
    {"on_magazineStyleSplashIcon_clicked", "magazineStyleSplashIcon", "clicked()"},
    {"on_magazineStyleSplashIconClear_clicked", "magazineStyleSplashIconClear", "clicked()"},
    {"on_interactionDisconnectDatabase_clicked", "interactionDisconnectDatabase", "clicked()"},
    {"on_databaseUpdateFromRemote_clicked", "databaseUpdateFromRemote", "clicked()"},
    {"on_pushButtonClearLocalDb_clicked", "pushButtonClearLocalDb", "clicked()"},
    {"on_mainTabWidget_tabBarClicked", "mainTabWidget", "tabBarClicked(int)"},
    {"on_blockXPx_editingFinished", "blockXPx", "editingFinished()"},
    {"on_blockYPx_editingFinished", "blockYPx", "editingFinished()"},
    {"on_blockWidthPx_editingFinished", "blockWidthPx", "editingFinished()"},
    {"on_blockHeightPx_editingFinished", "blockHeightPx", "editingFinished()"},
    {"on_btnPortrait_clicked", "btnPortrait", "clicked(bool)"},
    {"on_btnLandscape_clicked", "btnLandscape", "clicked(bool)"},
    {"on_magazineTargetDevice_currentIndexChanged", "magazineTargetDevice", "currentIndexChanged(QString)"},
    {"on_tableSystemColor_cellClicked", "tableSystemColor", "cellClicked(int,int)"},
    {"on_editor_isFirebaseAuthSigned_clicked", "editor_isFirebaseAuthSigned", "clicked(bool)"},
    {"on_editor_firebaseUserId_editingFinished", "editor_firebaseUserId", "editingFinished()"},
    {"on_editor_firebaseUserName_editingFinished", "editor_firebaseUserName", "editingFinished()"},
    {"on_editor_firebaseUserEmail_editingFinished", "editor_firebaseUserEmail", "editingFinished()"},
    {"on_editor_firebaseUserPhone_editingFinished", "editor_firebaseUserPhone", "editingFinished()"},
    {"on_editor_firebaseUserProvider_editingFinished", "editor_firebaseUserProvider", "editingFinished()"},
    {"on_editor_firebaseDeviceToken_editingFinished", "editor_firebaseDeviceToken", "editingFinished()"},
    {"on_editor_languageCode_currentTextChanged", "editor_languageCode", "currentTextChanged(QString)"},
    {"on_databasesIsTranslation_stateChanged", "databasesIsTranslation", "stateChanged(int)"},
    {"on_databasesIsLocalCheckBox_stateChanged", "databasesIsLocalCheckBox", "stateChanged(int)"},
    {"on_databasesDownloadOnStartupCheckBox_stateChanged", "databasesDownloadOnStartupCheckBox",
     "stateChanged(int)"},
    {"on_blockDbReplacementPattern_textChanged", "blockDbReplacementPattern", "textChanged()"},
};

// Answers every translation with the text in brackets, so a translated text shows it went
// through the translator, and keeps the (source, comment) pairs it was asked for.
class RecordingTranslator : public QTranslator
{
public:
    // Filled while the translator is installed, which is during setupUi, and read later by
    // disambiguation(). A text without a comment is stored with an empty second part, since
    // fromUtf8 turns a null pointer into a null string that compares equal to an empty one.
    QSet<QPair<QString, QString>> asked;
    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int) const override
    {
        // The panel's form and its pages' forms (CInspector, CInspector<Name>Page).
        const QByteArray name(context);
        // A context such as CInspectorFontPage passes, while CColorWidget does not. For a rejected
        // context the null string tells Qt that there is no translation here, so the source text
        // is shown without brackets and is not recorded.
        if (name != "CInspector" && !(name.startsWith("CInspector") && name.endsWith("Page")))
            return QString();
        // translate is const in QTranslator, so the set is changed through a cast. The write is
        // well defined because the translator object itself, m_translator, is not const.
        const_cast<RecordingTranslator*>(this)->asked.insert(
            {QString::fromUtf8(sourceText), QString::fromUtf8(disambiguation)});
        // "Flip" comes back as "[Flip]". comboItems_data() spells the brackets out and
        // translation() builds them itself, so a change of the marks has to be made in those
        // places too.
        return QLatin1Char('[') + QString::fromUtf8(sourceText) + QLatin1Char(']');
    }
    // No message file is loaded, so the base class would call this translator empty. Answering
    // false makes it count as one with content when it is installed.
    bool isEmpty() const override { return false; }
};

// Global because a Qt message handler is a plain function and cannot carry a pointer to the test
// object. initTestCase clears it and fills it; noUnmatchedSlots reads it.
QStringList g_warnings;
void recordWarnings(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // The handler replaces the previous one while it is installed, so other kinds of message are
    // dropped here, and the warnings kept are not printed either.
    if (type == QtWarningMsg)
        g_warnings << message;
}

// The place of an object in its container, in the fixture's notation.
QString placeOf(QObject* object, QObject* container)
{
    // Tab widgets and scroll areas are asked directly, before the layouts, because their contents
    // are not reached through a layout of the form. The third page gives "2"; an object that is
    // not a page gives "-1", which no real place equals.
    if (auto* tabs = qobject_cast<QTabWidget*>(container))
        return QString::number(tabs->indexOf(qobject_cast<QWidget*>(object)));
    // A scroll area holds a single widget, so its place can be nothing but "0"; another object
    // gets an empty string.
    if (auto* area = qobject_cast<QScrollArea*>(container))
        return area->widget() == object ? QStringLiteral("0") : QString();
    auto* layout = qobject_cast<QLayout*>(container);
    // A container of another kind has no places. The empty string then differs from any place the
    // table names, so the comparison in objectTree() fails instead of passing unnoticed.
    if (!layout)
        return QString();
    int at = -1;
    // An item wraps either a widget or a nested layout, so both are compared. The search does not
    // descend into nested layouts: an object must sit directly in the container that its row
    // names.
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == object || item->layout() == object)
            at = i;
    }
    if (at < 0)
        return QString();
    if (auto* form = qobject_cast<QFormLayout*>(layout)) {
        int row;
        QFormLayout::ItemRole role;
        form->getItemPosition(at, &row, &role);
        // Indexed by the role value: LabelRole is 0, FieldRole 1 and SpanningRole 2. The field of
        // the fourth row gives "3,F", and a row-wide item there gives "3,S".
        const char* roles = "LFS";
        return QStringLiteral("%1,%2").arg(row).arg(QLatin1Char(roles[role]));
    }
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
        int row, column, rowSpan, columnSpan;
        grid->getItemPosition(at, &row, &column, &rowSpan, &columnSpan);
        QString place = QStringLiteral("%1,%2").arg(row).arg(column);
        // Spans are written just when the item covers more than one cell. An item in row 2, column
        // 0 gives "2,0"; stretched over three columns it gives "2,0,1,3".
        if (rowSpan != 1 || columnSpan != 1)
            place += QStringLiteral(",%1,%2").arg(rowSpan).arg(columnSpan);
        return place;
    }
    // For the remaining layouts, such as boxes, the place is the plain item index. Spacers count
    // as items too, so adding one shifts the places after it.
    return QString::number(at);
}

// The spacer at a place, described as in the fixture.
QString spacerAt(QLayout* layout, const QString& place)
{
    QLayoutItem* item = nullptr;
    // Reads back the notation that placeOf() writes: row and role for a form layout, row and
    // column for a grid, and a single index otherwise.
    const QStringList parts = place.split(QLatin1Char(','));
    if (auto* form = qobject_cast<QFormLayout*>(layout)) {
        // Needs a second part with at least one character, so a spacer's place in a form layout
        // must carry its role letter. A letter other than L or F is taken as a spanning row.
        const QChar role = parts.value(1).at(0);
        item = form->itemAt(parts.value(0).toInt(), role == QLatin1Char('L')   ? QFormLayout::LabelRole
                                                    : role == QLatin1Char('F') ? QFormLayout::FieldRole
                                                                               : QFormLayout::SpanningRole);
    } else if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
        // Row and column are enough to find the item, because itemAtPosition answers for a cell
        // the item covers. Spans, if given, are not compared for spacers.
        item = grid->itemAtPosition(parts.value(0).toInt(), parts.value(1).toInt());
    } else {
        item = layout->itemAt(place.toInt());
    }
    // Spacers are not QObjects and have no object name, so the tables put this description in the
    // name column. An empty place, or one held by a widget, gives an empty string and fails that
    // comparison.
    QSpacerItem* spacer = item ? item->spacerItem() : nullptr;
    if (!spacer)
        return QString();
    const QMetaEnum policy = QMetaEnum::fromType<QSizePolicy::Policy>();
    // A spacer with a size hint of 20 by 40, horizontal policy Minimum and vertical policy
    // Expanding reads "20x40 Minimum Expanding". The order is width, height, horizontal, vertical.
    return QStringLiteral("%1x%2 %3 %4")
        .arg(spacer->sizeHint().width())
        .arg(spacer->sizeHint().height())
        .arg(QLatin1String(policy.valueToKey(spacer->sizePolicy().horizontalPolicy())))
        .arg(QLatin1String(policy.valueToKey(spacer->sizePolicy().verticalPolicy())));
}

// Judges by class name alone: QSpacerItem and names ending in Layout, such as QGridLayout, are not
// widgets. creationOrder() uses it to skip rows that can have no place in the focus chain.
bool isWidgetRow(const ObjectRow& row)
{
    const QString className = QString::fromLatin1(row.className);
    return className != QLatin1String("QSpacerItem") && !className.endsWith(QLatin1String("Layout"));
}

} // namespace

// The functions work on one form that is built once, so each sees the changes of those before it.
// A function that alters something later ones read has to restore it or stand after them; moving
// functions around can therefore make correct checks fail.
class TestInspectorForm : public QObject
{
    Q_OBJECT

    FormHost* m_host = nullptr;
    // Its pointers are set by setupUi and lead into the tree of m_host, so they may be used from
    // initTestCase until cleanupTestCase deletes the host.
    CInspectorForm m_ui;
    RecordingTranslator m_translator;

    // Searches below the host at any depth but does not return the host itself. A name that is not
    // there gives null, so callers verify the result before using it.
    QObject* find(const QString& name) const { return m_host->findChild<QObject*>(name); }

private slots:
    void initTestCase()
    {
        // Comes before setupUi, which sets the icons that icons() and disabledIcon() draw later.
        CIconProvider::ensureResources();
        // Has to be in place before setupUi, since the form's texts are translated while its
        // widgets are being set up.
        QCoreApplication::installTranslator(&m_translator);
        // The warnings kept are those of the one setupUi call below. Binding slots by name reports
        // a slot without a matching object or signal as a warning, and that is what
        // noUnmatchedSlots looks for.
        g_warnings.clear();
        const QtMessageHandler previous = qInstallMessageHandler(recordWarnings);
        m_host = new FormHost;
        QElapsedTimer timer;
        timer.start();
        m_ui.setupUi(m_host);
        const qint64 elapsed = timer.elapsed();
        // The former handler goes back at once. Otherwise messages from the later test functions
        // would land in g_warnings, or vanish, instead of reaching the test output.
        qInstallMessageHandler(previous);
        qInfo("setupUi took %lld ms", elapsed);
        // Widgets keep the strings they were given, so the form on m_host stays bracketed. A form
        // set up after this point, as in objectName(), gets plain texts.
        QCoreApplication::removeTranslator(&m_translator);
    }
    // The widgets of the form are children of the host and go with it. If initTestCase stopped
    // before creating the host, the pointer is still null and the delete does nothing.
    void cleanupTestCase() { delete m_host; }

    void objectTree_data()
    {
        QTest::addColumn<int>("row");
        int i = 0;
        for (const ObjectRow& row : kObjects) {
            // The index makes each tag unique, since names alone can repeat: two equal spacers
            // have the same description. Passing the index also avoids registering the row type
            // with Qt's meta-type system.
            QTest::addRow("%d %s in %s", i, row.name, row.container) << i;
            ++i;
        }
    }

    // Every row of the design tables: the object exists with its class, parent and place.
    void objectTree()
    {
        QFETCH(int, row);
        const ObjectRow& r = kObjects[row];
        const QString container = QString::fromLatin1(r.container);
        QObject* place = container.isEmpty() ? nullptr : find(container);
        // An empty container is allowed and means that the row has no place to compare. A
        // container that is named but not found fails here, before its null pointer is used.
        QVERIFY2(container.isEmpty() || place, r.container);
        // A spacer cannot be looked up by name, so the check runs the other way round: go to the
        // place and describe what lies there. Class and parent do not apply to it, hence the early
        // return.
        if (QLatin1String(r.className) == QLatin1String("QSpacerItem")) {
            QCOMPARE(spacerAt(qobject_cast<QLayout*>(place), QString::fromLatin1(r.place)),
                     QString::fromLatin1(r.name));
            return;
        }
        const QList<QObject*> named = m_host->findChildren<QObject*>(QString::fromLatin1(r.name));
        // Exactly one match is required, because find() would return one of several and hide a
        // duplicate. Binding slots by name and the panel's lookups rely on unique names as well.
        QCOMPARE(named.size(), 1);
        QObject* object = named.first();
        // Compares the exact class, so a subclass fails as well, which qobject_cast would have let
        // through.
        QCOMPARE(QString::fromLatin1(object->metaObject()->className()), QString::fromLatin1(r.className));
        QVERIFY(object->parent());
        // The parent and the container are different things: a widget placed in a layout has the
        // widget that carries the layout as its parent. For objects directly on the host the
        // parent's name is CInspector, which objectName() checks.
        QCOMPARE(object->parent()->objectName(), QString::fromLatin1(r.parent));
        // Without a container, a layout must be the top layout of its parent widget, not one that
        // was created but never set. A widget without a container has nothing further to compare.
        if (place)
            QCOMPARE(placeOf(object, place), QString::fromLatin1(r.place));
        else if (auto* layout = qobject_cast<QLayout*>(object))
            QCOMPARE(layout->parentWidget()->layout(), layout);
    }

    // Nothing beyond the rows: every named widget and layout of the form is listed.
    void objectTreeComplete()
    {
        QSet<QString> listed;
        for (const ObjectRow& row : kObjects)
            listed.insert(QString::fromLatin1(row.name));
        const QList<QObject*> all = m_host->findChildren<QObject*>();
        for (QObject* object : all) {
            const QString name = object->objectName();
            // Unnamed objects and names starting with qt_ are helpers that Qt creates, such as a
            // scroll area's viewport, so they have no row in the design tables.
            if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
                continue;
            // The inner parts of the shared colour widget and of the tab bars are theirs, not the form's.
            if (object->parent()->inherits("CColorWidget") || object->parent()->inherits("QTabBar"))
                continue;
            QVERIFY2(listed.contains(name), qPrintable(name));
        }
    }

    void panelNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("className");
        for (const PanelName& r : kPanelNames)
            QTest::newRow(r.name) << QString::fromLatin1(r.name) << QString::fromLatin1(r.className);
    }

    // Every name the panel reaches through the form resolves to one object of its class.
    void panelNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, className);
        const QList<QWidget*> found = m_host->findChildren<QWidget*>(name);
        // Zero means that the panel would get null, and two would make it depend on the search
        // order which widget it gets.
        QCOMPARE(found.size(), 1);
        QCOMPARE(QString::fromLatin1(found.first()->metaObject()->className()), className);
    }

    void rowLabels_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("labelled");
        for (const char* name :
             {"blockX", "blockY", "blockWidth", "blockHeight", "blockScale", "blockRotationX",
              "blockRotationY", "blockRotationZ", "blockRotationSnap", "blockRotationXOriginX",
              "blockRotationYOriginX", "stylePageItemEffectMedia", "magazineStyleDarkMode",
              "blockGroupScrollCacheSize", "styleFontBodyFamily", "magazineStyleStatusBarColor",
              "magazineParticlesColor", "lineEditPasswordClose"})
            QTest::newRow(name) << QString::fromLatin1(name) << true;
        for (const char* name : {"blockXPx", "blockFixedWidth", "blockAnchorLeft", "blockMarginLeft",
                                 "styleFontBodyVerticalAlignment", "stylePageItemDropShadowRadius",
                                 "magazineTargetDevice", "blockGroupContentX", "magazineStyleFontTitleSize",
                                 "stylePageItemBackgroundColor", "blockSizeMin"})
            QTest::newRow(name) << QString::fromLatin1(name) << false;
    }

    // The panel relabels a field through the label named after it: such a label exists exactly
    // where the form means its text as a placeholder.
    void rowLabels()
    {
        QFETCH(QString, field);
        QFETCH(bool, labelled);
        // The field itself must exist. Otherwise a misspelt name in the rows that expect no label
        // would pass, because its label is missing too.
        QVERIFY(m_host->findChild<QWidget*>(field));
        // For blockX the label looked up is blockXLabel and must exist; for blockXPx it is
        // blockXPxLabel and must not. A label under another name does not count.
        QCOMPARE(m_host->findChild<QLabel*>(field + QLatin1String("Label")) != nullptr, labelled);
    }

    // The controls that take focus follow one another in table order, the keyboard focus order,
    // with one difference: each page is a form of its own, set up after the panel, so the panel's
    // own controls (the section buttons and the pages' scroll areas) come before every page's.
    // Only one page shows at a time, so the order a person tabs through is the table's.
    void creationOrder()
    {
        // The roots of the separate pages. A page set up on its own has to be added here, or its
        // controls would be expected among the panel's own.
        const QWidget* pages[] = {m_ui.scrollAreaWidgetContents,   m_ui.scrollAreaWidgetContents_2,
                                  m_ui.scrollAreaWidgetContents_5, m_ui.scrollAreaWidgetContents_3,
                                  m_ui.scrollAreaProjectContents,  m_ui.tabFont,
                                  m_ui.tabDatabases};
        // isAncestorOf is false for the page widget itself, so a page root that takes focus is
        // sorted with the panel's controls and just its descendants count as on the page.
        const auto onPage = [&pages](const QWidget* widget) {
            return std::any_of(std::begin(pages), std::end(pages),
                               [widget](const QWidget* page) { return page->isAncestorOf(widget); });
        };
        QStringList panel;
        QStringList onPages;
        for (const ObjectRow& row : kObjects) {
            if (!isWidgetRow(row))
                continue;
            const QWidget* widget = m_host->findChild<QWidget*>(QLatin1String(row.name));
            // Labels and other widgets without a focus policy are left out, because tabbing never
            // stops at them. Within both lists the order stays that of the table.
            if (widget && widget->focusPolicy() != Qt::NoFocus)
                (onPage(widget) ? onPages : panel) << QString::fromLatin1(row.name);
        }
        // Guards against an empty comparison: if the lookups above found nothing, expected and
        // chain would both be empty and compare equal.
        QVERIFY(onPages.size() > 300);
        const QStringList expected = panel + onPages;
        const QSet<QString> listed(expected.begin(), expected.end());
        QStringList chain;
        // The focus chain is a ring through all widgets of the window, so the walk ends when it
        // comes back to the host. Inner parts of compound widgets are on it too and are filtered
        // out by name.
        for (QWidget* w = m_host->nextInFocusChain(); w && w != m_host; w = w->nextInFocusChain())
            if (listed.contains(w->objectName()))
                chain << w->objectName();
        QCOMPARE(chain, expected);
    }

    // Unlike creationOrder(), these stretches also name labels and frames. They take no focus but
    // still have a place in the chain, so their order of creation is checked as well.
    void focusOrder_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::newRow("y position before x position")
            << QStringList{"blockYLabel", "blockY", "blockX", "blockXLabel"};
        QTest::newRow("size grid from the pixel height") << QStringList{
            "blockHeightPx", "label_4",         "blockHeight",     "blockWidth",       "blockWidthPx",
            "label_3",       "blockWidthLabel", "blockFixedWidth", "blockHeightLabel", "blockFixedHeight"};
        QTest::newRow("origin labels after the origin combo box")
            << QStringList{"blockRotationSnap", "blockRotationXOriginXLabel", "blockRotationYOriginXLabel"};
        QTest::newRow("general settings: orientation row and four check boxes last")
            << QStringList{"label_33",
                           "magazineTargetDevice",
                           "magazineWidthLabel",
                           "magazineWidth",
                           "magazineHeightLabel",
                           "magazineHeight",
                           "magazineAllowOrientationLabel",
                           "magazineAllowOrientation",
                           "magazineBlurEnabled",
                           "label_68",
                           "magazineAsynchronous",
                           "label_182",
                           "magazineLoadOnDemand",
                           "magazineUsePageImageCache",
                           "magazineScreensaverActivationTimeLabel",
                           "magazineScreensaverActivationTime",
                           "lineEditPasswordCloseLabel",
                           "lineEditPasswordClose",
                           "magazineVolumeLabel",
                           "magazineVolume",
                           "magazineProjectCacheSizeLabel",
                           "magazineProjectCacheSize",
                           "label_23",
                           "frame_8",
                           "btnPortrait",
                           "btnLandscape",
                           "magazineForceAsynchronous",
                           "magazineForceUnstyled",
                           "magazineEnableImageCache",
                           "magazineEnableImageSmooth"};
        QTest::newRow("status bar: colour row before the dark text row")
            << QStringList{"magazineStyleStatusBarVisibility", "magazineStyleStatusBarColor", "label_21",
                           "magazineStyleStatusBarColorLabel", "magazineStyleStatusBarDarkText"};
        QTest::newRow("sensors of the first row after the sixth") << QStringList{
            "magazineCompassEnabled", "magazineProximitySensorEnabled", "magazineOrientationSensorEnabled",
            "magazineAmbientTemperatureSensorEnabled", "magazineGpsSensorEnabled"};
        QTest::newRow("splash colour and scale after the video renderer") << QStringList{
            "magazineVideoRendererLabel",    "magazineVideoRenderer",    "magazineStyleSplashColor",
            "magazineStyleSplashColorLabel", "magazineStyleSplashScale", "magazineStyleSplashScaleLabel"};
        QTest::newRow("page animation: shadow after the transition")
            << QStringList{"magazineStylePageChangerVideoMaskType", "magazineStylePageChangerShadow"};
        QTest::newRow("font size ratio before the split ratio") << QStringList{
            "fontSplitFontRatioLabel", "fontSplitFontRatio", "fontSplitRatioLabel", "fontSplitRatio"};
        QTest::newRow("controls colour grid starts with the pressed slider") << QStringList{
            "styleControlSliderSelectedColor", "styleControlColor", "styleControlOverBorderColor"};
        QTest::newRow("test user: e-mail field first")
            << QStringList{"magazineStyleFloatingBlocksLabel_2", "magazineStyleTurningAreaSizeLabel_2",
                           "frameSwipePage_2", "editor_firebaseUserEmail", "editor_firebaseUserId"};
    }

    // Named stretches of the focus chain, each in order with nothing between them.
    void focusOrder()
    {
        QFETCH(QStringList, names);
        QSet<QString> listed;
        for (const ObjectRow& row : kObjects)
            listed.insert(QString::fromLatin1(row.name));
        auto* w = m_host->findChild<QWidget*>(names.first());
        QVERIFY(w);
        // The inner widgets of the colour fields are not the form's and are stepped over.
        for (int i = 1; i < names.size(); ++i) {
            // Steps to the next widget that has a row in the table. From blockYLabel the next such
            // widget must be blockY, then blockX, then blockXLabel; a listed widget in between
            // fails the comparison below. The chain is a ring, so the loop ends at a listed
            // widget.
            do
                w = w->nextInFocusChain();
            while (!listed.contains(w->objectName()));
            QCOMPARE(w->objectName(), names.at(i));
        }
    }

    void ranges_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<double>("step");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<double>("value");
        for (const RangeRow& r : kRanges)
            QTest::newRow(r.name) << QString::fromLatin1(r.name) << r.minimum << r.maximum << r.step
                                  << r.decimals << r.value;
    }

    // Every spin box's range, step, precision and start value (-1 decimals: an integer box).
    void ranges()
    {
        // Runs before rangeEdges(), which leaves other values in some of these boxes. If the order
        // were swapped, the start value compared here would no longer be the one that setupUi set.
        QFETCH(QString, name);
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QFETCH(double, step);
        QFETCH(int, decimals);
        QFETCH(double, value);
        QObject* object = find(name);
        QVERIFY(object);
        // One table serves both kinds of box, with all numbers kept as doubles. QSpinBox and
        // QDoubleSpinBox share no base class that offers range or step, so each is read through
        // its own type.
        if (auto* box = qobject_cast<QDoubleSpinBox*>(object)) {
            QCOMPARE(box->minimum(), minimum);
            QCOMPARE(box->maximum(), maximum);
            QCOMPARE(box->singleStep(), step);
            QCOMPARE(box->decimals(), decimals);
            QCOMPARE(box->value(), value);
        } else {
            auto* whole = qobject_cast<QSpinBox*>(object);
            QVERIFY(whole);
            QCOMPARE(double(whole->minimum()), minimum);
            QCOMPARE(double(whole->maximum()), maximum);
            QCOMPARE(double(whole->singleStep()), step);
            // A whole-number box has no precision, so the table must say -1. A field changed from
            // a decimal to a whole-number box fails here even if its limits still agree.
            QCOMPARE(decimals, -1);
            QCOMPARE(double(whole->value()), value);
        }
    }

    // Every spin box of the form has a row in the range table.
    void rangesComplete()
    {
        QSet<QString> listed;
        for (const RangeRow& r : kRanges)
            listed.insert(QString::fromLatin1(r.name));
        // The search goes by the common base class and so finds both kinds of box. Those inside a
        // colour widget belong to that widget and are left out.
        for (QAbstractSpinBox* box : m_host->findChildren<QAbstractSpinBox*>()) {
            if (box->parent()->inherits("CColorWidget"))
                continue;
            QVERIFY2(listed.contains(box->objectName()), qPrintable(box->objectName()));
        }
    }

    // Values outside a range are clamped, inside they are rounded to the shown precision; the
    // arrows step by the field's step.
    void rangeEdges_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("set");
        QTest::addColumn<int>("steps");
        QTest::addColumn<double>("shown");
        // The columns are the value set, the arrow steps taken after it, and the value then read.
        // Rows with 0 steps test clamping or rounding: 0.123456 in blockX becomes 0.1235, and 5.0
        // becomes its upper limit, 2.0.
        QTest::newRow("scale cannot go negative") << "blockScale" << -1.0 << 0 << 0.0;
        QTest::newRow("position keeps four decimals") << "blockX" << 0.123456 << 0 << 0.1235;
        QTest::newRow("position stops at two") << "blockX" << 5.0 << 0 << 2.0;
        QTest::newRow("rotation stops at 359") << "blockRotationX" << 360.0 << 0 << 359.0;
        QTest::newRow("a pixel field takes a large page") << "blockWidthPx" << 1500000.0 << 0 << 1500000.0;
        QTest::newRow("a pixel field takes a far negative place")
            << "blockXPx" << -1999999.0 << 0 << -1999999.0;
        // The rows with one step set 0 first, so the result is the step itself, 0.0005 here. Too
        // few decimals would round such a small step away.
        QTest::newRow("image padding steps by 0.0005")
            << "styleControlButtonImagePadding" << 0.0 << 1 << 0.0005;
        QTest::newRow("image padding stops at 0.5") << "styleControlButtonImagePadding" << 0.6 << 0 << 0.5;
        QTest::newRow("scroll bar radius shows its step")
            << "styleBlockGroupScrollRadius" << 0.0 << 1 << 0.001;
        QTest::newRow("resize duration steps by 100")
            << "magazineStyleBlockResizeDuration" << 0.0 << 1 << 100.0;
        QTest::newRow("resize duration stops at 2000")
            << "magazineStyleBlockResizeDuration" << 2500.0 << 0 << 2000.0;
        QTest::newRow("letter spacing keeps one decimal") << "styleFontBodyLetterSpacing" << 1.26 << 0 << 1.3;
        QTest::newRow("turning area keeps three decimals")
            << "magazineStyleTurningAreaSize" << 0.12345 << 0 << 0.123;
        QTest::newRow("trail size starts at five") << "magazineParticlesSize" << 0.0 << 0 << 5.0;
    }

    void rangeEdges()
    {
        QFETCH(QString, name);
        QFETCH(double, set);
        QFETCH(int, steps);
        QFETCH(double, shown);
        auto* box = m_host->findChild<QAbstractSpinBox*>(name);
        QVERIFY(box);
        // QAbstractSpinBox has no value of its own, so the property is set by name, which serves
        // both kinds of box. A whole-number box gets the double converted to int; false would mean
        // that the property is missing or not convertible.
        QVERIFY(box->setProperty("value", set));
        // Zero steps leave the value as it was set, so one body serves the rows with and without
        // stepping.
        box->stepBy(steps);
        QCOMPARE(box->property("value").toDouble(), shown);
    }

    // The pixel fields are bare numbers: no arrows and no frame.
    void pixelFields_data()
    {
        QTest::addColumn<QString>("name");
        for (const char* name : {"blockXPx", "blockYPx", "blockWidthPx", "blockHeightPx"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    // The type asked for is QSpinBox, so a decimal box under one of these names fails the null
    // check. The Maximum policy lets a field shrink below its size hint but not grow beyond it.
    void pixelFields()
    {
        QFETCH(QString, name);
        auto* box = m_host->findChild<QSpinBox*>(name);
        QVERIFY(box);
        QCOMPARE(box->buttonSymbols(), QAbstractSpinBox::NoButtons);
        QVERIFY(!box->hasFrame());
        QCOMPARE(box->sizePolicy().horizontalPolicy(), QSizePolicy::Maximum);
    }

    // Sets up a second form on a host that already has a name and expects the name to stay. m_host
    // had none and was given CInspector, so both cases are covered.
    void objectName()
    {
        QWidget named;
        named.setObjectName(QStringLiteral("panel"));
        CInspectorForm ui;
        ui.setupUi(&named);
        QCOMPARE(named.objectName(), QStringLiteral("panel"));
        QCOMPARE(m_host->objectName(), QStringLiteral("CInspector"));
        QCOMPARE(m_host->size(), QSize(264, 999));
        QCOMPARE(m_host->styleSheet(), QStringLiteral("QToolButton {padding:2px}"));
        // The title has no brackets although the translator was installed when it was set, so it
        // is expected to bypass the translated texts of the form.
        QCOMPARE(m_host->windowTitle(), QStringLiteral("Inspector"));
    }

    void pages()
    {
        // The order matters beyond this function: collapsedTabs() selects a page by index, and
        // tabPresentation must be number 4 for that.
        const QStringList expected{
            "tabWidget",       "tabWidgetGeometry", "tabWidgetFill", "tabWidgetInteraction",
            "tabPresentation", "tabFont",           "tabDatabases",  "tabUserCode"};
        QCOMPARE(m_ui.mainTabWidget->count(), expected.size());
        for (int i = 0; i < expected.size(); ++i)
            QCOMPARE(m_ui.mainTabWidget->widget(i)->objectName(), expected.at(i));
        QCOMPARE(m_ui.mainTabWidget->currentIndex(), 0);
        // Tooltips in plain form, without brackets, are fixed texts. They were set while the
        // translator was active, so one routed through it in a CInspector context would show here
        // as "[Widget settings]".
        QCOMPARE(m_ui.mainTabWidget->tabToolTip(0), QStringLiteral("Widget settings"));
        QCOMPARE(m_ui.mainTabWidget->tabToolTip(1), QStringLiteral("Widget geometry"));
        QCOMPARE(m_ui.mainTabWidget->tabToolTip(2), QStringLiteral("Widget appearance"));
        QCOMPARE(m_ui.mainTabWidget->tabToolTip(4), QStringLiteral("Presentation settings"));
        QCOMPARE(m_ui.mainTabWidget->iconSize(), QSize(0, 0));
        QVERIFY(m_ui.mainTabWidget->documentMode());
        const QStringList project{"tabProjectSettings", "tabProjectPublish", "tabProjectAnimation",
                                  "tabProjectSensors",  "tabProjectParse",   "tabProjectFirebase"};
        QCOMPARE(m_ui.tabWidgetProject->count(), project.size());
        for (int i = 0; i < project.size(); ++i)
            QCOMPARE(m_ui.tabWidgetProject->widget(i)->objectName(), project.at(i));
        QCOMPARE(m_ui.tabWidgetProject->currentIndex(), 0);
        QCOMPARE(m_ui.tabWidgetProject->tabText(1), QStringLiteral("Tab 2"));
    }

    // What the form leaves set when setupUi returns.
    void initialState()
    {
        QVERIFY(m_ui.tbProjectSettings->isChecked());
        for (QToolButton* button : {m_ui.tbProjectAnimation, m_ui.tbProjectPublish, m_ui.tbProjectSensors,
                                    m_ui.tbProjectParse, m_ui.tbProjectFirebase})
            QVERIFY(!button->isChecked());
        // One orientation button is checked, so the pair behaves as a group from the start.
        QVERIFY(m_ui.btnPortrait->isChecked());
        QVERIFY(!m_ui.btnLandscape->isChecked());
        // A combo box without items has the index -1. Adding a first item to an empty,
        // non-editable combo box would select it, so both values are checked together.
        QCOMPARE(m_ui.magazineTargetDevice->currentIndex(), -1);
        QCOMPARE(m_ui.magazineTargetDevice->count(), 0);
        QVERIFY(!m_ui.pushButtonDatabaseConnection->isDefault());
        QVERIFY(!m_ui.pushButtonDatabaseConnection->autoDefault());
        QVERIFY(!m_ui.blockMarginLeft->isEnabled());
        QVERIFY(!m_ui.toolButton_2->isEnabled());
        QVERIFY(!m_ui.interactionOpenDatabase->isEnabled());
        QVERIFY(m_ui.interactionAddDatabase->isEnabled());
        QVERIFY(m_ui.databaseSelectedName->isReadOnly());
        QCOMPARE(m_ui.databasesTableView->editTriggers(), QAbstractItemView::DoubleClicked);
        QCOMPARE(m_ui.databasesTableView->selectionBehavior(), QAbstractItemView::SelectRows);
        QCOMPARE(m_ui.databasesTableView->contextMenuPolicy(), Qt::CustomContextMenu);
        QCOMPARE(m_ui.lineEditPasswordClose->echoMode(), QLineEdit::PasswordEchoOnEdit);
        QCOMPARE(m_ui.tableSystemColor->columnCount(), 4);
        QCOMPARE(m_ui.tableSystemColor->rowCount(), 0);
        QCOMPARE(m_ui.tableSystemColor->editTriggers(), QAbstractItemView::NoEditTriggers);
        // isHidden tells whether the header was hidden explicitly. isVisible would not do, since
        // the host has not been shown at this point and nothing in it is visible.
        QVERIFY(m_ui.tableSystemColor->verticalHeader()->isHidden());
        QCOMPARE(m_ui.tableSystemColor->horizontalHeader()->minimumSectionSize(), 10);
        // Style sheets are compared character by character, including the space before the first
        // line break, so even a change in blank characters fails.
        QCOMPARE(
            m_ui.tableSystemColor->styleSheet(),
            QStringLiteral(
                "QTableWidget { background: #333;selection-background-color:white;} \n"
                "QTableWidget:item { padding: 2px;margin:2px;}\n"
                "QTableWidget::item:selected { background-color: transparent;border: 2px solid yellow;}"));
        QCOMPARE(m_ui.databasesTableView->styleSheet(),
                 QStringLiteral("QTableView { background: #333;} \nQTableView:item { padding: 2px;}\n"
                                "QTableView::item:selected { background-color: #0381ef;}"));
        // The zero sizes are what takes the tab bars off the screen; collapsedTabs() measures the
        // result on a shown window.
        QCOMPARE(m_ui.tabWidgetProject->styleSheet(),
                 QStringLiteral("QTabBar::tab {max-height:0px;max-width:0px;}"));
        QCOMPARE(m_ui.mainTabWidget->styleSheet(),
                 QStringLiteral("QTabBar::tab {max-height:0px;max-width:0px;}"));
        QCOMPARE(m_ui.databaseUrl->tabStopDistance(), 80.0);
        // The split fields keep no mask: partial entries stay acceptable and no padding enters the text.
        for (QLineEdit* split :
             {m_ui.fontSplitRatio, m_ui.fontSplitFontRatio, m_ui.fontSplitHAlign, m_ui.fontSplitVAlign}) {
            // With a mask, the text read back could hold separators or blanks that were not typed.
            // Here "1.2" must come back as "1.2" and be accepted though it is just one short
            // entry.
            QVERIFY(split->inputMask().isEmpty());
            split->setText(QStringLiteral("1.2"));
            QCOMPARE(split->text(), QStringLiteral("1.2"));
            QVERIFY(split->hasAcceptableInput());
            // The form is shared, so the trial text is removed and later functions find the field
            // empty.
            split->clear();
        }
    }

    // The fixed items of the form's lists: the index is the stored value.
    void comboItems_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("line height mode")
            << "styleFontBodyLineHeightMode" << QStringList{"[Proportional height]", "[Fixed height]"};
        QTest::newRow("page change animation")
            << "magazineStylePageChangerType"
            << QStringList{"[Flip]", "[Transform]", "[Swipe]", "[Transition]", "[Scale]", "[Card]"};
        QTest::newRow("swipe direction")
            << "magazineStylePageChangerSwipeDirection" << QStringList{"[Horizontal]", "[Vertical]"};
    }

    void comboItems()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, items);
        auto* combo = m_host->findChild<QComboBox*>(name);
        QVERIFY(combo);
        QStringList texts;
        for (int i = 0; i < combo->count(); ++i)
            texts << combo->itemText(i);
        // The texts carry brackets because the items were added while the translator was
        // installed. Number and order count as well, since the index is what gets stored.
        QCOMPARE(texts, items);
        QCOMPARE(combo->currentIndex(), 0);
        // On a non-editable combo box this selects the item with that text and does nothing if
        // there is none. For the page change animation "[Card]" must give index 5; an editable box
        // would change its text and leave the index at 0.
        combo->setCurrentText(items.last());
        QCOMPARE(combo->currentIndex(), items.size() - 1);
        // Puts back the first item, so the shared form is as it was before the row ran.
        combo->setCurrentIndex(0);
    }

    void sectionButtons()
    {
        const QList<QToolButton*> buttons{m_ui.tbSettings,    m_ui.tbGeometry, m_ui.tbStyle,
                                          m_ui.tbInteraction, m_ui.tbFont,     m_ui.tbProject,
                                          m_ui.tbDatabases};
        for (QToolButton* button : buttons) {
            QVERIFY(button->isEnabled());
            QVERIFY(button->isCheckable());
            QVERIFY(button->autoExclusive());
            QVERIFY(button->autoRaise());
            // An exclusive group may start with nothing checked, and that is the expected state
            // here. The lines below check a button for good, so this loop has to run first.
            QVERIFY(!button->isChecked());
            QCOMPARE(button->iconSize(), QSize(18, 18));
        }
        QCOMPARE(m_ui.tbSettings->text(), QStringLiteral("..."));
        QCOMPARE(m_ui.tbDatabases->text(), QString());
        QCOMPARE(m_ui.tbDatabases->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
        // Equal minimum and maximum pin the width at 38 pixels, whatever the icon or text would
        // ask for.
        QCOMPARE(m_ui.tbDatabases->minimumWidth(), 38);
        QCOMPARE(m_ui.tbDatabases->maximumWidth(), 38);
        // Checking one unchecks the others: the row shares one parent.
        m_ui.tbFont->setChecked(true);
        m_ui.tbStyle->setChecked(true);
        QVERIFY(!m_ui.tbFont->isChecked());
        // An exclusive group refuses to uncheck its checked button directly; just checking another
        // one clears it. So tbStyle is expected to stay checked, and it is left checked for the
        // functions that follow.
        m_ui.tbStyle->setChecked(false);
        QVERIFY(m_ui.tbStyle->isChecked());
    }

    // Shown at the panel's width, the tab bar takes no room: the section buttons change pages.
    void collapsedTabs()
    {
        m_host->resize(264, 999);
        m_host->show();
        // Layouts and style sheets take full effect when the window is shown, so the heights below
        // mean something only after it is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(m_host));
        // findChild prefers the most direct match, so this is the bar of mainTabWidget itself,
        // even though a page may contain a tab widget with a bar of its own.
        QTabBar* bar = m_ui.mainTabWidget->findChild<QTabBar*>();
        QVERIFY(bar);
        QCOMPARE(bar->height(), 0);
        // Index 4 is tabPresentation. A page that is not current is not laid out for display, so
        // it is selected first, and the short wait lets pending layout events run before the
        // height is read.
        m_ui.mainTabWidget->setCurrentIndex(4);
        QTest::qWait(10);
        QTabBar* projectBar = m_ui.tabWidgetProject->findChild<QTabBar*>();
        QVERIFY(projectBar);
        QCOMPARE(projectBar->height(), 0);
        // Returns to the first page, the state that pages() found, and hides the window so that it
        // does not stay open during the other functions.
        m_ui.mainTabWidget->setCurrentIndex(0);
        m_host->hide();
    }

    void slotsByName_data()
    {
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("signal");
        for (const SlotRow& r : kSlots)
            QTest::newRow(r.slot) << QString::fromLatin1(r.slot) << QString::fromLatin1(r.object)
                                  << QString::fromLatin1(r.signal);
    }

    // Each bound slot fires exactly once when its object emits the signal.
    void slotsByName()
    {
        QFETCH(QString, slot);
        QFETCH(QString, object);
        QFETCH(QString, signal);
        QObject* sender = find(object);
        QVERIFY(sender);
        const QMetaObject* meta = sender->metaObject();
        // The index covers inherited signals too, so clicked() is found on a tool button although
        // a base class declares it. A signature that is not normalized, or a signal the object
        // lacks, gives -1.
        const int index = meta->indexOfSignal(signal.toLatin1().constData());
        QVERIFY(index >= 0);
        const QMetaMethod method = meta->method(index);
        QList<QVariant> values;
        QGenericArgument args[3];
        // Makes a default value for each parameter of the signal, for example 0 for an int or an
        // empty QString. The slots just count, so the values do not matter, but the emission needs
        // an argument of each type.
        for (int i = 0; i < method.parameterCount(); ++i)
            values << QVariant(method.parameterType(i), nullptr);
        for (int i = 0; i < values.size(); ++i)
            args[i] = QGenericArgument(method.parameterTypes().at(i).constData(), values[i].constData());
        // Drops what earlier rows and functions recorded, so the counts below come from this one
        // emission.
        m_host->calls.clear();
        // Emits the signal itself, without a click or any typing, so the state of the control does
        // not change. The direct connection runs the slots before invoke returns, so the counts
        // can be read at once.
        QVERIFY(method.invoke(sender, Qt::DirectConnection, args[0], args[1], args[2]));
        QCOMPARE(m_host->calls.value(slot), 1);
        // A single key means that no other slot answered as well. Together with the count of 1
        // this rules out a missing, a doubled and a crossed binding.
        QCOMPARE(m_host->calls.size(), 1);
    }

    // Every slot of the host found its object and signal.
    void noUnmatchedSlots()
    {
        // Covers what slotsByName() cannot: a slot of FormHost without a row in kSlots, or one
        // whose object was renamed. The warnings were collected while initTestCase ran setupUi.
        for (const QString& warning : qAsConst(g_warnings))
            QVERIFY2(!warning.contains(QLatin1String("No matching signal")), qPrintable(warning));
    }

    void translation_data()
    {
        // The property column is a Qt property name such as text, or tabText and tabToolTip, which
        // are not properties of a page and get a branch of their own in translation().
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("property");
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("translated");
        for (const TextRow& r : kTexts)
            QTest::newRow(
                qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(r.name), QLatin1String(r.property))))
                << QString::fromLatin1(r.name) << QString::fromLatin1(r.property)
                << QString::fromUtf8(r.source) << r.translated;
    }

    // Translatable texts went through the translator, fixed texts did not.
    void translation()
    {
        QFETCH(QString, name);
        QFETCH(QString, property);
        QFETCH(QString, source);
        QFETCH(bool, translated);
        QObject* object = find(name);
        QVERIFY(object);
        const QString expected = translated ? QLatin1Char('[') + source + QLatin1Char(']') : source;
        // The text and tooltip of a tab belong to the tab widget and not to the page, so they
        // cannot be read as properties of the named object.
        if (property.startsWith(QLatin1String("tab"))) {
            // A page: its tab's text or tooltip in the stack.
            auto* page = qobject_cast<QWidget*>(object);
            // QTabWidget keeps its pages in an internal stacked widget, so the tab widget is two
            // parents above the page.
            auto* tabs = qobject_cast<QTabWidget*>(page->parentWidget()->parentWidget());
            QVERIFY(tabs);
            const int index = tabs->indexOf(page);
            QCOMPARE(property == QLatin1String("tabToolTip") ? tabs->tabToolTip(index) : tabs->tabText(index),
                     expected);
            return;
        }
        // Reading by name lets one line serve labels, buttons, group titles and tooltips alike. A
        // property that the object lacks gives an empty string, which differs from a source text
        // that is not empty.
        QCOMPARE(object->property(property.toLatin1().constData()).toString(), expected);
    }

    void disambiguation_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("comment");
        // The second part is the comment passed with the source text. It lets translators tell
        // apart equal words with different meanings, and changing it would make existing
        // translations of the word stop matching.
        QTest::newRow("Geometry") << "Geometry"
                                  << "widget geometry";
        QTest::newRow("Rotation") << "Rotation"
                                  << "widget geometry";
        QTest::newRow("Scroll") << "Scroll"
                                << "widget geometry";
    }

    void disambiguation()
    {
        QFETCH(QString, source);
        QFETCH(QString, comment);
        // The translator was installed during the first setupUi alone, so the pair must have been
        // asked for there. The same source with another comment does not satisfy the check.
        QVERIFY(m_translator.asked.contains({source, comment}));
    }

    // Every icon the form sets draws: a missing file or a missing SVG engine leaves it blank.
    void icons()
    {
        int checked = 0;
        for (QAbstractButton* button : m_host->findChildren<QAbstractButton*>()) {
            // Buttons without an icon have nothing to draw, and unnamed ones are parts that Qt
            // creates inside its own widgets.
            if (button->icon().isNull() || button->objectName().isEmpty())
                continue;
            const QImage image = button->icon().pixmap(18, 18).toImage();
            QVERIFY2(!image.isNull(), qPrintable(button->objectName()));
            // A pixmap can have the right size and still be fully transparent, so one pixel with
            // some opacity is needed. The flag ends both loops at the first such pixel.
            bool painted = false;
            for (int y = 0; y < image.height() && !painted; ++y)
                for (int x = 0; x < image.width() && !painted; ++x)
                    painted = qAlpha(image.pixel(x, y)) > 0;
            QVERIFY2(painted, qPrintable(button->objectName()));
            ++checked;
        }
        // Without this, a form whose icons all failed to load as null icons would skip the whole
        // loop and pass.
        QVERIFY(checked > 0);
        for (int i = 0; i < m_ui.mainTabWidget->count(); ++i) {
            const QIcon icon = m_ui.mainTabWidget->tabIcon(i);
            // Tabs may go without an icon. For those that have one, just a non-null pixmap is
            // asked for, without looking at its pixels.
            if (!icon.isNull())
                QVERIFY(!icon.pixmap(18, 18).isNull());
        }
    }

    // A disabled section button shows its own dimmed drawing.
    void disabledIcon()
    {
        const QIcon icon = m_ui.tbFont->icon();
        // Both drawings are converted to one format, because images of different formats compare
        // unequal even if they look the same.
        const QImage disabled =
            icon.pixmap(QSize(18, 18), QIcon::Disabled).toImage().convertToFormat(QImage::Format_ARGB32);
        // If the icon had no file of its own for the disabled state, Qt would derive a greyed
        // version from the normal drawing. Comparing with the file itself tells the two apart.
        const QImage file = QIcon(QStringLiteral(":/resources/designer/inspector/disabled/format-text.svg"))
                                .pixmap(18, 18)
                                .toImage()
                                .convertToFormat(QImage::Format_ARGB32);
        QVERIFY(!file.isNull());
        QCOMPARE(disabled, file);
        const QImage normal = icon.pixmap(QSize(18, 18)).toImage().convertToFormat(QImage::Format_ARGB32);
        // Shows that the two states really differ; without it, the same drawing used for both
        // would pass.
        QVERIFY(normal != disabled);
    }
};

// Supplies main() with the application object that widgets need. The moc file is included after it
// because classes with Q_OBJECT are defined in this source file, and their generated code has to
// see those definitions.
QTEST_MAIN(TestInspectorForm)
#include "tst_inspectorform.moc"
