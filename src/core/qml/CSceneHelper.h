#pragma once

#include "CoreExport.h"

#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QSizeF>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

class CBase;
class CContentController;
class QQuickItem;
class CMagazine;
class CPage;
class CProject;

// The scenes' window onto the open project, set as the context property "scene" on the
// controller's engine. It hands out the objects that are no Qt properties of the document
// objects (style, body font, content, map points), turns media names into file URLs inside
// the project's media folder, resolves the project's system colour names, and follows the
// displayed page and the master page. Also registers the module "Quillora.Scene 1.0".
class QUILLORA_CORE_EXPORT CSceneHelper : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* magazine READ magazine CONSTANT)
    // The project style (drag area, page turning and page changes), one for the whole run; or null.
    Q_PROPERTY(QObject* magazineStyle READ magazineStyle CONSTANT)
    // The page the controller displays; null when none.
    Q_PROPERTY(QObject* currentPage READ currentPage NOTIFY currentPageChanged)
    // The master page (the magazine's first page), whose items show on every page; or null.
    Q_PROPERTY(QObject* masterPage READ masterPage NOTIFY masterPageChanged)
    // The magazine's dark mode is active.
    Q_PROPERTY(bool darkMode READ darkMode NOTIFY darkModeChanged)
    // The one web profile of every web view of the scenes: off the record, with the project's
    // media under "qlmedia:".
    Q_PROPERTY(QObject* webProfile READ webProfile CONSTANT)
    // The locale of the machine the project plays on. Calendars follow its rules (the first day
    // of the week, the names of days) in the editor's preview and in the player alike; the
    // editor's own language choice stays with its menus.
    Q_PROPERTY(QString readerLocale READ readerLocale CONSTANT)
    // Where the tile maps keep the tiles they downloaded (a cache of the program's own).
    Q_PROPERTY(QString mapTilesPath READ mapTilesPath CONSTANT)

public:
    explicit CSceneHelper(CContentController* controller, QObject* parent = nullptr);

    // Registers PageItemsModel and ItemInfo (done when the application starts).
    static void registerTypes();

    QObject* magazine() const;
    QObject* magazineStyle() const;
    QObject* currentPage() const;
    QObject* masterPage() const;
    bool darkMode() const;
    static QString readerLocale();
    static QString mapTilesPath();

    Q_INVOKABLE QObject* style(QObject* object) const;
    Q_INVOKABLE QObject* bodyFont(QObject* object) const;
    // A block's widget content (its delegate); null for anything else.
    Q_INVOKABLE QObject* content(QObject* object) const;
    // The script adaptor of a document object, whose event signals the views raise.
    Q_INVOKABLE QObject* scriptAdaptor(QObject* object) const;
    // A block's map points model; null for anything else.
    Q_INVOKABLE QObject* mapModel(QObject* object) const;
    // Where a group's layout puts its items: item id (as text) to the item's offset in
    // fractions of the group, before scrolling; empty for the absolute layout and non-groups.
    Q_INVOKABLE QVariantMap groupLayout(QObject* group) const;
    // How far a laid-out group's content reaches (fractions of the group), the size its items
    // take with fitContainer (-1: their own), and the item nearest a scroll position
    // ({index, x, y}; index -1 when none).
    Q_INVOKABLE QSizeF groupContentSize(QObject* group) const;
    Q_INVOKABLE QSizeF groupFit(QObject* group) const;
    Q_INVOKABLE QVariantMap groupNearestItem(QObject* group, double x, double y) const;
    // Behind a maximised item the rest of the page blurs: an item blurs when neither it, nor what
    // holds it, nor anything it holds is maximised, and the group holding it (if any) holds the
    // maximised item (otherwise that group blurs as a whole). A page's own items always qualify.
    Q_INVOKABLE bool blursBehindExpanded(QObject* item) const;
    Q_INVOKABLE QString kindName(QObject* object) const;
    // Puts an item just under a sibling in drawing order (an item a scene had moved elsewhere
    // and gives back).
    Q_INVOKABLE void stackBefore(QQuickItem* item, QQuickItem* sibling) const;
    Q_INVOKABLE bool snapshotMode(QObject* object) const;
    // Where a maximised page item stood before it was maximised (fractions of its parent);
    // an empty rectangle when it is not maximised.
    Q_INVOKABLE QRectF expandedFrom(QObject* object) const;
    // The path of a document object at the time of the call; empty for anything else.
    Q_INVOKABLE QString pathOf(QObject* object) const;
    Q_INVOKABLE QObject* objectById(quint32 id) const;

    // A file URL for a media name of the open project, inside its media folder; an http(s)
    // address stays as it is. Empty when the name is empty or is refused (absolute, "..",
    // another scheme, leaving the folder).
    Q_INVOKABLE QUrl mediaUrl(const QString& name) const;
    // The address an Image reads the media picture `name` at, decoded at no more than `size`
    // (decodeSize's; invalid: whole), through the picture provider (CPictureProvider): with
    // `keep` (the project's image cache on) kept decoded past the views that show it. An http(s)
    // address stays mediaUrl's, read whole.
    Q_INVOKABLE QUrl pictureUrl(const QString& name, bool keep, const QSize& size) const;
    // The size to decode the media image `name` at when it shows in `width` x `height` of a page
    // drawn at `viewScale` with the Image's `fillMode` (Stretch, PreserveAspectFit or
    // PreserveAspectCrop); invalid (the file's own size) when that would not make it smaller, or
    // for another fill mode. For an Image that turns by the file's orientation (autoTransform),
    // as every scene's does.
    Q_INVOKABLE QSize decodeSize(const QString& name, qreal width, qreal height, qreal viewScale, int fillMode) const;
    // The still the import took of a video media file (its name followed by ".jpeg", the
    // name's suffix in any case); empty when there is none or the name is refused.
    Q_INVOKABLE QUrl videoPoster(const QString& name) const;
    // A "qlmedia:" URL for a media name, for web content; empty when the name is refused.
    Q_INVOKABLE QUrl webMediaUrl(const QString& name) const;
    // A web block's address as the author typed it, read as a browser reads it (CWebAddress):
    // {"url": the address to open, empty when refused; "refusal": why, empty when it opens}.
    Q_INVOKABLE QVariantMap webAddress(const QString& typed) const;
    // The address of an online service the views use ("maptiles", "geocoding", "videoembed");
    // empty when none is configured, and then the view asks no host at all.
    Q_INVOKABLE QString serviceAddress(const QString& key) const;
    // The files of a media folder matching `patterns`, by name; empty when the folder is refused.
    Q_INVOKABLE QStringList mediaFiles(const QString& folder, const QStringList& patterns) const;
    // A media file exists and holds at most `maximum` bytes (untrusted files the views parse).
    Q_INVOKABLE bool mediaFileFits(const QString& name, qint64 maximum) const;
    // The text of a media file of at most `maximum` bytes; empty when refused, missing or larger.
    Q_INVOKABLE QString mediaText(const QString& name, qint64 maximum) const;
    // The page count of a project PDF file; -1 when it is refused or cannot be read.
    Q_INVOKABLE int pdfPageCount(const QString& name) const;
    QObject* webProfile();

    // A colour value as the scenes draw it: a system colour name of the project becomes its
    // light or dark colour, a colour stays as it is, anything else is "transparent".
    Q_INVOKABLE QString color(const QString& value, bool dark) const;

signals:
    void currentPageChanged();
    void masterPageChanged();
    void darkModeChanged();

private:
    void updateCurrentPage();
    void updateMasterPage();

    CContentController* m_controller = nullptr;
    QPointer<CProject> m_project;
    QPointer<CMagazine> m_magazine;
    QPointer<CBase> m_currentPage;
    QPointer<CPage> m_masterPage;
    QObject* m_webProfile = nullptr;
};
