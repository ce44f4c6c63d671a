#pragma once

#include <functional>
#include <QModelIndex>
#include <QStringList>
#include <QVariant>
#include <QWidget>

class CScriptArgument;
class CScriptEntry;
class CScriptsModel;
class QComboBox;
class QLabel;

namespace Ui {
class CScriptArgumentEditor;
}

// Edits one argument of one script entry (an argument cell of the script table): its type and
// its value in the control that fits the catalogue's value type, an object's property, script
// code, an arithmetic operator or, for the condition's middle argument, the comparison
// operator. Every change the author makes is one write of the argument into the cell.
class CScriptArgumentEditor : public QWidget
{
    Q_OBJECT

public:
    explicit CScriptArgumentEditor(QWidget* parent = nullptr);
    ~CScriptArgumentEditor() override;

    // Set by the owner for the editors of the condition's three arguments.
    bool m_conditionMode = false;

    void setModel(CScriptsModel* model) { m_model = model; }
    void setIndex(const QModelIndex& index);
    QModelIndex index() const { return m_index; }

    void updateArgument();
    bool setupArgumentName();
    CScriptEntry getFixedEntry(const CScriptEntry* entry) const;
    template <typename T> T* getPlaceholderWidget(QWidget* placeholder, int argumentType) const;
    static QVariant applyFactor(const QVariant& value, const QVariant& factor);
    QComboBox* getPropertyArgumentWidgets(QWidget* container, const char* slot);

    QLabel* nameLabel() const;
    QComboBox* typeWidget() const;
    QComboBox* propertyObjectWidget() const;
    QComboBox* propertyPropertyWidget() const;
    QWidget* codeEditWidget() const;
    QWidget* editorWidget() const { return m_editorWidget; }
    QComboBox* conditionOperatorWidget() const;
    QComboBox* arithmeticWidget() const;
    // The height the editor takes with every row an argument can show: its name, its type box and
    // the tallest page of its values, whichever of them shows now.
    int tallestHeight() const;

    // The operator texts as stored (untranslated), in the operator box's order.
    static QStringList operatorSourceTexts();
    // The box item for a stored operator: by its text, else by its token; -1 for none.
    static int operatorItemIndex(const QString& stored);

public slots:
    // `typingRun` is the run of keystrokes that made the change (CTypingRun), 0 for none.
    void applyArgumentDataFromUi(QObject* editor, quint64 typingRun = 0);
    void onArgumentTypeIndexChanged();
    void onArgumentDataUiChanged();
    void onPropertyBaseChanged();
    void onPropertyNameChanged();
    void onConditionOperatorIndexChanged();
    void on_arithmeticComboBox_currentIndexChanged(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    const CScriptEntry* entry() const;
    int position() const;
    bool writeArgument(const QString& text, quint64 typingRun = 0);
    // Reads the edited argument, lets `change` alter it and writes it back; `where` names the
    // caller in the warnings.
    bool changeArgument(const char* where, const std::function<void(CScriptArgument&)>& change,
                        quint64 typingRun = 0);
    void setupValueSpinBox(QWidget* spinBox, const CScriptEntry& entry);

    Ui::CScriptArgumentEditor* m_ui;
    CScriptsModel* m_model = nullptr;
    QPersistentModelIndex m_index;
    QWidget* m_editorWidget = nullptr;
    QStringList m_specialValueKeys;
    QStringList m_specialValueTexts;
};
