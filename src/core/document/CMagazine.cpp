/*
 * Builds the root of a document and handles the settings kept in its own fields, the allowed
 * orientation and the password hash. Their setters share one path: compare, aboutToChange(),
 * store, signal, propertyChanged(). The last of these also copies the page size into atomics, so
 * that other threads need not read the properties.
 */
#include "CMagazine.h"

#include "CDatabasesModel.h"
#include "CParseQueriesModel.h"
#include "CParseSettings.h"
#include "CPasswordHash.h"
#include "CProject.h"
#include "CStyleMagazine.h"

namespace {

constexpr int kPasswordIndex = CMagazineProperties::ApplicationPasswordHashRow;
constexpr int kWidthIndex = CMagazineProperties::WidthRow;
constexpr int kHeightIndex = CMagazineProperties::HeightRow;
constexpr int kAllowOrientationIndex = CMagazineProperties::AllowOrientationRow;

} // namespace

CMagazine::CMagazine(CProject* project) : CMagazineProperties(CEnums::ObjectTypeProject), m_project(project)
{
    m_styleMagazine = new CStyleMagazine(this);
    m_parseSettings = new CParseSettings(this);
    plugObject(m_parseSettings, QStringLiteral("parseSettings"));
    m_databasesModel = new CDatabasesModel(this);
    plugObject(m_databasesModel, QStringLiteral("databasesModel"));
    m_parseQueriesModel = new CParseQueriesModel(this);
    plugObject(m_parseQueriesModel, QStringLiteral("parseQueriesModel"));
    // propertyChanged() refreshes the mirrors only when a size row changes, so the starting size
    // is copied here.
    m_widthMirror = width();
    m_heightMirror = height();
}

// CPage::indexAbs() casts the children of the root to CPage without a check, so nothing but pages
// may be let in.
bool CMagazine::acceptsChild(const CBase* child) const { return child->objectType() == CEnums::ObjectTypePage; }

void CMagazine::attachedToProject(CProject* project) { project->registerSubtree(this); }

void CMagazine::setAllowOrientation(CMagazine::ProjectOrientation orientation)
{
    if (m_allowOrientation == orientation)
        return;
    // Must run while the field still holds the old value.
    aboutToChange(kAllowOrientationIndex);
    m_allowOrientation = orientation;
    emit allowOrientationChanged(orientation);
    propertyChanged(kAllowOrientationIndex);
}

void CMagazine::setApplicationPasswordHash(const QString& value)
{
    // Converting first means that stored forms are compared below. A value that is already a hash
    // passes through, so setting a saved one again does not hash it twice.
    const QString stored = value.isEmpty() || CPasswordHash::isHash(value) ? value : CPasswordHash::hash(value);
    if (m_applicationPasswordHash == stored)
        return;
    aboutToChange(kPasswordIndex);
    m_applicationPasswordHash = stored;
    emit applicationPasswordHashChanged(stored);
    propertyChanged(kPasswordIndex);
}

void CMagazine::emitPropertyChanged(int index)
{
    // These two rows have their fields in this class, so their signals are sent from here with the
    // current values; other rows go to the base class.
    if (index == kAllowOrientationIndex)
        emit allowOrientationChanged(m_allowOrientation);
    else if (index == kPasswordIndex)
        emit applicationPasswordHashChanged(m_applicationPasswordHash);
    else
        CMagazineProperties::emitPropertyChanged(index);
}

void CMagazine::propertyChanged(int index)
{
    CMagazineProperties::propertyChanged(index);
    if (index == kWidthIndex)
        m_widthMirror = width();
    else if (index == kHeightIndex)
        m_heightMirror = height();
}

QList<const CAbstractGeneratedClass*> CMagazine::fileChildren() const
{
    QList<const CAbstractGeneratedClass*> result = CMagazineProperties::fileChildren();
    // The style is not passed to plugObject() in the constructor; it joins the file's children
    // here, after those of the base class.
    result.append(m_styleMagazine);
    return result;
}

void CMagazine::setMagazineLoaded(bool loaded)
{
    // CProject::clearModel() sets this to false on each clear; without the check, clearing a
    // project that is not loaded would still send the signal.
    if (m_loaded == loaded)
        return;
    m_loaded = loaded;
    emit magazineLoadedChanged(loaded);
}

void CMagazine::systemDarkMode(bool dark) { setIsDarkMode(dark); }

void CMagazine::darkModeActive(bool dark, bool apply)
{
    if (apply)
        setIsDarkModeProject(dark);
}

void CMagazine::updateFontSettings()
{
    // Font roles follow the operating system set with setOs(); styles re-read them.
    m_styleMagazine->emitFontSettingsChanged();
}
