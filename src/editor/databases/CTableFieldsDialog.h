#pragma once

#include <QDialog>
#include <QStringList>

namespace Ui {
class CTableFieldsDialog;
}

// The fields a table block shows, chosen among its database's columns: ticked ones in the order
// the author drags them into. None ticked shows every field.
class CTableFieldsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit CTableFieldsDialog(QWidget* parent = nullptr);
    ~CTableFieldsDialog() override;

    // `columns` of the database (the row id "_id" is left out); `chosen` first, in their order.
    void setFields(const QStringList& columns, const QStringList& chosen);
    QStringList chosenFields() const;

    // The block's field list ("a,b" or one a line) as names, without empty ones or repeats.
    static QStringList parseFields(const QString& text);

private:
    Ui::CTableFieldsDialog* m_ui;
};
