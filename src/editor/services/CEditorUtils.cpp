/*
 * Gathers the stateless helpers the editor's windows and inspectors share, so that data passes
 * through the arguments and results. The shared state is the two window pointers, plus two
 * function-local statics that are computed once: the project folder path and the table of delegate
 * classes. Template calls build on each other: a name is checked, found in the resources, then
 * copied to a free name in the project folder. Printing goes from a grabbed picture through the
 * dialog to a scaled painter. Stored values and choice box positions are converted through a list
 * kept on the control itself.
 */
#include "CEditorUtils.h"

#include "CAbstractGeneratedClass.h"
#include "CAppPaths.h"
#include "CBase.h"
#include "CDelegateFactory.h"
#include "CGeneratedClass.h"
#include "CColorDialog.h"
#include "CColoredButton.h"
#include "CInheritingGeneratedClass.h"
#include "CIntrospection.h"
#include "CScriptObjectSpec.h"
#include "IEditor.h"

#include <QDebug>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QVersionNumber>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QMetaProperty>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QQuickView>
#include <QRandomGenerator>
#include <QScreen>
#include <QStandardPaths>
#include <QTransform>
#include <QVector>

#include <memory>

// Both pointers start null and are not owned here; the methods below that use them test for null
// first.
QWidget* CEditorUtils::mainWindow = nullptr;
QQuickView* CEditorUtils::view = nullptr;

namespace {

// Template names come from resource lists that may be downloaded: only a bare file name is
// joined to a folder, never a path that could leave it.
bool isPlainFileName(const QString& name)
{
    // QFileInfo cuts at the last slash, so "a/card.qml" gives "card.qml", differs from the name
    // and is refused. The two dot names need their own tests because they contain no slash and
    // would come back unchanged.
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
           && QFileInfo(name).fileName() == name;
}

// Needed beside toInt, which also accepts a sign or a space: "+5" would pass as a number although
// it is no pair of hex digits.
bool isHexDigit(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
           || (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}

// `name` with "_<number>" put before its last suffix, or at its end when it has none.
QString numberedName(const QString& name, int number)
{
    const QString tag = QStringLiteral("_%1").arg(number);
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    // A dot at position 0 starts a hidden name and is no suffix, so ".card" becomes ".card_1".
    // With a real suffix "card.qml" and 3 give "card_3.qml", and "a.b.qml" gives "a.b_3.qml".
    if (dot <= 0)
        return name + tag;
    return name.left(dot) + tag + name.mid(dot);
}

// Bounds the search for a free name, so that a crowded folder ends in a failure and not in an
// endless loop.
constexpr int maxLocalCopies = 9999;

// The origin goes to the page centre, the scale fits the image, the image's centre goes to the
// origin; the halves are whole numbers.
QTransform printTransform(const QRect& paperRect, const QRect& pageRect, const QSize& imageSize)
{
    QTransform transform;
    // An image without width or height leaves the identity transform; the divisions below would
    // otherwise be by zero.
    if (imageSize.isEmpty())
        return transform;
    // QTransform applies the step added last first, so these calls read backwards. With a 3000 x
    // 2000 page at 0,0 and a 1000 x 500 image the scale is min(3, 4) = 3. The image's centre
    // 500,250 lands on 1500,1000, and the picture fills the width from y 250 to 1750.
    transform.translate(paperRect.left() + pageRect.width() / 2, paperRect.top() + pageRect.height() / 2);
    const double scale = qMin(double(pageRect.width()) / imageSize.width(),
                              double(pageRect.height()) / imageSize.height());
    transform.scale(scale, scale);
    transform.translate(-(imageSize.width() / 2), -(imageSize.height() / 2));
    return transform;
}


// The widget kind of a delegate object, known from its class; -1 for any other object.
int delegateKind(const QObject* object)
{
    // Built once, on the first call, by creating a delegate of each kind and dropping it again.
    // The keys stay valid after that because a class's meta-object is static data and does not
    // belong to the instance.
    static const QHash<const QMetaObject*, int> kinds = [] {
        QHash<const QMetaObject*, int> byClass;
        const int widgetKinds = 27;
        // Kinds 0 to 26 are tried, and a number for which the factory returns null is left out. A
        // kind added beyond this range would be reported as -1 until the count is raised.
        for (int kind = 0; kind < widgetKinds; ++kind) {
            const std::unique_ptr<CGeneratedClass> delegate(CDelegateFactory::create(kind));
            if (delegate)
                byClass.insert(delegate->metaObject(), kind);
        }
        return byClass;
    }();
    // The lookup compares the exact class: an object of a class derived from a listed one has
    // another meta-object and gives -1.
    return kinds.value(object->metaObject(), -1);
}

} // namespace

QString CEditorUtils::documentsPath()
{
    static const QString path = [] {
        const QStringList locations = QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation);
        const QString base = locations.isEmpty() ? QDir::homePath() : locations.first();
        return base + QStringLiteral("/Quillora Projects");
    }();
    // The path is fixed at the first call but the folder is tested on each one, so a folder
    // removed while the editor runs is created again.
    if (!QFileInfo::exists(path))
        QDir().mkpath(path);
    return path;
}

QDir CEditorUtils::documentsDir() { return QDir(documentsPath()); }

QString CEditorUtils::getTemplateFilename(const QString& name)
{
    // The resources path has to end with a separator, as none is added here. An unsuitable name is
    // joined only for the warning text; the test below refuses it before the file is looked up.
    const QString path = CAppPaths::resourcesPath() + QStringLiteral("templates/") + name;
    if (!isPlainFileName(name) || !QFileInfo(path).isFile()) {
        qWarning() << Q_FUNC_INFO << path << "does not exist";
        return QString();
    }
    return path;
}

int CEditorUtils::compareVersions(const QString& first, const QString& second)
{
    // fromString reads the leading numbers only; text after them (a suffix) makes it unreadable.
    const auto read = [](const QString& text) {
        int suffixIndex = -1;
        const QVersionNumber version = QVersionNumber::fromString(text.trimmed(), &suffixIndex);
        // The suffix index must reach the end of the trimmed text: for "2.1 beta" it stops at 3 of
        // 8, so the text counts as unreadable and becomes the null version. Normalizing drops
        // trailing zeros, which makes "2.2.0" equal to "2.2".
        return suffixIndex == text.trimmed().size() ? version.normalized() : QVersionNumber();
    };
    // QVersionNumber promises only the sign of its result, so the value is clamped to -1, 0 or 1.
    return qBound(-1, QVersionNumber::compare(read(first), read(second)), 1);
}

QString CEditorUtils::getTemplateLocalCopy(const QString& name)
{
    const QString source = getTemplateFilename(name);
    if (source.isEmpty())
        return QString();
    const QString base = documentsPath() + QLatin1Char('/');
    QString target;
    bool found = false;
    // Takes the lowest free number: with "card_1.qml" present the copy becomes "card_2.qml". When
    // no number is free, the target keeps the last name tried and serves only the warning.
    for (int number = 1; number <= maxLocalCopies && !found; ++number) {
        target = base + numberedName(name, number);
        found = !QFileInfo::exists(target);
    }
    // QFile::copy refuses an existing target, so a file that appears after the test above makes
    // the copy fail and is not overwritten.
    if (!found || !QFile::copy(source, target)) {
        qWarning() << Q_FUNC_INFO << "Unable to copy" << source << "to" << target;
        return QString();
    }
    return target;
}

// Works depth first: subfolders with their contents, then the files of this level. The target
// folder itself must exist, since QFile::copy creates no folders; for nested levels the loop
// creates it before the recursive call.
void CEditorUtils::copyFolder(const QString& source, const QString& target)
{
    const QDir dir(source);
    if (!dir.exists())
        return;
    const QString separator = QDir::separator();
    // Linked folders are not followed: a link back up the tree would never end the copy.
    const QStringList folders = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Unsorted);
    for (const QString& name : folders) {
        const QString destination = target + separator + name;
        QDir().mkpath(destination);
        copyFolder(source + separator + name, destination);
    }
    const QStringList files = dir.entryList(QDir::Files, QDir::Unsorted);
    for (const QString& name : files)
        QFile::copy(source + separator + name, target + separator + name); // never overwrites
}

QString CEditorUtils::colorToString(const QColor& color)
{
    if (color.alpha() == 255)
        return color.name(QColor::HexRgb);
    // Two padded digits per channel keep the text at nine characters, the length by which
    // stringToColor recognises this form. Red with alpha 128 gives "#80ff0000", and alpha 5 is
    // written as "05".
    return QStringLiteral("#%1%2%3%4")
        .arg(color.alpha(), 2, 16, QLatin1Char('0'))
        .arg(color.red(), 2, 16, QLatin1Char('0'))
        .arg(color.green(), 2, 16, QLatin1Char('0'))
        .arg(color.blue(), 2, 16, QLatin1Char('0'));
}

QColor CEditorUtils::stringToColor(const QString& text)
{
    // Splits "#80ff0000" into the colour "#ff0000" and the alpha 0x80 = 128. If the alpha pair is
    // not hexadecimal, the colour is kept but made fully transparent.
    if (text.size() == 9 && text.startsWith(QLatin1Char('#'))) {
        QColor color(QLatin1Char('#') + text.right(6));
        const bool hexAlpha = isHexDigit(text.at(1)) && isHexDigit(text.at(2));
        color.setAlpha(hexAlpha ? text.mid(1, 2).toInt(nullptr, 16) : 0);
        return color;
    }
    return QColor(text);
}

Qt::CheckState CEditorUtils::stringToCheckState(const QString& text)
{
    // The marker is tested first, as it would otherwise fall under the last line and read as
    // Unchecked. The comparison with "true" is case-sensitive.
    if (text == CInheritingGeneratedClass::inheritedValue())
        return Qt::PartiallyChecked;
    return text == QLatin1String("true") ? Qt::Checked : Qt::Unchecked;
}

QString CEditorUtils::checkStateToString(Qt::CheckState state)
{
    switch (state) {
    case Qt::PartiallyChecked:
        return CInheritingGeneratedClass::inheritedValue();
    case Qt::Unchecked:
        return QStringLiteral("false");
    default:
        return QStringLiteral("true");
    }
}

QString CEditorUtils::checkStateToString(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }

QColor CEditorUtils::randomColor()
{
    // Red, green and blue are drawn in this order, from the global generator (qrand() is
    // deprecated in Qt 5.15).
    QRandomGenerator* generator = QRandomGenerator::global();
    // Separate statements fix the order of the draws; C++ leaves the evaluation order of
    // constructor arguments open.
    const int red = int(generator->bounded(200)) + 20;
    const int green = int(generator->bounded(200)) + 20;
    const int blue = int(generator->bounded(200)) + 20;
    return QColor(red, green, blue);
}

QString CEditorUtils::randomColorSrt() { return colorToString(randomColor()); }

QPixmap CEditorUtils::grabView()
{
    if (!view)
        return QPixmap();
    return QPixmap::fromImage(view->grabWindow());
}

void CEditorUtils::print()
{
    if (!view)
        return;
    // The picture is taken before the dialog covers anything.
    const QImage image = view->grabWindow();
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // After the dialog, so that landscape wins over the orientation chosen there.
    printer.setPageOrientation(QPageLayout::Landscape);
    printImage(printer, image);
}

void CEditorUtils::printImage(QPrinter& printer, const QImage& image)
{
    if (image.isNull())
        return;
    QPainter painter;
    if (!painter.begin(&printer))
        return;
    // Read after print() has set landscape, so the width is already that of the turned page.
    // Device pixels match the units the painter draws in.
    const QRect page = printer.pageRect(QPrinter::DevicePixel).toRect();
    const QRect paper = printer.paperRect(QPrinter::DevicePixel).toRect();
    painter.setTransform(printTransform(paper, page, image.size()));
    painter.drawImage(0, 0, image);
    painter.end();
}

CIntrospectionProperty CEditorUtils::getIntrospectionPropertyInfo(const CAbstractGeneratedClass* object, int index)
{
    if (!object)
        return CIntrospectionProperty();
    // Looked up under the object's own kind: by name alone a field would take the first row of
    // that name in any kind (a block's width the project's screen width, a font size the
    // geometry's size text).
    const QString name = object->propertyName(index);
    // Document objects come first and are passed on themselves; the tests below handle style,
    // parse and delegate objects by class.
    if (const auto* base = qobject_cast<const CBase*>(object))
        return CIntrospection::getPropertyInfoForPart(base, CEnums::SubObjectSelf, name);
    struct Part
    {
        const char* className;
        CEnums::SubObject part;
    };
    // Most derived first.
    static const Part parts[] = {
        {"CStyleMagazine", CEnums::SubObjectProjectStyle},
        {"CStyleFont", CEnums::SubObjectFont},
        {"CStyle", CEnums::SubObjectStyle},
        {"CParseSettings", CEnums::SubObjectParse},
    };
    const unsigned int anyKind = static_cast<unsigned int>(-1);
    // inherits() is also true for base classes, so a general class placed before a derived one
    // would take its objects and look the name up under the wrong part.
    for (const Part& part : parts) {
        if (object->inherits(part.className))
            return CIntrospection::getPropertyInfo(CScriptObjectSpec(CEnums::ObjectTypeAny, anyKind, part.part), name);
    }
    const int kind = delegateKind(object);
    if (kind >= 0) {
        return CIntrospection::getPropertyInfo(
            CScriptObjectSpec(CEnums::ObjectTypeBlock, static_cast<unsigned int>(kind), CEnums::SubObjectDelegate), name);
    }
    // Editor settings and other objects have no rows: their controls keep their own texts.
    return CIntrospectionProperty();
}

const char* CEditorUtils::getObjectUserProperty(const QObject* object)
{
    if (!object)
        return nullptr;
    // First match wins: a font combo box is a combo box too, but its value is its text.
    struct Row
    {
        const char* className;
        const char* property;
    };
    // QComboBox's own user property is its text; the table answers with the position instead,
    // which is what valueToUiValue produces. Its order matters because inherits() accepts
    // subclasses.
    static const QVector<Row> table = {
        {"CMenuBox", "currentData"},
        {"QFontComboBox", "currentText"},
        {"QComboBox", "currentIndex"},
        {"QAction", "checked"},
    };
    for (const Row& row : table) {
        if (object->inherits(row.className))
            return row.property;
    }
    // Other classes name their value through the USER flag of their meta-object, for example
    // "text" for a QLineEdit. The returned name is static data and must not be freed.
    const QMetaProperty user = object->metaObject()->userProperty();
    return user.isValid() ? user.name() : nullptr;
}

void CEditorUtils::selectColorHelper(CColoredButton* button, const QString& title)
{
    if (!button)
        return;
    auto* dialog = new CColorDialog(nullptr);
    // The last value the editor was given: it must not stay raised after an ordinary choice.
    bool blocksRaised = false;
    // Captures a local by reference, which holds because the dialog that calls it is deleted
    // before this method returns.
    auto tellEditor = [&blocksRaised](bool pick) {
        blocksRaised = pick;
        if (IEditor::instance)
            IEditor::instance->setBlocksVisibleOnColorDialog(pick);
    };
    connect(dialog, &CColorDialog::pickColor, dialog, tellEditor, Qt::DirectConnection);
    tellEditor(true);

    QScreen* primary = QGuiApplication::primaryScreen();
    auto* still = new QLabel(nullptr, Qt::Window | Qt::FramelessWindowHint);
    // Closing the still picture at the end also frees it.
    still->setAttribute(Qt::WA_DeleteOnClose);
    still->setPixmap(primary->grabWindow(0));
    still->move(0, 0);
    still->setMinimumSize(primary->virtualSize());
    still->show();

    dialog->setColor(QColor(button->color()));
    dialog->setWindowTitle(title);
    dialog->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    dialog->setStyleSheet(QStringLiteral("QDialog {border: 1px solid #333;}"));

    const QRect frame = mainWindow ? mainWindow->geometry() : button->window()->geometry();
    const int right = frame.x() + frame.width();
    const int bottom = frame.y() + frame.height();
    const QPoint at = button->mapToGlobal(QPoint(0, 0));
    // The dialog is 450 wide and starts 230 left of the button. With the button at x 1200 and the
    // right edge at 1300, 1430 is too far, so it moves to 850 and ends at that edge.
    const int left = at.x() + 230 > right ? right - 450 : at.x() - 230;
    // Opens below the button, or above it when 310 pixels do not fit. For y 500, height 20 and
    // bottom 800, 830 is too low and the top becomes 190.
    const int top = at.y() + button->height() + 310 > bottom ? at.y() - 310 : at.y() + button->height();
    dialog->setGeometry(left, top, 450, 300);
    dialog->setFixedSize(450, 300);

    // exec() would block every other window; only the database colours need that.
    dialog->setWindowModality(title == QLatin1String("Sql") ? Qt::ApplicationModal : Qt::NonModal);
    // The local loop makes this call wait while events are still handled, so the button must
    // outlive it. The quit connection is made before the dialog is shown, so an early close is not
    // missed.
    QEventLoop loop;
    connect(dialog, &QDialog::finished, &loop, &QEventLoop::quit);
    dialog->show();
    loop.exec();

    // The dialog's result code is not consulted: whatever colour it holds when it closes is
    // written. It must be read before the dialog is deleted.
    button->setColor(colorToString(dialog->color()));
    delete dialog;
    still->close();
    if (blocksRaised)
        tellEditor(false);
}

const char* CEditorUtils::uiValuesListProperty() { return "uiValuesList"; }

const char* CEditorUtils::uiValueFactorProperty() { return "uiValueFactor"; }

const char* CEditorUtils::uiValueAddendumProperty() { return "uiValueAddendum"; }

const char* CEditorUtils::uiDataKey() { return "uiDataKey"; }

int CEditorUtils::valueToUiValue(QObject* object, int value)
{
    const QVariant list = object ? object->property(uiValuesListProperty()) : QVariant();
    if (!list.isValid())
        return value;
    const QVariantList entries = list.toList();
    // The first equal entry wins. With the stored values 0, 2, 1 the value 1 gives position 2, and
    // uiValueToValue turns 2 back into 1.
    for (int i = 0; i < entries.size(); ++i) {
        if (entries.at(i).toInt() == value)
            return i;
    }
    return value;
}

int CEditorUtils::uiValueToValue(QObject* object, int index)
{
    const QVariant list = object ? object->property(uiValuesListProperty()) : QVariant();
    if (!list.isValid())
        return index;
    const QVariantList entries = list.toList();
    // A combo box without a current item reports -1, which passes through unchanged.
    return index >= 0 && index < entries.size() ? entries.at(index).toInt() : index;
}
