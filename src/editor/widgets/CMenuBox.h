#pragma once

#include <QComboBox>

class QMenu;

// A combo box whose popup is a nested menu built from tree data. Its value is the current item's
// data; the wheel never changes it.
class CMenuBox : public QComboBox
{
    Q_OBJECT
    Q_PROPERTY(QVariant currentData READ currentData WRITE setCurrentData NOTIFY currentDataChanged)

public:
    explicit CMenuBox(QWidget* parent = nullptr);

    // Rebuilds items and menu from a vector of tree data. A current item whose data the new tree
    // holds stays current under its new text, silently; otherwise the box ends without one.
    void setTreeData(const QVariant& treeData);
    // Leaves only the current item, at row 0; with none, empties the box.
    void clearExceptCurrent();
    QMenu* menu() const { return m_menu; }

    void showPopup() override;

public slots:
    // False, with nothing changed, when no item holds `data`; otherwise announces it, also when
    // that item was current already.
    bool setCurrentData(const QVariant& data);
    void onActionTriggered();

signals:
    void currentDataChanged(QVariant currentData);

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    QMenu* m_menu;
};
