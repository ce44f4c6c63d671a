/*
 * Walks the widget trees from the application's top-level windows down and writes a line for what
 * is visible. writeWidget() writes the widget's own line, then passes menus, tab bars and item
 * views to writeActions(), writeTabs() or writeRows(), because their entries are not widgets and
 * the walk over children would miss them. All positions go through onScreen(), and all lines leave
 * through CScreenMap::writeLine(). Nothing is kept from one call to the next.
 */
#include "CWidgetScreenMap.h"

#include "CScreenMap.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTextEdit>
#include <QTextStream>
#include <QTreeView>
#include <QWindow>

namespace {

// Rows of one view past this many are left out: a person sees a screenful.
constexpr int maxRowsPerView = 2000;

// Goes by way of the top-level window: the corner in window coordinates plus the window's origin,
// taken from CScreenMap when there is a native window and from pos() otherwise. With the window at
// (100, 50), a corner at (10, 20) inside it comes out at (110, 70). The size passes unchanged.
QRect onScreen(const QWidget* widget, const QRect& local)
{
    const QWidget* window = widget->window();
    const QPoint origin = window->windowHandle() ? CScreenMap::windowOrigin(window->windowHandle()) : window->pos();
    return QRect(origin + widget->mapTo(window, local.topLeft()), local.size());
}

// The window test comes first, so a top-level widget is known by its title whatever its class. The
// two multi-line editors give at most their first 200 characters. A class without a case here
// gives an empty text, and then writeWidget() writes a line only if the widget has an object name.
QString widgetText(const QWidget* widget)
{
    if (widget->isWindow())
        return widget->windowTitle();
    // A button that shows only a picture is known by its tooltip.
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text().isEmpty() ? button->toolTip() : button->text();
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
        return edit->text();
    if (const auto* box = qobject_cast<const QComboBox*>(widget))
        return box->currentText();
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(widget))
        return spin->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(widget))
        return group->title();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(widget))
        return plain->toPlainText().left(200);
    if (const auto* rich = qobject_cast<const QTextEdit*>(widget))
        return rich->toPlainText().left(200);
    return QString();
}

// The class name comes first, then the flags that apply, parted by spaces, for example "QCheckBox
// focus checked".
QString widgetState(const QWidget* widget)
{
    QStringList state;
    state << QString::fromLatin1(widget->metaObject()->className());
    if (!widget->isEnabled())
        state << QStringLiteral("disabled");
    if (widget->hasFocus())
        state << QStringLiteral("focus");
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget); button && button->isChecked())
        state << QStringLiteral("checked");
    // The rows shown are those in the view's area; how many there are in all is told here.
    if (const auto* view = qobject_cast<const QAbstractItemView*>(widget); view && view->model())
        state << QStringLiteral("rows=") + QString::number(view->model()->rowCount(view->rootIndex()));
    return state.join(QLatin1Char(' '));
}

QString actionState(const QAction* action)
{
    QStringList state;
    if (!action->isEnabled())
        state << QStringLiteral("disabled");
    if (action->isChecked())
        state << QStringLiteral("checked");
    // PortableText spells a shortcut the same way on each platform and in each language, for
    // example "Ctrl+S".
    if (!action->shortcut().isEmpty())
        state << QStringLiteral("shortcut=") + action->shortcut().toString(QKeySequence::PortableText);
    return state.join(QLatin1Char(' '));
}

// Takes out the mnemonic markers: "&File" is written as "File".
QString plain(QString text) { return text.remove(QLatin1Char('&')); }

// The entries of a menu bar ("menu") or of an open menu ("action"), named by their action or,
// for a submenu, by the submenu.
template <typename Menu>
void writeActions(QTextStream& out, const Menu* menu, const QString& kind)
{
    for (QAction* action : menu->actions()) {
        if (!action->isVisible() || action->isSeparator())
            continue;
        const QString name = action->menu() ? action->menu()->objectName() : action->objectName();
        CScreenMap::writeLine(out, kind, name, plain(action->text()), onScreen(menu, menu->actionGeometry(action)),
                              actionState(action));
    }
}

// The lines carry the object name of the bar's parent, which for the bar inside a QTabWidget is
// that tab widget; a bar without a parent gives its own name.
void writeTabs(QTextStream& out, const QTabBar* bar)
{
    const QString name = bar->parentWidget() ? bar->parentWidget()->objectName() : bar->objectName();
    for (int i = 0; i < bar->count(); ++i) {
        if (bar->tabRect(i).isEmpty())
            continue;
        CScreenMap::writeLine(out, QStringLiteral("tab"), name, plain(bar->tabText(i)), onScreen(bar, bar->tabRect(i)),
                              i == bar->currentIndex() ? QStringLiteral("current") : QString());
    }
}

// Works depth first: the cells of a row, then the children of that row if it is an expanded tree
// branch. The whole recursion shares `written`, which counts cell lines: with 4 visible columns
// the limit of 2000 is reached after 500 rows. The limit is tested before a row starts, so a row
// once begun is finished.
void writeRows(QTextStream& out, const QAbstractItemView* view, const QModelIndex& parent, int* written)
{
    const QAbstractItemModel* model = view->model();
    const QWidget* port = view->viewport();
    const QRect shown = port->rect();
    const auto* tree = qobject_cast<const QTreeView*>(view);
    for (int row = 0; row < model->rowCount(parent) && *written < maxRowsPerView; ++row) {
        for (int column = 0; column < model->columnCount(parent); ++column) {
            const QModelIndex index = model->index(row, column, parent);
            // visualRect() and `shown` are both in viewport coordinates, so cells scrolled out of
            // view fail the test below and do not count. A cell only partly in view is cut to its
            // visible part when written.
            const QRect rect = view->visualRect(index);
            if (rect.isEmpty() || !rect.intersects(shown))
                continue;
            QStringList state{QStringLiteral("col=") + QString::number(column)};
            if (view->selectionModel() && view->selectionModel()->isSelected(index))
                state << QStringLiteral("selected");
            if (view->currentIndex() == index)
                state << QStringLiteral("current");
            CScreenMap::writeLine(out, QStringLiteral("row"), view->objectName(), index.data().toString(),
                                  onScreen(port, rect.intersected(shown)), state.join(QLatin1Char(' ')));
            ++*written;
        }
        // QTreeView hangs the children on column 0. The branch is followed even when its own row
        // gave no line, since a parent scrolled off the top can still have children in view.
        const QModelIndex first = model->index(row, 0, parent);
        if (tree && tree->isExpanded(first))
            writeRows(out, view, first, written);
    }
}

// A hidden widget ends the walk for its branch, which loses nothing: Qt reports a child as visible
// only when its ancestors up to the window are. A visible widget with neither name nor text gets
// no line, but its children are still visited.
void writeWidget(QTextStream& out, const QWidget* widget)
{
    if (!widget->isVisible())
        return;
    const QString text = widgetText(widget);
    if (!widget->objectName().isEmpty() || !text.isEmpty())
        CScreenMap::writeLine(out, widget->isWindow() ? QStringLiteral("dialog") : QStringLiteral("widget"),
                              widget->objectName(), text, onScreen(widget, widget->rect()), widgetState(widget));
    if (const auto* bar = qobject_cast<const QMenuBar*>(widget))
        writeActions(out, bar, QStringLiteral("menu"));
    else if (const auto* menu = qobject_cast<const QMenu*>(widget))
        writeActions(out, menu, QStringLiteral("action"));
    else if (const auto* tabs = qobject_cast<const QTabBar*>(widget))
        writeTabs(out, tabs);
    else if (const auto* view = qobject_cast<const QAbstractItemView*>(widget); view && view->model()) {
        // Starts from zero for each view, so a long list does not use up the share of another.
        int written = 0;
        writeRows(out, view, view->rootIndex(), &written);
    }
    for (const QObject* child : widget->children()) {
        // Windows of their own are among the top-level widgets.
        const auto* childWidget = qobject_cast<const QWidget*>(child);
        if (childWidget && !childWidget->isWindow())
            writeWidget(out, childWidget);
    }
}

} // namespace

void CWidgetScreenMap::write(QTextStream& out)
{
    // The list also holds hidden windows, which writeWidget() drops. An open menu is a top-level
    // popup and is reached from here, not through the menu bar.
    for (const QWidget* widget : QApplication::topLevelWidgets())
        writeWidget(out, widget);
}
