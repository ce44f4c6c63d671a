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

private:
    CImportContentModel* m_model = nullptr;
    Ui::CObjectImportForm* ui;
};
