#include "CPanelSizes.h"

#include <QWidget>

namespace {

QList<int> padded(QList<int> sizes, int count)
{
    while (sizes.size() < count)
        sizes.append(0);
    return sizes;
}

} // namespace

QList<int> CPanelSizes::startSizes(int width)
{
    return {SidePanel, width - SidePanel - InspectorAtStart, InspectorAtStart};
}

QList<int> CPanelSizes::withSide(QList<int> sizes, int index, bool open, int width)
{
    const int view = 1;
    sizes = padded(sizes, qMax(index, view) + 1);
    const int wanted = open ? width : 0;
    if (index != view) {
        const int given = qMin(wanted - sizes.at(index), sizes.at(view));
        sizes[view] -= given;
        sizes[index] += given;
    } else {
        sizes[index] = wanted;
    }
    return sizes;
}

QList<int> CPanelSizes::bottomOpened(QList<int> sizes, int height)
{
    sizes = padded(sizes, 2);
    if (sizes.at(1) <= 0) {
        // Taken from the view above, so that the list keeps the splitter's length: a longer list
        // is scaled down and the panel opened lower than asked.
        const int wanted = height > 0 ? height : BottomPanel;
        sizes[1] = qMin(wanted, qMax(0, sizes.at(0)));
        sizes[0] -= sizes[1];
    }
    return sizes;
}

QList<int> CPanelSizes::bottomClosed(QList<int> sizes)
{
    sizes = padded(sizes, 2);
    sizes[1] = 0;
    return sizes;
}

QList<int> CPanelSizes::bottomExpanded(int height, bool expanded)
{
    if (expanded)
        return {height / 2, height / 2};
    return {height - BottomPanel, BottomPanel};
}

int CPanelSizes::at(const QList<int>& sizes, int index) { return sizes.value(index, 0); }

void splitHelper(QWidget* widget, bool split, bool show)
{
    Qt::WindowFlags flags = widget->windowFlags();
    if (split)
        flags |= Qt::Window;
    else
        flags &= ~Qt::WindowFlags(Qt::Window);
    widget->setWindowFlags(flags);
    if (show)
        widget->show();
}
