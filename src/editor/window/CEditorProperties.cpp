#include "CEditorProperties.h"

#include <QMetaType>

namespace {

enum Index {
    PageLayoutIndex = 0,
    MobileOSCompatibilityModeIndex,
    ScaleIndex,
    DeviceWidthIndex,
    DeviceHeightIndex,
    DeviceDensityIndex,
    DeviceOsIndex,
    DevicePhoneIndex,
    DeviceStatusBarIndex,
    DeviceMockupIndex,
    DeviceImageIndex
};

} // namespace

CEditorProperties::CEditorProperties(QObject* parent) : CGeneratedClass(parent)
{
    // The enumeration arguments of the change signals, for queued connections and QML handlers.
    qRegisterMetaType<CEnums::PageLayout>();
    qRegisterMetaType<CEditorProperties::ScaleMode>();
    setPropertyTable(propertyTable());
    addEnumInformation(PageLayoutIndex, &CEnums::staticMetaObject, "PageLayout");
    addEnumInformation(ScaleIndex, &staticMetaObject, "ScaleMode");
    m_values.reserve(PropertyCount);
    for (int i = 0; i < PropertyCount; ++i)
        m_values.append(defaultValue(i));
}

const QVector<PropertyRow>& CEditorProperties::propertyTable()
{
    // Enumerations are registered by the constructor (addEnumInformation), not by the rows.
    static const QVector<PropertyRow> table = {
        {"pageLayout", QMetaType::Int, "1", 0, nullptr, nullptr},
        {"mobileOSCompatibilityMode", QMetaType::Bool, "true", 0, nullptr, nullptr},
        {"scale", QMetaType::Int, "0", 0, nullptr, nullptr},
        {"deviceWidth", QMetaType::Int, "1920", 0, nullptr, nullptr},
        {"deviceHeight", QMetaType::Int, "1080", 0, nullptr, nullptr},
        {"deviceDensity", QMetaType::Double, "1", 0, nullptr, nullptr},
        {"deviceOs", QMetaType::Int, "0", 0, nullptr, nullptr},
        {"devicePhone", QMetaType::Bool, "true", 0, nullptr, nullptr},
        {"deviceStatusBar", QMetaType::Int, "20", 0, nullptr, nullptr},
        {"deviceMockup", QMetaType::QString, nullptr, 0, nullptr, nullptr},
        {"deviceImage", QMetaType::Bool, "true", 0, nullptr, nullptr},
    };
    return table;
}

QString CEditorProperties::staticPropertyName(int index)
{
    const QVector<PropertyRow>& table = propertyTable();
    return index >= 0 && index < table.size() ? QString::fromLatin1(table.at(index).name) : QString();
}

QVariant CEditorProperties::defaultValue(int index)
{
    QVariant value = defaultValueOf(propertyTable().at(index));
    value.convert(propertyTable().at(index).type);
    return value;
}

CEnums::PageLayout CEditorProperties::pageLayout() const
{
    return static_cast<CEnums::PageLayout>(m_values.at(PageLayoutIndex).toInt());
}

bool CEditorProperties::mobileOSCompatibilityMode() const { return m_values.at(MobileOSCompatibilityModeIndex).toBool(); }

CEditorProperties::ScaleMode CEditorProperties::scale() const
{
    return static_cast<ScaleMode>(m_values.at(ScaleIndex).toInt());
}

int CEditorProperties::deviceWidth() const { return m_values.at(DeviceWidthIndex).toInt(); }
int CEditorProperties::deviceHeight() const { return m_values.at(DeviceHeightIndex).toInt(); }
double CEditorProperties::deviceDensity() const { return m_values.at(DeviceDensityIndex).toDouble(); }
int CEditorProperties::deviceOs() const { return m_values.at(DeviceOsIndex).toInt(); }
bool CEditorProperties::devicePhone() const { return m_values.at(DevicePhoneIndex).toBool(); }
int CEditorProperties::deviceStatusBar() const { return m_values.at(DeviceStatusBarIndex).toInt(); }
QString CEditorProperties::deviceMockup() const { return m_values.at(DeviceMockupIndex).toString(); }
bool CEditorProperties::deviceImage() const { return m_values.at(DeviceImageIndex).toBool(); }

void CEditorProperties::setPageLayout(CEnums::PageLayout pageLayout)
{
    store(PageLayoutIndex, static_cast<int>(pageLayout));
}

void CEditorProperties::setMobileOSCompatibilityMode(bool mobileOSCompatibilityMode)
{
    store(MobileOSCompatibilityModeIndex, mobileOSCompatibilityMode);
}

void CEditorProperties::setScale(CEditorProperties::ScaleMode scale) { store(ScaleIndex, static_cast<int>(scale)); }
void CEditorProperties::setDeviceWidth(int deviceWidth) { store(DeviceWidthIndex, deviceWidth); }
void CEditorProperties::setDeviceHeight(int deviceHeight) { store(DeviceHeightIndex, deviceHeight); }
void CEditorProperties::setDeviceDensity(double deviceDensity) { store(DeviceDensityIndex, deviceDensity); }
void CEditorProperties::setDeviceOs(int deviceOs) { store(DeviceOsIndex, deviceOs); }
void CEditorProperties::setDevicePhone(bool devicePhone) { store(DevicePhoneIndex, devicePhone); }
void CEditorProperties::setDeviceStatusBar(int deviceStatusBar) { store(DeviceStatusBarIndex, deviceStatusBar); }
void CEditorProperties::setDeviceMockup(QString deviceMockup) { store(DeviceMockupIndex, deviceMockup); }
void CEditorProperties::setDeviceImage(bool deviceImage) { store(DeviceImageIndex, deviceImage); }

void CEditorProperties::store(int index, const QVariant& value)
{
    const int type = propertyTable().at(index).type;
    QVariant converted = value;
    converted.convert(type);
    const QVariant& stored = m_values.at(index);
    // A NaN compares unequal to everything, itself included, so it always counts as a change.
    const bool changed = type == QMetaType::Double ? !(stored.toDouble() == converted.toDouble())
                                                   : stored != converted;
    if (!changed)
        return;
    m_values[index] = converted;
    emitPropertyChanged(index);
    propertyChanged(index);
}

void CEditorProperties::emitPropertyChanged(int index)
{
    switch (index) {
    case PageLayoutIndex:
        emit pageLayoutChanged(pageLayout());
        break;
    case MobileOSCompatibilityModeIndex:
        emit mobileOSCompatibilityModeChanged(mobileOSCompatibilityMode());
        break;
    case ScaleIndex:
        emit scaleChanged(scale());
        break;
    case DeviceWidthIndex:
        emit deviceWidthChanged(deviceWidth());
        break;
    case DeviceHeightIndex:
        emit deviceHeightChanged(deviceHeight());
        break;
    case DeviceDensityIndex:
        emit deviceDensityChanged(deviceDensity());
        break;
    case DeviceOsIndex:
        emit deviceOsChanged(deviceOs());
        break;
    case DevicePhoneIndex:
        emit devicePhoneChanged(devicePhone());
        break;
    case DeviceStatusBarIndex:
        emit deviceStatusBarChanged(deviceStatusBar());
        break;
    case DeviceMockupIndex:
        emit deviceMockupChanged(deviceMockup());
        break;
    case DeviceImageIndex:
        emit deviceImageChanged(deviceImage());
        break;
    default:
        break;
    }
}

void CEditorProperties::reset()
{
    for (int i = 0; i < PropertyCount; ++i)
        store(i, defaultValue(i));
}

QString CEditorProperties::getProperty(int index) const
{
    const PropertyRow* row = propertyRow(index);
    if (!row)
        return QString();
    const QVariant& value = m_values.at(index);
    switch (row->type) {
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::Int:
        return QString::number(value.toInt());
    case QMetaType::Double:
        // General format, six significant digits: 1.0 gives "1", 1.333333 gives "1.33333".
        return QStringLiteral("%1").arg(value.toDouble());
    default: {
        // Text values are never null: a null string means "no such property".
        const QString text = value.toString();
        return text.isNull() ? QStringLiteral("") : text;
    }
    }
}

bool CEditorProperties::setProperty(int index, const QString& value)
{
    const PropertyRow* row = propertyRow(index);
    if (!row)
        return false;
    switch (row->type) {
    case QMetaType::Bool:
        // Exactly "true" (case-sensitive) is true; any other text is false.
        store(index, value == QLatin1String("true"));
        break;
    case QMetaType::Int:
        // Text that is no decimal number reads as 0.
        store(index, value.toInt());
        break;
    case QMetaType::Double:
        store(index, value.toDouble());
        break;
    default:
        store(index, value);
        break;
    }
    return true;
}
