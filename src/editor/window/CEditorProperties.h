#pragma once

#include "CEnums.h"
#include "CGeneratedClass.h"

#include <QString>
#include <QVariant>
#include <QVector>

// The settings with which the live view previews the project: the automatic page layout of the
// layout actions, the zoom mode and the simulated device. Reachable as Qt properties (read-only:
// writes go through the setter slots or the indexed interface) and by index in text form.
// Every write emits the property's change signal only when the stored value changes.
class CEditorProperties : public CGeneratedClass
{
    Q_OBJECT
    Q_PROPERTY(CEnums::PageLayout pageLayout READ pageLayout NOTIFY pageLayoutChanged)
    Q_PROPERTY(bool mobileOSCompatibilityMode READ mobileOSCompatibilityMode NOTIFY
                   mobileOSCompatibilityModeChanged)
    Q_PROPERTY(CEditorProperties::ScaleMode scale READ scale NOTIFY scaleChanged)
    Q_PROPERTY(int deviceWidth READ deviceWidth NOTIFY deviceWidthChanged)
    Q_PROPERTY(int deviceHeight READ deviceHeight NOTIFY deviceHeightChanged)
    Q_PROPERTY(double deviceDensity READ deviceDensity NOTIFY deviceDensityChanged)
    Q_PROPERTY(int deviceOs READ deviceOs NOTIFY deviceOsChanged)
    Q_PROPERTY(bool devicePhone READ devicePhone NOTIFY devicePhoneChanged)
    Q_PROPERTY(int deviceStatusBar READ deviceStatusBar NOTIFY deviceStatusBarChanged)
    Q_PROPERTY(QString deviceMockup READ deviceMockup NOTIFY deviceMockupChanged)
    Q_PROPERTY(bool deviceImage READ deviceImage NOTIFY deviceImageChanged)

public:
    // Zoom of the live view. The property holds any int: values above Scale25 are a zoom
    // percentage typed by the author.
    enum ScaleMode : int { ScaleToFit = 0, Scale100, Scale75, Scale50, Scale25 };
    Q_ENUM(ScaleMode)

    static constexpr int PropertyCount = 11;

    explicit CEditorProperties(QObject* parent = nullptr);

    // One row per indexed property, in index order.
    static const QVector<PropertyRow>& propertyTable();
    // The property name of an index; a null string outside 0..10.
    static QString staticPropertyName(int index);

    CEnums::PageLayout pageLayout() const;
    bool mobileOSCompatibilityMode() const;
    ScaleMode scale() const;
    int deviceWidth() const;
    int deviceHeight() const;
    double deviceDensity() const;
    int deviceOs() const;
    bool devicePhone() const;
    int deviceStatusBar() const;
    QString deviceMockup() const;
    bool deviceImage() const;

    void reset() override;
    QString getProperty(int index) const override;
    bool setProperty(int index, const QString& value) override;
    using CGeneratedClass::setProperty;

signals:
    void pageLayoutChanged(CEnums::PageLayout newPageLayout);
    void mobileOSCompatibilityModeChanged(bool newMobileOSCompatibilityMode);
    void scaleChanged(CEditorProperties::ScaleMode newScale);
    void deviceWidthChanged(int newDeviceWidth);
    void deviceHeightChanged(int newDeviceHeight);
    void deviceDensityChanged(double newDeviceDensity);
    void deviceOsChanged(int newDeviceOs);
    void devicePhoneChanged(bool newDevicePhone);
    void deviceStatusBarChanged(int newDeviceStatusBar);
    void deviceMockupChanged(QString newDeviceMockup);
    void deviceImageChanged(bool newDeviceImage);

public slots:
    void setPageLayout(CEnums::PageLayout pageLayout);
    void setMobileOSCompatibilityMode(bool mobileOSCompatibilityMode);
    void setScale(CEditorProperties::ScaleMode scale);
    void setDeviceWidth(int deviceWidth);
    void setDeviceHeight(int deviceHeight);
    void setDeviceDensity(double deviceDensity);
    void setDeviceOs(int deviceOs);
    void setDevicePhone(bool devicePhone);
    void setDeviceStatusBar(int deviceStatusBar);
    void setDeviceMockup(QString deviceMockup);
    void setDeviceImage(bool deviceImage);

protected:
    void emitPropertyChanged(int index) override;

private:
    // Stores `value` (converted to the row's type) at `index` and emits the change signal when
    // it differs from the stored value; doubles compare as numbers, so a NaN always differs.
    void store(int index, const QVariant& value);
    // The row's default, converted to the row's type.
    static QVariant defaultValue(int index);

    QVector<QVariant> m_values;
};
