/*
 * Fills a checkable list with a database's columns and reads the ticked names back from top to
 * bottom, so the row order becomes the order of the result.
 */
#include "CTableFieldsDialog.h"

#include "ui_CTableFieldsDialog.h"

#include <QRegularExpression>

namespace {
const QLatin1String rowIdColumn("_id");
}

CTableFieldsDialog::CTableFieldsDialog(QWidget* parent) : QDialog(parent), m_ui(new Ui::CTableFieldsDialog)
{
    m_ui->setupUi(this);
}

CTableFieldsDialog::~CTableFieldsDialog() { delete m_ui; }

void CTableFieldsDialog::setFields(const QStringList& columns, const QStringList& chosen)
{
    m_ui->listFields->clear();
    QStringList order;
    // Chosen names come first; one the database lacks is dropped. Columns _id, a, b, c with chosen
    // c, x, a give the rows c, a, b, with c and a ticked.
    for (const QString& name : chosen) {
        if (columns.contains(name) && !order.contains(name))
            order << name;
    }
    for (const QString& name : columns) {
        if (name != rowIdColumn && !order.contains(name))
            order << name;
    }
    for (const QString& name : qAsConst(order)) {
        auto* item = new QListWidgetItem(name, m_ui->listFields);
        // Qt::ItemIsDropEnabled is left out, so a dragged row can land between other rows but not
        // on top of one.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsDragEnabled);
        item->setCheckState(chosen.contains(name) ? Qt::Checked : Qt::Unchecked);
    }
}

QStringList CTableFieldsDialog::chosenFields() const
{
    QStringList names;
    for (int row = 0; row < m_ui->listFields->count(); ++row) {
        const QListWidgetItem* item = m_ui->listFields->item(row);
        if (item->checkState() == Qt::Checked)
            names << item->text();
    }
    return names;
}

QStringList CTableFieldsDialog::parseFields(const QString& text)
{
    QStringList names;
    for (const QString& part : text.split(QRegularExpression(QStringLiteral("[\\n,]")))) {
        const QString name = part.trimmed();
        if (!name.isEmpty() && !names.contains(name))
            names << name;
    }
    return names;
}
