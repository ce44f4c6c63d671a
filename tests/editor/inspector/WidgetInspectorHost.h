/*
 * Records which of a generated form's automatic connections fire. Qt's uic-generated setupUi()
 * ends with QMetaObject::connectSlotsByName(), which looks at this widget's slots named
 * on_OBJECT_SIGNAL and joins each to the child with that object name. Every slot appends its own
 * name, taken from __func__, to one shared list, so a caller builds the form on the host, triggers
 * a child's signal and reads the list to see which slot answered.
 */
#pragma once

// A stand-in for the widget inspector panel: a plain widget that carries every slot the widget
// inspector form joins by name, each recording that it ran. The tests and the form benchmark
// build the form on it.

#include <QModelIndex>
#include <QString>
#include <QStringList>
#include <QWidget>

// A forward declaration is enough because the one slot that names this type takes pointers and
// never dereferences them.
class QTableWidgetItem;

// Q_OBJECT and the slots section matter here: the lookup by name goes through the meta-object, so
// a plain member function with the same name would not be found.
class WidgetInspectorHost : public QWidget
{
    Q_OBJECT

public:
    // Starts with an empty list and builds no form itself; the caller has to set one up on the
    // widget before any slot can be joined.
    explicit WidgetInspectorHost(QWidget* parent = nullptr) : QWidget(parent) {}

    // The slots that ran, in order, by function name.
    QStringList calls;

public slots:
    // The slot name is the whole link to the form. For on_pushButtonInfo_clicked Qt looks for a
    // child named pushButtonInfo with a clicked signal, so renaming either side breaks that
    // connection at run time, not at compile time.
    void on_pushButtonResetWidgetWidget_clicked() { calls << QString::fromLatin1(__func__); }
    void on_pushButtonInfo_clicked() { calls << QString::fromLatin1(__func__); }
    void on_delegateGalleryRemoveAll_clicked() { calls << QString::fromLatin1(__func__); }
    // The int parameter selects currentIndexChanged(int) as the signal to join. The index itself
    // is dropped, since only the fact that the slot ran is recorded.
    void on_delegateGalleryStyle_currentIndexChanged(int) { calls << QString::fromLatin1(__func__); }
    void on_delegateVideoRemoveAll_clicked() { calls << QString::fromLatin1(__func__); }
    void on_delegateCustomRemoveAll_clicked() { calls << QString::fromLatin1(__func__); }
    void on_delegateWebArchive_clicked() { calls << QString::fromLatin1(__func__); }
    void on_delegateWebCreateSnapshot_clicked() { calls << QString::fromLatin1(__func__); }
    void on_delegateWebClearSnapshot_clicked() { calls << QString::fromLatin1(__func__); }
    // Qt normalizes a const reference parameter to the plain type, so this by-value signature
    // matches a signal declared with const QModelIndex&.
    void on_delegateWebBlockTree_doubleClicked(QModelIndex) { calls << QString::fromLatin1(__func__); }
    void on_delegateAnimationSelectButton_clicked() { calls << QString::fromLatin1(__func__); }
    void on_delegateModel3DSelectFile_clicked() { calls << QString::fromLatin1(__func__); }
    void on_delegateModel3DSelectTextureDiffuse_clicked() { calls << QString::fromLatin1(__func__); }
    void on_delegateModel3DSelectTextureNormal_clicked() { calls << QString::fromLatin1(__func__); }
    void on_delegateModel3DSelectTextureSpecular_clicked() { calls << QString::fromLatin1(__func__); }
    void on_delegateModel3DRemoveTextureDiffuse_clicked() { calls << QString::fromLatin1(__func__); }
    void on_delegateModel3DRemoveTextureNormal_clicked() { calls << QString::fromLatin1(__func__); }
    void on_delegateModel3DRemoveTextureSpecular_clicked() { calls << QString::fromLatin1(__func__); }
    void on_delegatePdfSelectPdfButton_clicked() { calls << QString::fromLatin1(__func__); }
    void on_pdfViewerDelegateSelectFile_clicked() { calls << QString::fromLatin1(__func__); }
    void on_delegateAudioSelectFileButton_clicked() { calls << QString::fromLatin1(__func__); }
    void on_delegateDioramaSelectBackgroundButton_clicked() { calls << QString::fromLatin1(__func__); }
    void on_delegateDioramaSelectMaskButton_clicked() { calls << QString::fromLatin1(__func__); }
    void on_mapMaskRemove_clicked() { calls << QString::fromLatin1(__func__); }
    void on_delegateControlsButtonImage_clicked() { calls << QString::fromLatin1(__func__); }
    void on_delegateControlsButtonSelectedImage_clicked() { calls << QString::fromLatin1(__func__); }
    void on_delegateControlsRemoveButtonImage_clicked() { calls << QString::fromLatin1(__func__); }
    void on_delegateControlsRemoveSelectedImage_clicked() { calls << QString::fromLatin1(__func__); }
    void on_delegateChartsLineName_currentItemChanged(QTableWidgetItem*, QTableWidgetItem*) { calls << QString::fromLatin1(__func__); }
    void on_delegateCameraDevice_currentIndexChanged(int) { calls << QString::fromLatin1(__func__); }
    // Unlike clicked, toggled is also emitted when code changes the checked state, so setting a
    // value on the control can add an entry too.
    void on_calendarFixedInterval_toggled(bool) { calls << QString::fromLatin1(__func__); }
    void on_toolButtonGotoFont_clicked() { calls << QString::fromLatin1(__func__); }
    void on_delegateComponentEditable_toggled(bool) { calls << QString::fromLatin1(__func__); }
    void on_delegateTableLayoutType_currentIndexChanged(int) { calls << QString::fromLatin1(__func__); }
    void on_delegateTableDelegateSize_clicked(bool) { calls << QString::fromLatin1(__func__); }
    // The QString parameter is part of the match: this slot joins the text overload of
    // currentIndexChanged, while the int slots above join the index overload.
    void on_delegateTableSelectedGroup_currentIndexChanged(const QString&) { calls << QString::fromLatin1(__func__); }
    void on_delegateTableSelectedGroupActive_currentIndexChanged(const QString&) { calls << QString::fromLatin1(__func__); }
    // The object name here contains an underscore itself. Qt compares the child's full name
    // followed by an underscore, so pushButtonTemplate_1 is matched whole and clicked is left as
    // the signal.
    void on_pushButtonTemplate_1_clicked() { calls << QString::fromLatin1(__func__); }
    void on_pushButtonTemplate_2_clicked() { calls << QString::fromLatin1(__func__); }
    void on_pushButtonTemplate_3_clicked() { calls << QString::fromLatin1(__func__); }
    void on_pushButtonTemplate_4_clicked() { calls << QString::fromLatin1(__func__); }
    void on_pushButtonTemplate_5_clicked() { calls << QString::fromLatin1(__func__); }
    void on_pushButtonTemplate_6_clicked() { calls << QString::fromLatin1(__func__); }
    void on_pushButtonTemplate_7_clicked() { calls << QString::fromLatin1(__func__); }
    void on_pushButtonTemplate_8_clicked() { calls << QString::fromLatin1(__func__); }
    void on_pushButtonTableFields_clicked() { calls << QString::fromLatin1(__func__); }
    void on_tableItemFields_doubleClicked(QModelIndex) { calls << QString::fromLatin1(__func__); }
};
