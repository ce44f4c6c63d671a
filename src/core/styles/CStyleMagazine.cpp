/*
 * Keeps the project's system colours ready as three parallel lists, names, light values and dark
 * values, which are built from the one text property at construction and again on each change of
 * it, so the getters only hand out a finished list.
 */
#include "CStyleMagazine.h"

#include <QColor>

namespace {
constexpr int kSystemColors = CStyleMagazineProperties::SystemColorsRow;

QString argb(const QString& text)
{
    const QColor color(text.trimmed());
    return color.isValid() ? color.name(QColor::HexArgb) : QString();
}
} // namespace

CStyleMagazine::CStyleMagazine(QObject* parent) : CStyleMagazineProperties(parent) { parseSystemColors(); }

void CStyleMagazine::propertyChanged(int index)
{
    CStyleMagazineProperties::propertyChanged(index);
    if (index == kSystemColors)
        parseSystemColors();
}

void CStyleMagazine::parseSystemColors()
{
    m_colorNames.clear();
    m_lightColors.clear();
    m_darkColors.clear();
    const QStringList rows = systemColors().split(QLatin1Char('|'), Qt::SkipEmptyParts);
    for (const QString& row : rows) {
        const QStringList fields = row.split(QLatin1Char(';'));
        // Dropping the whole row keeps the lists equally long, so one index names one colour in
        // all three.
        if (fields.size() < 3 || fields.at(0).trimmed().isEmpty())
            continue;
        m_colorNames.append(fields.at(0).trimmed());
        // An unreadable colour becomes an empty string.
        m_lightColors.append(argb(fields.at(1)));
        m_darkColors.append(argb(fields.at(2)));
    }
}

QStringList CStyleMagazine::getSystemColors(bool dark) const { return dark ? m_darkColors : m_lightColors; }

QStringList CStyleMagazine::getSystemColorsNames() const { return m_colorNames; }
