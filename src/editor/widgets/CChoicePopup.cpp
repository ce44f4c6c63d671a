#include "CChoicePopup.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// Where a choice keeps its value; an item without one is a heading.
constexpr int ChoiceValueRole = Qt::UserRole + 1;

// The narrowest the popup is, whatever its cell and entries.
constexpr int choicePopupMinimumWidth = 240;

QStandardItem* makeChoiceItem(const ItemModelExtensions::TreeData& entry)
{
    auto* item = new QStandardItem(entry.icon.isEmpty() ? QIcon() : QIcon(entry.icon), entry.text);
    item->setEditable(false);
    item->setFlags(Qt::ItemIsEnabled);
    return item;
}

void makeChoosable(QStandardItem* item, const QVariant& value)
{
    item->setData(value, ChoiceValueRole);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
}

QModelIndex findChoiceValue(const QAbstractItemModel* model, const QModelIndex& parent, const QVariant& value)
{
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        if (index.data(ChoiceValueRole).isValid() && index.data(ChoiceValueRole) == value)
            return index;
        const QModelIndex below = findChoiceValue(model, index, value);
        if (below.isValid())
            return below;
    }
    return {};
}

// The widest entry's width with its indentation and icon.
int widestChoice(const QTreeView* view, const QModelIndex& parent, int depth)
{
    const QAbstractItemModel* model = view->model();
    const QFontMetrics metrics = view->fontMetrics();
    int widest = 0;
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        const int own = depth * view->indentation() + view->iconSize().width() + metrics.horizontalAdvance(index.data().toString());
        widest = qMax(widest, qMax(own, widestChoice(view, index, depth + 1)));
    }
    return widest;
}

} // namespace

CChoicePopup::CChoicePopup(QWidget* parent)
    : QFrame(parent, Qt::Popup), m_filter(new QLineEdit(this)), m_list(new QTreeView(this)),
      m_choices(new QStandardItemModel(this))
{
    setObjectName(QStringLiteral("choicePopup"));
    setFrameShape(QFrame::StyledPanel);
    m_filter->setObjectName(QStringLiteral("choicePopupFilter"));
    m_filter->setPlaceholderText(tr("Type to filter"));
    m_filter->setClearButtonEnabled(true);
    m_list->setObjectName(QStringLiteral("choicePopupList"));
    m_list->setModel(m_choices);
    m_list->setHeaderHidden(true);
    // Every entry is shown under its parent, indented: a list to scroll and filter, not a tree
    // to open level by level.
    m_list->setRootIsDecorated(false);
    m_list->setItemsExpandable(false);
    m_list->setIndentation(14);
    m_list->setUniformRowHeights(true);
    m_list->setIconSize(QSize(16, 16));
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setFocusPolicy(Qt::NoFocus);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    layout->addWidget(m_filter);
    layout->addWidget(m_list);
    setFocusProxy(m_filter);
    m_filter->installEventFilter(this);
    connect(m_filter, &QLineEdit::textChanged, this, &CChoicePopup::applyFilter);
    connect(m_list, &QAbstractItemView::clicked, this, &CChoicePopup::choose);
}

void CChoicePopup::setChoices(const QVector<ItemModelExtensions::TreeData>& entries, const QVariant& current)
{
    m_choices->clear();
    const QString submenuMark = ItemModelExtensions::treeMenuEntryData();
    // The open levels: the model's root, then each submenu entered.
    QVector<QStandardItem*> open{m_choices->invisibleRootItem()};
    // A submenu whose first entry has not come yet.
    QStandardItem* fresh = nullptr;
    for (const ItemModelExtensions::TreeData& entry : entries) {
        // Data that names a level deeper than the open ones goes at the deepest open level.
        const int depth = qBound(0, entry.depth, open.size() - 1);
        open.resize(depth + 1);
        const bool submenu = entry.data.toString().startsWith(submenuMark, Qt::CaseSensitive);
        if (!submenu && fresh && open.last() == fresh && entry.text == fresh->text()) {
            makeChoosable(fresh, entry.data);
            fresh = nullptr;
            continue;
        }
        fresh = nullptr;
        QStandardItem* item = makeChoiceItem(entry);
        open.last()->appendRow(item);
        if (submenu) {
            open.append(item);
            fresh = item;
        } else {
            makeChoosable(item, entry.data);
        }
    }
    m_list->expandAll();
    // Cleared without a signal: the new choices are all shown already.
    const QSignalBlocker quiet(m_filter);
    m_filter->clear();
    const QModelIndex found = current.isValid() ? findChoiceValue(m_choices, QModelIndex(), current) : QModelIndex();
    if (found.isValid()) {
        m_list->setCurrentIndex(found);
        m_list->scrollTo(found, QAbstractItemView::PositionAtCenter);
    }
}

void CChoicePopup::popUpAt(const QRect& cell)
{
    QScreen* screen = QGuiApplication::screenAt(cell.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect room = screen ? screen->availableGeometry() : QRect(cell.topLeft(), QSize(800, 600));
    ensurePolished();
    const int rowHeight = qMax(m_list->sizeHintForRow(0), m_list->fontMetrics().height());
    const int rows = qBound(1, shownCount(), maximumRows);
    const QMargins margins = contentsMargins() + layout()->contentsMargins();
    const int chrome = margins.top() + margins.bottom() + m_filter->sizeHint().height() + layout()->spacing()
                       + 2 * m_list->frameWidth();
    const int wanted = chrome + rows * rowHeight;
    const int below = room.bottom() - cell.bottom();
    const int above = cell.top() - room.top();
    // Under the cell where the list fits there or has more room than over it.
    const bool under = wanted <= below || below >= above;
    // Never below the least its filter line and list take: a smaller height grows back past the
    // screen's edge.
    const int height = qMax(minimumSizeHint().height(), qMin(wanted, under ? below : above));
    const int listWidth = widestChoice(m_list, QModelIndex(), 0) + 16 + m_list->verticalScrollBar()->sizeHint().width()
                          + 2 * m_list->frameWidth() + margins.left() + margins.right();
    const int width = qMin(room.width(), qMax(qMax(cell.width(), choicePopupMinimumWidth), listWidth));
    const int x = qBound(room.left(), cell.left(), room.right() + 1 - width);
    // A cell partly off the screen still gets its popup whole on it.
    const int y = qBound(room.top(), under ? cell.bottom() + 1 : cell.top() - height, room.bottom() + 1 - height);
    setGeometry(x, y, width, height);
    show();
    m_filter->setFocus(Qt::PopupFocusReason);
    if (m_list->currentIndex().isValid())
        m_list->scrollTo(m_list->currentIndex(), QAbstractItemView::PositionAtCenter);
}

int CChoicePopup::shownCount() const
{
    return countShown(QModelIndex());
}

int CChoicePopup::countShown(const QModelIndex& parent) const
{
    int count = 0;
    for (int row = 0; row < m_choices->rowCount(parent); ++row) {
        if (m_list->isRowHidden(row, parent))
            continue;
        count += 1 + countShown(m_choices->index(row, 0, parent));
    }
    return count;
}

QVariant CChoicePopup::currentValue() const
{
    return m_list->currentIndex().data(ChoiceValueRole);
}

bool CChoicePopup::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_filter || event->type() != QEvent::KeyPress)
        return QFrame::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // The filter line keeps the keyboard; the list moves.
        QCoreApplication::sendEvent(m_list, event);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        choose(m_list->currentIndex());
        return true;
    case Qt::Key_Escape:
        close();
        return true;
    default:
        return QFrame::eventFilter(watched, event);
    }
}

void CChoicePopup::closeEvent(QCloseEvent* event)
{
    // Escape and a click outside close the popup; a choice only hides it, and a popup that goes
    // with its editor is neither closed nor dismissed.
    QFrame::closeEvent(event);
    emit dismissed();
}

void CChoicePopup::applyFilter(const QString& text)
{
    const QString wanted = text.trimmed();
    filterRows(QModelIndex(), wanted, wanted.isEmpty());
    if (wanted.isEmpty())
        return;
    const QModelIndex match = firstMatch(QModelIndex(), wanted);
    if (match.isValid()) {
        m_list->setCurrentIndex(match);
        m_list->scrollTo(match);
    }
}

bool CChoicePopup::filterRows(const QModelIndex& parent, const QString& text, bool underMatch)
{
    bool any = false;
    for (int row = 0; row < m_choices->rowCount(parent); ++row) {
        const QModelIndex index = m_choices->index(row, 0, parent);
        const bool matches = underMatch || index.data().toString().contains(text, Qt::CaseInsensitive);
        const bool shown = filterRows(index, text, matches) || matches;
        if (m_list->isRowHidden(row, parent) == shown)
            m_list->setRowHidden(row, parent, !shown);
        any = any || shown;
    }
    return any;
}

QModelIndex CChoicePopup::firstMatch(const QModelIndex& parent, const QString& text) const
{
    for (int row = 0; row < m_choices->rowCount(parent); ++row) {
        if (m_list->isRowHidden(row, parent))
            continue;
        const QModelIndex index = m_choices->index(row, 0, parent);
        if (index.data(ChoiceValueRole).isValid() && index.data().toString().contains(text, Qt::CaseInsensitive))
            return index;
        const QModelIndex below = firstMatch(index, text);
        if (below.isValid())
            return below;
    }
    return {};
}

void CChoicePopup::choose(const QModelIndex& index)
{
    const QVariant value = index.data(ChoiceValueRole);
    // A heading is no choice: the popup stays open.
    if (!value.isValid())
        return;
    hide();
    emit chosen(value);
}
