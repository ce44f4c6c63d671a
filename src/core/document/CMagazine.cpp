#include "CMagazine.h"

#include "CDatabasesModel.h"
#include "CParseQueriesModel.h"
#include "CParseSettings.h"
#include "CProject.h"
#include "CStyleMagazine.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>

namespace {

constexpr int kPasswordIndex = CMagazineProperties::ApplicationPasswordHashRow;
constexpr int kWidthIndex = CMagazineProperties::WidthRow;
constexpr int kHeightIndex = CMagazineProperties::HeightRow;
constexpr int kAllowOrientationIndex = CMagazineProperties::AllowOrientationRow;
constexpr int kPasswordIterations = 100000;
constexpr int kSaltBytes = 16;
constexpr int kHashBytes = 32;
const QLatin1String kHashScheme("pbkdf2-sha256");

QByteArray derive(const QString& password, const QByteArray& salt, int iterations)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt, iterations,
                                              kHashBytes);
}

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
    m_widthMirror = width();
    m_heightMirror = height();
}

bool CMagazine::acceptsChild(const CBase* child) const { return child->objectType() == CEnums::ObjectTypePage; }

void CMagazine::attachedToProject(CProject* project) { project->registerSubtree(this); }

void CMagazine::setAllowOrientation(CMagazine::ProjectOrientation orientation)
{
    if (m_allowOrientation == orientation)
        return;
    m_allowOrientation = orientation;
    emit allowOrientationChanged(orientation);
    propertyChanged(kAllowOrientationIndex);
}

bool CMagazine::isPasswordHash(const QString& value)
{
    const QStringList parts = value.split(QLatin1Char('$'));
    if (parts.size() != 4 || parts.at(0) != kHashScheme)
        return false;
    bool ok = false;
    const int iterations = parts.at(1).toInt(&ok);
    return ok && iterations > 0 && !QByteArray::fromBase64(parts.at(2).toLatin1()).isEmpty()
           && QByteArray::fromBase64(parts.at(3).toLatin1()).size() == kHashBytes;
}

QString CMagazine::hashPassword(const QString& password)
{
    QByteArray salt(kSaltBytes, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()), kSaltBytes / 4);
    return QStringLiteral("%1$%2$%3$%4")
        .arg(kHashScheme)
        .arg(kPasswordIterations)
        .arg(QString::fromLatin1(salt.toBase64()), QString::fromLatin1(derive(password, salt, kPasswordIterations).toBase64()));
}

bool CMagazine::checkPassword(const QString& password, const QString& storedHash)
{
    if (!isPasswordHash(storedHash))
        return false;
    const QStringList parts = storedHash.split(QLatin1Char('$'));
    const QByteArray salt = QByteArray::fromBase64(parts.at(2).toLatin1());
    const QByteArray expected = QByteArray::fromBase64(parts.at(3).toLatin1());
    const QByteArray actual = derive(password, salt, parts.at(1).toInt());
    // Compare without an early exit.
    unsigned char difference = 0;
    for (int i = 0; i < expected.size(); ++i)
        difference |= static_cast<unsigned char>(expected.at(i) ^ actual.at(i));
    return difference == 0 && actual.size() == expected.size();
}

void CMagazine::setApplicationPasswordHash(const QString& value)
{
    const QString stored = value.isEmpty() || isPasswordHash(value) ? value : hashPassword(value);
    if (m_applicationPasswordHash == stored)
        return;
    m_applicationPasswordHash = stored;
    emit applicationPasswordHashChanged(stored);
    propertyChanged(kPasswordIndex);
}

void CMagazine::emitPropertyChanged(int index)
{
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
    result.append(m_styleMagazine);
    return result;
}

void CMagazine::setMagazineLoaded(bool loaded)
{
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
