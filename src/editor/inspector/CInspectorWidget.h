#pragma once

#include "CEditorDataProcessor.h"
#include "IInspector.h"

#include <QFileSystemModel>
#include <QHash>
#include <QRect>
#include <QSize>
#include <QList>
#include <QMetaObject>
#include <QModelIndex>
#include <QPointer>
#include <QString>
#include <QStringList>

class CChartModel;
class CChartSeriesModel;
class CMapModelEditor;
class CBlock;
class CWebSnapshot;
class QPixmap;
class QAction;
class QCloseEvent;
class QResizeEvent;
class QComboBox;
class QLabel;
class QTableView;
class QTableWidgetItem;

namespace Ui {
class CInspectorWidget;
}

// The "Widget settings" page of the docked inspector: one page of controls per widget kind,
// bound to the delegates of the selected blocks, with the handlers of the pages that need more
// than a binding (media, map points, table layouts, web snapshots, charts, recorder, camera).
class CInspectorWidget : public IInspector
{
    Q_OBJECT

public:
    CInspectorWidget(IEditor* editor, IInspector::Type type, QWidget* parent);
    ~CInspectorWidget() override;

    // The form, for the hosting panel and the tests.
    Ui::CInspectorWidget* form() const { return ui; }
    CMapModelEditor* mapModelEditor();
    CChartModel* chartModel() const;

    void updateBlockTab();
    void bindUiToSelectedBlocks();
    void updateBlockToUiBindings();
    void updateBaseToUiBindings();

    void setupDragVideoFpsComboBox(QComboBox* box);
    void setupListViewOrientations(QComboBox* box);
    void setupMapTypeComboBox(QComboBox* box);
    void setupChartsAlignmentComboBox(QComboBox* box);
    void setupCalendarEventFillComboBox(QComboBox* box);
    void setupCameraDevice();
    void fillRecorderChoices();

    void setupMapView(QTableView* view);
    void setupTableDelegateFields(int layoutType);
    void selectCameraDevice(const QString& deviceId);
    void setModel(CChartModel* model);
    void loadData();

    // The crop of a web snapshot in the grabbed picture: the block shown alone at its own size,
    // centred on a page of `page` pixels, `block` its size as fractions of the page, in a view
    // container of `container` at zoom `scale`; `pixelRatio` is the picture's device pixel ratio.
    static QRect snapshotCrop(const QSize& container, double scale, const QSize& page, const QSizeF& block,
                              double pixelRatio);

signals:
    void openDatabase();
    void openFontTab();
    void resetWidget();
    void controlType(QString type);
    void openDatabaseConnection();

public slots:
    void whenCurrentBaseChanged();
    void whenDelegateControlTypeChanged(int index);
    void whenDelegateChartsTypeChanged(int index);
    void whenSelectedDateTypeChanged(int index);
    void updateData(int row, int column);
    void setControlsText(double newIndex);
    void on_pushButtonInfo_clicked();
    void tableDelegateApplyPath();
    void whenDelegateRecordAudioFormatChanged(int index);
    void whenDelegateRecordFileContainerChanged(int index);
    void whenDelegateRecordSampleRateChanged(int index);
    void whenDelegateRecordChannelsChanged(int index);
    void whenSqlTemplateSelected(int newTemplate);
    void whenDatabaseSelected();
    void setupTableComboBox();
    void whenTableSelected();
    void setDefaultRecordDelegate();
    void addMapModelCustomItem();
    void addMapModelItem();
    void addMapModelText();
    void addMapModelUrl();
    void errorDialog();
    void updateColumnsVisibility();
    void setComponentDelegateKeyChanged(bool enable);
    void whenFileHashed(CEditorDataProcessor::QueriedFileType type, QStringList paths, QString fileName,
                        QString relativePath);
    void whenMapViewDoubleClicked(QModelIndex index);
    void whenMapViewClicked(QModelIndex index);
    void showIconMenu();

    // Slots the form joins by object name.
    void on_pushButtonResetWidgetWidget_clicked();
    void on_toolButtonGotoFont_clicked();
    void on_delegateGalleryRemoveAll_clicked();
    void on_delegateVideoRemoveAll_clicked();
    void on_delegateCustomRemoveAll_clicked();
    void on_delegateGalleryStyle_currentIndexChanged(int index);
    void on_delegateWebArchive_clicked();
    void on_delegateWebCreateSnapshot_clicked();
    void on_delegateWebClearSnapshot_clicked();
    void on_delegateWebBlockTree_doubleClicked(QModelIndex index);
    void on_delegateAnimationSelectButton_clicked();
    void on_delegateModel3DSelectFile_clicked();
    void on_delegateModel3DSelectTextureDiffuse_clicked();
    void on_delegateModel3DSelectTextureNormal_clicked();
    void on_delegateModel3DSelectTextureSpecular_clicked();
    void on_delegateModel3DRemoveTextureDiffuse_clicked();
    void on_delegateModel3DRemoveTextureNormal_clicked();
    void on_delegateModel3DRemoveTextureSpecular_clicked();
    void on_delegatePdfSelectPdfButton_clicked();
    void on_pdfViewerDelegateSelectFile_clicked();
    void on_delegateAudioSelectFileButton_clicked();
    void on_delegateDioramaSelectBackgroundButton_clicked();
    void on_delegateDioramaSelectMaskButton_clicked();
    void on_mapMaskRemove_clicked();
    void on_delegateControlsButtonImage_clicked();
    void on_delegateControlsButtonSelectedImage_clicked();
    void on_delegateControlsRemoveButtonImage_clicked();
    void on_delegateControlsRemoveSelectedImage_clicked();
    void on_delegateChartsLineName_currentItemChanged(QTableWidgetItem* current, QTableWidgetItem* previous);
    void onDelegateChartsLineColorChanged(QString newColor);
    void on_delegateCameraDevice_currentIndexChanged(int index);
    void on_calendarFixedInterval_toggled(bool checked);
    void on_delegateComponentEditable_toggled(bool checked);
    void on_delegateTableLayoutType_currentIndexChanged(int index);
    void on_delegateTableDelegateSize_clicked(bool checked);
    void on_delegateTableSelectedGroup_currentIndexChanged(const QString& text);
    void on_delegateTableSelectedGroupActive_currentIndexChanged(const QString& text);
    void on_pushButtonTemplate_1_clicked();
    void on_pushButtonTemplate_2_clicked();
    void on_pushButtonTemplate_3_clicked();
    void on_pushButtonTemplate_4_clicked();
    void on_pushButtonTemplate_5_clicked();
    void on_pushButtonTemplate_6_clicked();
    void on_pushButtonTemplate_7_clicked();
    void on_pushButtonTemplate_8_clicked();
    void on_pushButtonTableFields_clicked();
    void on_tableItemFields_doubleClicked(QModelIndex index);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void whenIconActionTriggered();
    void whenImageActionTriggered();
    void clearDelegateProperty(int kind, int index);
    void removeAllRows(QTableView* view);
    void selectGroupHeader(QComboBox* box, int index);
    void selectStoredValue(QComboBox* box, int value);
    // Crops the live view's picture to the block and caches it as the block's snapshot.
    void saveWebSnapshot(CBlock* block, const QPixmap& grabbed);
    void followRecorder();
    void stopFollowingRecorder();
    void showRecorderValue(QComboBox* box, const QVariant& value);
    void writeRecorder(QComboBox* box, int index);
    void applyFixedSize();
    // Holds the widget to its kind's page height, measured at the width it has now.
    void applyHeightCap();
    void markDocumentModified();
    void setupChartSource();
    bool chartDrawsDatabase() const;
    static QString databaseName(const QString& file);
    void loadDrawnChart();
    // The table delegate property a control of the table page is bound to; -1 for none.
    static int tableBindingIndex(const QString& control);
    // The child widget of that object name, looked up once: the form is large and every change
    // of the current block asks for its kind's page and locked controls again.
    QWidget* namedWidget(const char* name);

    Ui::CInspectorWidget* ui = nullptr;
    CMapModelEditor* m_mapModelEditor = nullptr;
    QPointer<CChartModel> m_chartModel;
    // What the current chart draws: its database's rows when bound, shown read-only in the
    // series table under a note naming the database.
    CChartSeriesModel* m_drawnChart = nullptr;
    QWidget* m_chartSource = nullptr;
    QLabel* m_chartSourceText = nullptr;
    QFileSystemModel m_fileSystemModel;
    QAction* m_iconAction = nullptr;
    QAction* m_imageAction = nullptr;
    int m_iconMenuTarget = CEditorDataProcessor::QueriedDelegateControlsButtonImageFile;
    // The current recorder block's change signals, dropped with the next refresh.
    QList<QMetaObject::Connection> m_recorderConnections;
    QList<QMetaObject::Connection> m_chartConnections;
    QHash<const char*, QPointer<QWidget>> m_namedWidgets;
    // The web snapshot being taken, if any.
    QPointer<CWebSnapshot> m_webSnapshot;
    // The shown kind's page height cap; 0 leaves the height free.
    int m_heightCap = 0;
    QWidget* m_cappedPage = nullptr;
};
