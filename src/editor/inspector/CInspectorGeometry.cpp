/*
 * Keeps the pixel fields for position and size in step with the relative fields, which hold
 * fractions of the enclosing group or page. onGeometryChanged fills the pixel fields and records
 * the shown counts in m_shownPixels; the editing handlers compare with that record, so leaving an
 * unedited field changes nothing. An edit becomes a fraction again, or a fixed size stored through
 * a command. Slots 0 to 3 are x, y, width and height in each array here. The rest enables fields
 * by anchor and moves groups.
 */
#include "CInspector.h"

#include "CBasePropertyCommand.h"
#include "CBlockGroup.h"
#include "CMagazine.h"
#include "CPageItem.h"
#include "CPageItemGeometryCommand.h"
#include "CInspectorForm.h"

#include <QTimer>

namespace {

constexpr int fixedWidthActualIndex = 20;
constexpr int fixedHeightActualIndex = 21;
constexpr int groupLayoutDelay = 15;

// A pixel count back to a fraction: half a pixel away from zero, so that cutting the product
// toward zero gives the entered count again, for negative counts too.
double pixelMiddle(int pixels)
{
    if (pixels == 0)
        return 0.0;
    // Example: 7 becomes 7.5 and -7 becomes -7.5, which int() cuts back to 7 and -7 even after a
    // small rounding loss.
    return pixels > 0 ? pixels + 0.5 : pixels - 0.5;
}

} // namespace

// Multiplies the page size by the share of each enclosing group, going up one parent per level: a
// 400 pixel page with two nested groups of width 0.5 gives 400 * 0.5 * 0.5 = 100. A parent that is
// null or no CPageItem ends the walk.
double CInspector::pixelScale(const CPageItem* item, double size, bool horizontal) const
{
    const CBase* step = item;
    for (int level = item->level(); level > 0; --level) {
        step = step->parentBase();
        const auto* group = qobject_cast<const CPageItem*>(step);
        if (!group)
            break;
        size *= horizontal ? group->width() : group->height();
    }
    return size;
}

void CInspector::onGeometryChanged()
{
    CPageItem* item = currentPageItem();
    if (!item)
        return;
    const double width = pixelScale(item, m_ui->magazineWidth->value(), true);
    const double height = pixelScale(item, m_ui->magazineHeight->value(), false);
    m_shownPixels[0] = int(m_ui->blockX->value() * width);
    m_shownPixels[1] = int(m_ui->blockY->value() * height);
    m_shownPixels[2] = item->isFixedWidth() ? int(item->fixedWidthActual()) : int(m_ui->blockWidth->value() * width);
    m_shownPixels[3] =
        item->isFixedHeight() ? int(item->fixedHeightActual()) : int(m_ui->blockHeight->value() * height);
    QSpinBox* const fields[] = {m_ui->blockXPx, m_ui->blockYPx, m_ui->blockWidthPx, m_ui->blockHeightPx};
    for (int i = 0; i < 4; ++i)
        fields[i]->setValue(m_shownPixels[i]);
}

void CInspector::pixelToRelative(QSpinBox* pixels, bool horizontal)
{
    CPageItem* item = currentPageItem();
    if (!item)
        return;
    const int slot = pixels == m_ui->blockXPx ? 0 : pixels == m_ui->blockYPx ? 1 : pixels == m_ui->blockWidthPx ? 2 : 3;
    // Focus in and out of an unedited field: the value is the one shown for the item.
    if (pixels->value() == m_shownPixels[slot])
        return;
    const CMagazine* projectMagazine = magazine();
    if (!projectMagazine)
        return;
    const double size =
        pixelScale(item, horizontal ? projectMagazine->width() : projectMagazine->height(), horizontal);
    // An enclosing group of zero size has no fraction to give: the division would yield infinity.
    if (size == 0.0)
        return;
    QDoubleSpinBox* const relative[] = {m_ui->blockX, m_ui->blockY, m_ui->blockWidth, m_ui->blockHeight};
    // 50 pixels in a parent 200 wide become 50.5 / 200 = 0.2525, which onGeometryChanged turns
    // back into int(50.5) = 50, as long as the field's rounding stays below half a pixel.
    relative[slot]->setValue(pixelMiddle(pixels->value()) / size);
}

void CInspector::pixelToSize(QSpinBox* pixels, bool horizontal)
{
    CPageItem* item = currentPageItem();
    if (!item)
        return;
    const bool fixed = horizontal ? m_ui->blockFixedWidth->isChecked() : m_ui->blockFixedHeight->isChecked();
    if (!fixed) {
        pixelToRelative(pixels, horizontal);
        return;
    }
    const int slot = horizontal ? 2 : 3;
    if (pixels->value() == m_shownPixels[slot])
        return;
    // The fixed size is the author's value like any other: one undo step on the current item.
    auto* command = new CBasePropertyCommand(item);
    command->setProperty(horizontal ? fixedWidthActualIndex : fixedHeightActualIndex, pixelMiddle(pixels->value()));
    // Recorded before the command goes out: editingFinished comes on Return and again on losing
    // focus, and the second one must not add another undo step.
    m_shownPixels[slot] = pixels->value();
    emit execCommand(command);
}

void CInspector::on_blockXPx_editingFinished() { pixelToRelative(m_ui->blockXPx, true); }
void CInspector::on_blockYPx_editingFinished() { pixelToRelative(m_ui->blockYPx, false); }
void CInspector::on_blockWidthPx_editingFinished() { pixelToSize(m_ui->blockWidthPx, true); }
void CInspector::on_blockHeightPx_editingFinished() { pixelToSize(m_ui->blockHeightPx, false); }

void CInspector::setMarginEnabled()
{
    const bool left = m_ui->blockAnchorLeft->isChecked();
    const bool top = m_ui->blockAnchorTop->isChecked();
    m_ui->blockMarginBottom->setEnabled(m_ui->blockAnchorBottom->isChecked());
    m_ui->blockMarginRight->setEnabled(m_ui->blockAnchorRight->isChecked());
    m_ui->blockMarginTop->setEnabled(top);
    m_ui->blockMarginLeft->setEnabled(left);
    // A left or top anchor hands the position over to the margin field, so x or y is locked in
    // both units; right and bottom anchors lock nothing.
    m_ui->blockX->setEnabled(!left);
    m_ui->blockXPx->setEnabled(!left);
    m_ui->blockY->setEnabled(!top);
    m_ui->blockYPx->setEnabled(!top);
}

// Locks the relative field alone; the pixel field stays open, because pixelToSize stores its value
// as the fixed size.
void CInspector::setFixedWidth(bool checked)
{
    Q_UNUSED(checked)
    m_ui->blockWidth->setEnabled(!m_ui->blockFixedWidth->isChecked());
}

void CInspector::setFixedHeight(bool checked)
{
    Q_UNUSED(checked)
    m_ui->blockHeight->setEnabled(!m_ui->blockFixedHeight->isChecked());
}

void CInspector::on_blockFixed_clicked() { m_ui->frameBlockFixedSettings->setEnabled(!m_ui->blockFixed->isChecked()); }

void CInspector::groupLayoutChanged()
{
    CBlockGroup* group = currentGroup();
    if (!group || group->childCount() == 0)
        return;
    // The group is the timer's context, so deleting it within the delay cancels the call.
    QTimer::singleShot(groupLayoutDelay, group, &CBlockGroup::childrenGeometryChanged);
}

void CInspector::whenGroupXChanged(float x)
{
    CBase* base = currentBase();
    if (!base || base->objectType() != CEnums::ObjectTypeGroup)
        return;
    auto* command = new CPageItemGeometryCommand(QStringList{base->path()});
    // Percent to fraction: 25 becomes 0.25. The command gets both coordinates, so the current y
    // goes along unchanged.
    command->setX(double(x) / 100.0);
    command->setY(static_cast<CPageItem*>(base)->y());
    emit execCommand(command);
}

void CInspector::whenGroupYChanged(float y)
{
    CBase* base = currentBase();
    if (!base || base->objectType() != CEnums::ObjectTypeGroup)
        return;
    auto* command = new CPageItemGeometryCommand(QStringList{base->path()});
    command->setX(static_cast<CPageItem*>(base)->x());
    command->setY(double(y) / 100.0);
    emit execCommand(command);
}
