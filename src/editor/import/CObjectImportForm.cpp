#include "CObjectImportForm.h"

#include "ui_CObjectImportForm.h"

#include "CImportContentModel.h"

#include <QPushButton>

CObjectImportForm::CObjectImportForm(QWidget* parent) : QWidget(parent), ui(new Ui::CObjectImportForm)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Tool);
    QPushButton* add = ui->buttonBox->addButton(tr("Add item"), QDialogButtonBox::ActionRole);
    connect(add, &QPushButton::clicked, this, &CObjectImportForm::addSelectedItems);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QWidget::hide);
}

CObjectImportForm::~CObjectImportForm() { delete ui; }

void CObjectImportForm::setModel(CImportContentModel* model)
{
    m_model = model;
    ui->treeView->setModel(model);
}

void CObjectImportForm::addSelectedItems()
{
    if (!m_model || !ui->treeView->selectionModel())
        return;
    QStringList paths;
    for (const QModelIndex& index : ui->treeView->selectionModel()->selectedRows(0)) {
        const QVariant path = m_model->getData(index, CContentModel::PathRole);
        if (!path.canConvert<QString>())
            return;
        paths << path.toString();
    }
    emit importRequested(m_model->projectFileName(), paths);
}
