#include "CPreviewDevice.h"

#include "CDeviceList.h"

#include <QtGlobal>

namespace {

// A device line up to its system field.
constexpr int emulatedFieldCount = 7;

} // namespace

QString CPreviewDevice::nameOf(const QString& text) { return text.section(QLatin1Char('('), 0, 0).trimmed(); }

QStringList CPreviewDevice::emulatedFields(const QString& text) const
{
    const QString name = nameOf(text);
    const QStringList fields = m_list.value(name);
    if (name.isEmpty() || fields.size() < emulatedFieldCount || CDeviceList::isGroupLine(fields))
        return {};
    return fields;
}

bool CPreviewDevice::orient(int projectWidth, int projectHeight, bool turnsWithDevice, int position)
{
    const int longSide = qMax(m_width, m_height);
    const int shortSide = qMin(m_width, m_height);
    bool rotate = false;
    bool landscape = false;
    if (turnsWithDevice) {
        landscape = projectWidth > projectHeight;
        rotate = position == 1 ? projectWidth <= projectHeight : projectHeight <= projectWidth;
    } else {
        landscape = position != 0;
    }
    m_width = landscape ? longSide : shortSide;
    m_height = landscape ? shortSide : longSide;
    return rotate;
}
