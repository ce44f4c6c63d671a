#pragma once

#include "CoreExport.h"

#include <QHash>
#include <QSet>
#include <QObject>
#include <QPointer>

class CBase;
class CBlock;
class CMagazine;
class CPage;
class QIODevice;
class CPagesContainer;
class CScriptAdaptor;
class CScriptEngine;
class CParseQueriesModel;

// A project: its magazine and everything in it, with lookups by path and by id. The
// controller owns the open project (instance()); further private projects serve imports.
class QUILLORA_CORE_EXPORT CProject : public QObject
{
    Q_OBJECT

public:
    // `shared`: becomes the process-wide instance (the open project).
    CProject(QObject* parent, bool shared);
    ~CProject() override;

    static CProject* instance();

    CMagazine* magazine() const { return m_magazine; }
    CBase* magazineBase() const;

    // "" and "-1" name the magazine; spaces around and between rows do not matter.
    CBase* baseByPath(const QString& path) const;
    CBlock* blockByPath(const QString& path) const;
    CPage* pageByPath(const QString& path) const;
    CPagesContainer* containerByPath(const QString& path) const;
    // Any object of this project's tree, magazine included; the context is not used.
    CBase* baseById(quint32 id, CBase* context = nullptr) const;

    // Empties the model: a magazine with no pages and default values.
    void reset();
    bool isResetInProgress() const { return m_resetInProgress; }
    // The same without the reset announcement (used inside loads).
    void clearModel();

    // Replaces the model by the one in a model file (file form or plain XML); media names are
    // then relative to the file's folder. On failure the project is left empty.
    bool loadFromFile(const QString& path);
    // The same from bytes, with media in the cache folder. `activate`: the open project's
    // scripts, fonts and databases come alive.
    bool loadFromData(const QByteArray& data, bool activate);
    // True when the file holds a model loadFromFile would accept; changes nothing.
    static bool testModelFile(const QString& path);
    // Writes the model file atomically; `exportFlag` leaves editor-only values out.
    bool saveToFile(const QString& path, bool exportFlag);
    QByteArray generateXmlContent() const;
    // The format number of the last loaded model.
    quint32 formatNumber() const { return m_formatNumber; }
    void setFormatNumber(quint32 format) { m_formatNumber = format; }
    QString lastError() const { return m_lastError; }

    // The project's Parse queries (the magazine's model).
    CParseQueriesModel* parseQueriesModel() const;
    // Downloads the source URL (http(s) or a file URL) of the database `fileName` again and
    // rebuilds its table "data" from it, synchronously. False, with a warning, when the
    // database has no source or anything fails; the table is then unchanged.
    bool updateDatabase(const QString& fileName);

    // The folder media names of this project are relative to.
    QString mediaPath() const;

    // Raises the id counter above every id of this project.
    void updateLastUniqueId();
    // Recounts the pages and announces the count on the magazine.
    void updatePagesCount();
    // Sets the runtime-only values of the magazine back.
    void initSystemProperties();
    // The widget kinds the project uses, as a comma-separated list of names.
    QString getDependencyInfo() const;

    void reloadScripts();
    void setScriptingEnabled(bool enabled);
    bool isScriptingEnabled() const { return m_scriptingEnabled; }
    // Runs the project's script entries.
    CScriptEngine* scriptEngine() const { return m_scriptEngine; }
    // The objects of the tree whose script adaptor holds entries, in no particular order: who
    // asks about scripts reads these instead of every object of a large project.
    const QSet<CBase*>& scriptOwners() const { return m_scriptOwners; }
    // An object's adaptor gained or lost entries.
    void scriptEntriesChanged(CBase* owner);

signals:
    void structureChanged(const QString& path);
    void resetInProgressChanged(bool inProgress);
    void scriptingEnabledChanged(bool enabled);
    // A shared project finished loading a file as the open one (its databases are registered): the
    // runtime loads the fonts the project brought into the cache.
    void activated();
    // Some object's script entries changed (outside a model reset), after the pages that the
    // change touches announced it: who lists entries of several pages listens here.
    void scriptEntriesChanged();
    // An object of the tree changed its title, or a group or block its visibility, outside a
    // model reset: who shows the tree listens here once instead of on every object.
    void titleChanged(CBase* object);
    void itemVisibleChanged(CBase* object);

private:
    friend class CBase;
    friend class CMagazine;
    void registerSubtree(CBase* base);
    void forgetSubtree(CBase* base);
    void reindex(CBase* base);
    // An object of the project made its script adaptor on first use.
    void adaptorMade(CScriptAdaptor* adaptor);
    // An id's slot in the index keeps its holder; further objects carrying the id wait in
    // m_otherHolders and the first of them takes the slot when the holder leaves it.
    void takeIdSlot(CBase* base, quint32 id);
    void leaveIdSlot(CBase* base, quint32 id);

    CMagazine* m_magazine = nullptr;
    // Each indexed object keeps the id it is indexed under (CBase::m_indexedId): a second hash
    // from object to id cost a load one insert and a clear one free per object.
    QHash<quint32, CBase*> m_byId;
    QHash<quint32, QList<CBase*>> m_otherHolders;
    QSet<CBase*> m_scriptOwners;
    // `file`: the model file's bytes, read as they are parsed.
    bool loadModel(QIODevice* file, const QString& mediaPath, bool activate);

    bool m_resetInProgress = false;
    quint32 m_formatNumber = 0;
    QString m_mediaPath;
    QString m_lastError;
    bool m_scriptingEnabled = true;
    CScriptEngine* m_scriptEngine = nullptr;
    bool m_shared = false;
    static QPointer<CProject> s_instance;
};
