/*
 * Copies a query record into form widgets and, on accept, writes the widgets back into the same
 * record, m_query. setQuery fills the form and accept collects it; closing the dialog another way
 * leaves the loaded values unedited. When a CParse is given, its schema is requested in the
 * constructor, and a usable answer swaps the class name's text field for a combo box. The page on
 * show at accept decides which of the two supplies the class name.
 */
#include "ParseQueryDialog.h"

#include "EditorLogging.h"

#include "ui_ParseQueryDialog.h"

#include "CParse.h"
#include "JsonPendingOperation.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

ParseQueryDialog::ParseQueryDialog(CParse* parse, QWidget* parent) : QDialog(parent), ui(new Ui::ParseQueryDialog)
{
    ui->setupUi(this);
    ui->jsonErrorLabel->hide();
    setWindowFlags(windowFlags() | Qt::MSWindowsFixedSizeDialogHint);
    connect(ui->checkJsonBtn, &QPushButton::clicked, this, &ParseQueryDialog::checkWhereField);
    if (parse) {
        PendingOperation* operation = parse->getScema();
        connect(operation, &PendingOperation::finished, this, &ParseQueryDialog::onSchemaLoaded);
    }
    ui->classNameWidgets->setCurrentWidget(ui->textField);
}

ParseQueryDialog::~ParseQueryDialog()
{
    delete ui;
}

void ParseQueryDialog::onSchemaLoaded(PendingOperation* operation)
{
    ui->classNameComboBox->clear();
    // Back to typing first, so that each early return below leaves the class name editable.
    ui->classNameWidgets->setCurrentWidget(ui->textField);
    if (!operation || !operation->isValid()) {
        qCDebug(lcEditorDatabases) << (operation ? operation->errorMessage() : QString());
        return;
    }
    const auto* json = qobject_cast<JsonPendingOperation*>(operation);
    if (!json)
        return;
    const QJsonArray classes = json->result().object().value(QStringLiteral("results")).toArray();
    if (classes.isEmpty())
        return;
    for (const QJsonValue& entry : classes) {
        const QString name = entry.toObject().value(QStringLiteral("className")).toString();
        ui->classNameComboBox->addItem(name, name);
    }
    ui->classNameComboBox->setCurrentText(m_query.className);
    ui->classNameWidgets->setCurrentWidget(ui->comboBox);
}

QJsonValue ParseQueryDialog::queryValue(const QString& key)
{
    if (!m_query.query.contains(key))
        m_query.query.insert(key, QJsonValue());
    // Null converts to an empty text, 0 or an empty object in setQuery, so an option the record
    // lacks clears its widget.
    return m_query.query.value(key);
}

void ParseQueryDialog::setQuery(const CParseQuery& query)
{
    if (query.className.isEmpty())
        return;
    m_query = query;
    ui->nameText->setText(m_query.name);
    ui->useCacheCheckBox->setChecked(m_query.useCache);
    ui->classNameText->setText(m_query.className);
    ui->orderByText->setText(queryValue(QStringLiteral("order")).toString());
    ui->limitSpinBox->setValue(queryValue(QStringLiteral("limit")).toInt());
    ui->skipSpinBox->setValue(queryValue(QStringLiteral("skip")).toInt());
    ui->keysText->setText(queryValue(QStringLiteral("keys")).toString());
    ui->includeText->setText(queryValue(QStringLiteral("include")).toString());
    const QJsonObject where = queryValue(QStringLiteral("where")).toObject();
    ui->whereTextBox->setPlainText(QString::fromUtf8(QJsonDocument(where).toJson(QJsonDocument::Indented)));
}

void ParseQueryDialog::accept()
{
    m_query.name = ui->nameText->text();
    m_query.className = ui->classNameWidgets->currentWidget() == ui->textField ? ui->classNameText->text()
                                                                               : ui->classNameComboBox->currentText();
    m_query.useCache = ui->useCacheCheckBox->isChecked();
    setQueryVal(QStringLiteral("order"), ui->orderByText->text());
    setQueryVal(QStringLiteral("limit"), ui->limitSpinBox->value());
    setQueryVal(QStringLiteral("skip"), ui->skipSpinBox->value());
    setQueryVal(QStringLiteral("keys"), ui->keysText->text());
    setQueryVal(QStringLiteral("include"), ui->includeText->text());
    setQueryVal(QStringLiteral("where"), parseWhereField());
    QDialog::accept();
}

// The widgets' neutral values mean "not set": a limit of 20 is stored as 20, while a limit of 0
// removes the key, so a saved query holds no idle options.
void ParseQueryDialog::setQueryVal(const QString& key, const QVariant& value)
{
    if (value.isNull() || !value.isValid())
        return;
    const bool zero = value.type() == QVariant::Int && value.toInt() == 0;
    const bool emptyText = value.type() == QVariant::String && value.toString().isEmpty();
    // The where value arrives as a QJsonObject variant, which is not of type Map, so this test
    // does not match it even when the object is empty.
    const bool emptyMap = value.type() == QVariant::Map && value.toMap().isEmpty();
    if (zero || emptyText || emptyMap) {
        m_query.query.remove(key);
        return;
    }
    m_query.query.insert(key, QJsonValue::fromVariant(value));
}

QJsonObject ParseQueryDialog::parseWhereField(QJsonParseError* error) const
{
    // Text that does not parse gives a null document, and an array gives a document that is not an
    // object; both end as the empty object.
    const QJsonDocument document = QJsonDocument::fromJson(ui->whereTextBox->toPlainText().toUtf8(), error);
    return document.isObject() ? document.object() : QJsonObject();
}

// Only reports on the text; m_query stays as it is until accept.
void ParseQueryDialog::checkWhereField()
{
    QJsonParseError error;
    parseWhereField(&error);
    ui->jsonErrorLabel->show();
    ui->jsonErrorLabel->setText(error.error == QJsonParseError::NoError ? tr("Ok!") : error.errorString());
}
