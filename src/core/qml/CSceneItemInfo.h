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
    // How many files there are: read without making a list for the scripts.
    Q_PROPERTY(int fileCount READ fileCount NOTIFY filesChanged)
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
    int fileCount() const;
    QStringList labels() const;
    QVariantList items() const;
    bool selected() const;
    int highlightState() const;
    bool snapshot() const;
    CSceneItemLook* look() const { return m_look; }
    bool dark() const;
    void setDark(bool dark);

signals:
    void targetChanged();
    void widgetKindChanged();
    void contentChanged();
    void filesChanged();
    void selectedChanged();
    void highlightStateChanged();
    void snapshotChanged();
    void darkChanged();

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
    CSceneItemLook* m_look;
};
