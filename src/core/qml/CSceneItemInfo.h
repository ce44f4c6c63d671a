#pragma once

#include "CoreExport.h"
#include "CRuntimeList.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantList>

class CBase;
class CBlockProcessor;
class CChartSeriesModel;
class CGenericMapModel;
class CSceneFrameGate;
class CSceneHelper;
class CSceneItemLook;


// What the scenes show of one document object, kept up to date: its style and body font,
// a block's widget content, map points and their files, and the editor marks of a page item
// (selection, highlight, snapshot mode). Every value falls back to an empty one when the
// object is null or destroyed. QML type "ItemInfo" of "Quillora.Scene 1.0".
class QUILLORA_CORE_EXPORT CSceneItemInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* target READ target WRITE setTarget NOTIFY targetChanged)
    // 0 project, 1 page, 2 group, 3 block; -1 without a target.
    Q_PROPERTY(int objectType READ objectType NOTIFY targetChanged)
    Q_PROPERTY(bool isGroup READ isGroup NOTIFY targetChanged)
    Q_PROPERTY(bool isBlock READ isBlock NOTIFY targetChanged)
    // A block's widget kind (CBlock::DelegateEnum), -1 for anything else.
    Q_PROPERTY(int widgetKind READ widgetKind NOTIFY widgetKindChanged)
    // The widget kind's name for people ("Text", "Image gallery"…), empty for non-blocks.
    Q_PROPERTY(QString kindName READ kindName NOTIFY widgetKindChanged)
    Q_PROPERTY(QObject* style READ style NOTIFY targetChanged)
    Q_PROPERTY(QObject* bodyFont READ bodyFont NOTIFY targetChanged)
    Q_PROPERTY(QObject* content READ content NOTIFY contentChanged)
    Q_PROPERTY(QObject* mapModel READ mapModel NOTIFY targetChanged)
    // What a chart block draws (CChartSeriesModel: its database's rows or its stored chart
    // data), a table block's rows (CSqlModel); null otherwise.
    Q_PROPERTY(QObject* chartModel READ chartModel NOTIFY widgetKindChanged)
    Q_PROPERTY(QObject* sqlModel READ sqlModel NOTIFY widgetKindChanged)
    // The non-empty files of the map points, in row order (media names, not paths).
    Q_PROPERTY(QStringList files READ files NOTIFY filesChanged)
    // The texts of the points that have a file, in the order of files (the views' labels).
    Q_PROPERTY(QStringList labels READ labels NOTIFY filesChanged)
    // Every point as {key, text, image}, in row order (a component's items).
    Q_PROPERTY(QVariantList items READ items NOTIFY filesChanged)
    Q_PROPERTY(bool selected READ selected NOTIFY selectedChanged)
    // 0 none, 1 highlighted, 2 outside the highlight.
    Q_PROPERTY(int highlightState READ highlightState NOTIFY highlightStateChanged)
    Q_PROPERTY(bool snapshot READ snapshot NOTIFY snapshotChanged)
    // What the style makes of the item's drawing (CSceneItemLook), drawn with the project's
    // dark colours while `dark` is set.
    Q_PROPERTY(CSceneItemLook* look READ look CONSTANT)
    Q_PROPERTY(bool dark READ dark WRITE setDark NOTIFY darkChanged)
    // The view draws for editing: a block without a view shows a chip or a placeholder then.
    Q_PROPERTY(bool editing READ editing WRITE setEditing NOTIFY editingChanged)
    // The file of a block's view (CSceneContentKinds::contentSource), "" for none.
    Q_PROPERTY(QString contentFile READ contentFile NOTIFY contentFileChanged)
    // The block's view loads off the first frame (web, 3D, charts, PDF).
    Q_PROPERTY(bool heavy READ heavy NOTIFY widgetKindChanged)
    // The gate of the view that shows the item (PageView.frameGate): the item takes its ticket
    // as it is given, and `afterFirstFrame` holds once the frame that first shows the item is on
    // the screen. Given null, the item waits for no frame; before any is given it waits.
    Q_PROPERTY(QObject* frameGate READ frameGate WRITE setFrameGate NOTIFY afterFirstFrameChanged)
    Q_PROPERTY(bool afterFirstFrame READ afterFirstFrame NOTIFY afterFirstFrameChanged)

public:
    explicit CSceneItemInfo(QObject* parent = nullptr);

    QObject* target() const;
    void setTarget(QObject* target);

    int objectType() const;
    bool isGroup() const;
    bool isBlock() const;
    int widgetKind() const;
    QString kindName() const;
    QObject* style() const;
    QObject* bodyFont() const;
    QObject* content() const;
    QObject* mapModel() const;
    QObject* chartModel() const;
    QObject* sqlModel() const;
    QStringList files() const;
    // How many files there are, counted without making their list.
    int fileCount() const;
    QStringList labels() const;
    QVariantList items() const;
    bool selected() const;
    int highlightState() const;
    bool snapshot() const;
    CSceneItemLook* look() const { return m_look; }
    bool dark() const;
    void setDark(bool dark);
    bool editing() const { return m_editing; }
    void setEditing(bool editing);
    QString contentFile() const { return m_contentFile; }
    bool heavy() const;
    QObject* frameGate() const;
    void setFrameGate(QObject* gate);
    bool afterFirstFrame() const;

signals:
    void targetChanged();
    void widgetKindChanged();
    void contentChanged();
    void filesChanged();
    void selectedChanged();
    void highlightStateChanged();
    void snapshotChanged();
    void darkChanged();
    void editingChanged();
    void contentFileChanged();
    void afterFirstFrameChanged();

private slots:
    void updateContentFile();

protected:
    void connectNotify(const QMetaMethod& signal) override;

private:
    void attach();
    void detach();
    void targetDestroyed();
    void updateFiles();
    // Reads the points' files again: true when they changed.
    bool readFiles();
    void followFiles(bool announce) const;
    void emitAll();
    // Follows the content's values that decide whether the block has something to show.
    void followSubjects();
    // The scene helper of the QML context the info was made in; null outside a scene.
    CSceneHelper* sceneHelper() const;

    QPointer<CBase> m_target;
    QPointer<CBlockProcessor> m_processor;
    QPointer<CGenericMapModel> m_mapModel;
    // Made for the first chart block the info shows.
    mutable CChartSeriesModel* m_chartSeries = nullptr;
    // The points' signals are connected and the lists below kept.
    mutable bool m_filesFollowed = false;
    QStringList m_files;
    QStringList m_labels;
    QVariantList m_items;
    QPointer<CRuntimeList> m_runtimeList;
    // The content's values that decide the view's file, followed for the block's kind.
    QList<QMetaObject::Connection> m_subjectConnections;
    bool m_editing = false;
    QString m_contentFile;
    QPointer<CSceneFrameGate> m_gate;
    QMetaObject::Connection m_gateConnection;
    bool m_gateGiven = false;
    int m_ticket = 0;
    CSceneItemLook* m_look;
};
