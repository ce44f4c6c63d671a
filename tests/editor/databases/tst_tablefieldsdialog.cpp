#include "CTableFieldsDialog.h"

#include <QListWidget>
#include <QtTest>

// The choice of the fields a table block shows: the chosen ones first in their order, then the
// other columns; the row id is no field to show.
class TestTableFieldsDialog : public QObject
{
    Q_OBJECT

private slots:
    void choice_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QStringList>("chosen");
        QTest::newRow("none chosen: every column, none ticked")
            << "" << QStringList{"alpha_2", "alpha_3", "name", "numeric"} << QStringList{};
        QTest::newRow("chosen ones first, in their order")
            << "name,numeric" << QStringList{"name", "numeric", "alpha_2", "alpha_3"} << QStringList{"name", "numeric"};
        QTest::newRow("one a line, repeats and spaces dropped")
            << " numeric \nname\nnumeric" << QStringList{"numeric", "name", "alpha_2", "alpha_3"}
            << QStringList{"numeric", "name"};
        QTest::newRow("a name the database lacks is left out")
            << "gone,name" << QStringList{"name", "alpha_2", "alpha_3", "numeric"} << QStringList{"name"};
    }

    void choice()
    {
        QFETCH(QString, stored);
        QFETCH(QStringList, listed);
        QFETCH(QStringList, chosen);
        CTableFieldsDialog dialog;
        dialog.setFields({"_id", "alpha_2", "alpha_3", "name", "numeric"}, CTableFieldsDialog::parseFields(stored));
        auto* list = dialog.findChild<QListWidget*>(QStringLiteral("listFields"));
        QVERIFY(list);
        QStringList shown;
        for (int row = 0; row < list->count(); ++row)
            shown << list->item(row)->text();
        QCOMPARE(shown, listed);
        QCOMPARE(dialog.chosenFields(), chosen);
        // Ticking one more adds it at its place in the list.
        list->item(list->count() - 1)->setCheckState(Qt::Checked);
        QCOMPARE(dialog.chosenFields(), chosen + QStringList{listed.last()});
    }
};

QTEST_MAIN(TestTableFieldsDialog)
#include "tst_tablefieldsdialog.moc"
