#pragma once

#include <QStringList>
#include <QWidget>

class CImportContentModel;

namespace Ui {
class CObjectImportForm;
}

// The tool window that shows another file's tree; "Add item" asks for the selected objects.
class CObjectImportForm : public QWidget
{
    Q_OBJECT

public:
    explicit CObjectImportForm(QWidget* parent = nullptr);
    ~CObjectImportForm() override;

    void setModel(CImportContentModel* model);

signals:
    void importRequested(QString fileName, QStringList paths);

public slots:
    void addSelectedItems();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The first showing stands the window over the middle of the main window, tall enough for
    // a project's tree; later ones keep where the author moved it.
    void placeOverParent();

    CImportContentModel* m_model = nullptr;
    bool m_placed = false;
    Ui::CObjectImportForm* ui;
};
