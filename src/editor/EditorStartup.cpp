/*
 * Supplies the editor's dark look, the choice of interface language with its translation file
 * names, and the hand-over of a project named on the command line. The functions are static and
 * keep no state between calls; the language choice reads a constant table. The locale from
 * chooseLocale can be passed on to the two translation name functions. A project argument takes
 * the same route as a file-open request, because it is posted to the application as an event.
 */
#include "EditorStartup.h"

#include "CVariables.h"

#include <QApplication>
#include <QColor>
#include <QCoreApplication>
#include <QFileOpenEvent>
#include <QMultiMap>
#include <QPalette>
#include <QStyleFactory>

namespace {

// Languages with the countries whose translation the editor ships.
const QMultiMap<QLocale::Language, QLocale::Country> g_supportedLocales = {
    {QLocale::English, QLocale::UnitedStates},
    {QLocale::Russian, QLocale::RussianFederation},
};

const QLocale g_fallbackLocale(QLocale::English, QLocale::UnitedStates);

} // namespace

QString EditorStartup::applicationStyleSheet()
{
    // QMenu and QWidget selectors weigh the same in Qt style sheets, so the later rule wins: the
    // 12pt menu font has to follow the general 11pt one. The image urls are resource paths, so the
    // arrows and eyes need those resources registered.
    return QStringLiteral(
        "QWidget { font: 11pt; }\n"
        "QMenu { font: 12pt; background-color: #444; border-left: 1px solid #666; border-top: 1px solid #666; "
        "border-bottom: 1px solid #333; border-right: 1px solid #333; }\n"
        "QMenu::item { color:#fff; }\n"
        "QMenu::item:selected { color: #fff; }\n"
        "QMenu::item:hover { background: #0381ef; }\n"
        "QMenu::item:disabled { color: #888; }\n"
        "QTreeView { background: #333; }\n"
        "QTreeView:item { background: #444; border-bottom: 1px solid #333; padding: 2px; }\n"
        "QTreeView:branch { background: #444; border-bottom: 1px solid #333; padding: 2px; }\n"
        "QTreeView::item:selected { background-color: #0381ef; }\n"
        "QTreeView::branch:selected { background-color: #0381ef; }\n"
        "QTreeView::branch:has-children:!has-siblings:closed, QTreeView::branch:closed:has-children:has-siblings "
        "{ image: url(:/resources/designer/tree/tree_right.svg); }\n"
        "QTreeView::branch:open:has-children:!has-siblings, QTreeView::branch:open:has-children:has-siblings "
        "{ image: url(:/resources/designer/tree/tree_down.svg); }\n"
        "QTreeView QHeaderView:section { padding: 6px; }\n"
        "QTreeView::indicator:checked { image: url(':/resources/designer/eye-outline.svg'); }\n"
        "QTreeView::indicator:unchecked { image: url(':/resources/designer/eye-outline-off.svg'); }\n"
        "QListView { background: #333; }\n"
        "QListView:item { padding: 2px; }\n"
        "QListView::item:selected { background-color: #0381ef; }\n"
        "QDateTimeEdit { background: #333; }");
}

void EditorStartup::applyLook(QApplication* application)
{
    // QApplication takes ownership of the created style.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // QPalette works out the remaining colours from this one button colour; for a dark one such as
    // #444 the text comes out light.
    QApplication::setPalette(QPalette(QColor(QStringLiteral("#444"))));
    application->setStyleSheet(applicationStyleSheet());
}

QLocale EditorStartup::chooseLocale(const QLocale& system)
{
    // Language and country must match as a pair: Russian (Russia) is kept, while English (United
    // Kingdom) falls back to English (United States).
    if (g_supportedLocales.contains(system.language(), system.country()))
        return system;
    return g_fallbackLocale;
}

QString EditorStartup::editorTranslationFile(const QString& appDir, const QLocale& locale)
{
    // Only the language part goes into the file name: Russian (Russia) gives "ru" and so
    // "magazine_ru.qm".
    const QString language = locale.bcp47Name().section(QLatin1Char('_'), 0, 0);
    return QStringLiteral("%1/magazine_%2.qm").arg(appDir, language);
}

QString EditorStartup::qtTranslationName(const QLocale& locale) { return QStringLiteral("qt_") + locale.name(); }

QString EditorStartup::projectArgument(const QStringList& arguments)
{
    const QString extension = CVariables::cacheFileExtension();
    // Starts at 1 because entry 0 is the program path; an empty list skips the loop.
    for (int i = 1; i < arguments.size(); ++i) {
        if (arguments.at(i).endsWith(extension, Qt::CaseInsensitive))
            return arguments.at(i);
    }
    return QString();
}

bool EditorStartup::postProjectArgument(QCoreApplication* application, const QStringList& arguments)
{
    const QString project = projectArgument(arguments);
    if (project.isEmpty())
        return false;
    // The event queue takes ownership of the event, so it must be created with new. It is
    // delivered once the event loop runs, not during this call.
    QCoreApplication::postEvent(application, new QFileOpenEvent(project), Qt::NormalEventPriority);
    return true;
}
