#pragma once

#include "CMagazineProperties.h"
#include "CPagesContainer.h"

#include <atomic>

class CDatabasesModel;
class CParseQueriesModel;
class CParseSettings;
class CProject;
class CStyleMagazine;

// The root of a project's document: it holds the pages (the first is the master page), the
// project settings, the project style and the Parse settings.
class QUILLORA_CORE_EXPORT CMagazine : public CMagazineProperties, public CPagesContainer
{
    Q_OBJECT
    Q_INTERFACES(CPagesContainer)
    Q_PROPERTY(int allowOrientation READ allowOrientationValue WRITE setAllowOrientationValue NOTIFY
                   allowOrientationChanged)
    Q_PROPERTY(QString applicationPasswordHash READ applicationPasswordHash WRITE setApplicationPasswordHash NOTIFY
                   applicationPasswordHashChanged)

public:
    enum ProjectOrientation { ProjectOrientationBoth = 0, ProjectOrientationCurrent = 1 };
    Q_ENUM(ProjectOrientation)
    enum ExportRatio { ExportRatioStretch = 0, ExportRatioFit = 1, ExportRatioPad = 2 };
    Q_ENUM(ExportRatio)

    explicit CMagazine(CProject* project = nullptr);

    CEnums::ObjectType objectType() const override { return CEnums::ObjectTypeProject; }
    CBase* base() override { return this; }

    CProject* project() const { return m_project; }
    CStyleMagazine* styleMagazine() const { return m_styleMagazine; }
    CParseSettings* parseSettings() const { return m_parseSettings; }
    // The project's databases and Parse queries, plugged as "databasesModel" and "parseQueriesModel".
    CDatabasesModel* databasesModel() const { return m_databasesModel; }
    CParseQueriesModel* parseQueriesModel() const { return m_parseQueriesModel; }

    CMagazine::ProjectOrientation allowOrientation() const { return m_allowOrientation; }
    void setAllowOrientation(CMagazine::ProjectOrientation orientation);
    int allowOrientationValue() const { return int(m_allowOrientation); }
    void setAllowOrientationValue(int orientation) { setAllowOrientation(ProjectOrientation(orientation)); }

    // The exit password, kept only as "pbkdf2-sha256$<iterations>$<salt>$<hash>". A plain
    // text is hashed on the way in; a stored form or an empty text is kept as it is.
    QString applicationPasswordHash() const { return m_applicationPasswordHash; }
    void setApplicationPasswordHash(const QString& value);

    // Pixel size, safe to read from any thread.
    int widthAtomic() const { return m_widthMirror.load(); }
    int heightAtomic() const { return m_heightMirror.load(); }

    QString editorLanguageCode() const { return m_editorLanguageCode; }
    void setEditorLanguageCode(const QString& code) { m_editorLanguageCode = code; }

    bool isMagazineLoaded() const { return m_loaded; }

public slots:
    void setMagazineLoaded(bool loaded);
    void systemDarkMode(bool dark);
    void darkModeActive(bool dark, bool apply);
    void updateFontSettings();

signals:
    void allowOrientationChanged(CMagazine::ProjectOrientation orientation);
    void applicationPasswordHashChanged(const QString& value);
    void pageCountAbsChanged(int count);
    void magazineLoadedChanged(bool loaded);

protected:
    CBase* createEmpty() const override { return new CMagazine(); }
    bool acceptsChild(const CBase* child) const override;
    void emitPropertyChanged(int index) override;
    void propertyChanged(int index) override;
    QList<const CAbstractGeneratedClass*> fileChildren() const override;
    void attachedToProject(CProject* project) override;

private:
    friend class CProject;
    CProject* m_project = nullptr;
    CStyleMagazine* m_styleMagazine = nullptr;
    CParseSettings* m_parseSettings = nullptr;
    CDatabasesModel* m_databasesModel = nullptr;
    CParseQueriesModel* m_parseQueriesModel = nullptr;
    ProjectOrientation m_allowOrientation = ProjectOrientationBoth;
    QString m_applicationPasswordHash;
    QString m_editorLanguageCode;
    bool m_loaded = false;
    std::atomic<int> m_widthMirror{0};
    std::atomic<int> m_heightMirror{0};
};
