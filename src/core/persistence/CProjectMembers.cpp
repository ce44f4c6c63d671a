#include "CProjectMembers.h"

#include "CModelXmlDevice.h"
#include "CModelXmlText.h"
#include "CVariables.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace {

// A content name stands alone: a longer run of hex digits is some other value.
const QString kContent = QStringLiteral(
    "[0-9a-fA-F]{32}|[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{12}");

const QRegularExpression& inText()
{
    static const QRegularExpression pattern(
        QStringLiteral("(?<![0-9a-fA-F-])(?:%1)(?![0-9a-fA-F])").arg(kContent));
    return pattern;
}

const QRegularExpression& atStart()
{
    static const QRegularExpression pattern(QStringLiteral("^(?:%1)(?=[./]|$)").arg(kContent));
    return pattern;
}

// The runtime registers every font file at the top of the folder, whatever the model says.
bool isMemberByPlace(const QString& name)
{
    if (name.contains(QLatin1Char('/')))
        return false;
    const QString suffix = QFileInfo(name).suffix().toLower();
    return suffix == QLatin1String("ttf") || suffix == QLatin1String("otf") || suffix == QLatin1String("ttc");
}

// Every text of the model: attribute values and element text, the base64 form decoded.
bool collectModel(QIODevice* file, const CPackageArchive::Control& control, QSet<QString>* names,
                  QString* error)
{
    CModelXmlDevice input(file, [&control] { return control.aborted(); });
    if (!input.start()) {
        *error = input.problem();
        return false;
    }
    QXmlStreamReader xml(&input);
    QString text;
    bool encoded = false;
    const auto flush = [&] {
        if (!text.isEmpty())
            CProjectMembers::collect(encoded ? CModelXmlText::decode(text) : text, names);
        text.clear();
    };
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::Characters) {
            text += xml.text();
            continue;
        }
        flush();
        if (token != QXmlStreamReader::StartElement)
            continue;
        encoded = false;
        for (const QXmlStreamAttribute& attribute : xml.attributes()) {
            const QStringView name = attribute.name();
            if (name == QLatin1String("enc")) {
                encoded = attribute.value() == QLatin1String("b64");
                continue;
            }
            CProjectMembers::collect(name.endsWith(QLatin1String(".b64"))
                                         ? CModelXmlText::decode(attribute.value().toString())
                                         : attribute.value().toString(),
                                     names);
        }
    }
    if (input.failed() || xml.hasError()) {
        *error = input.failed() ? input.problem() : xml.errorString();
        return false;
    }
    return true;
}

} // namespace

void CProjectMembers::collect(QStringView text, QSet<QString>* names)
{
    if (text.size() < 32)
        return;
    QRegularExpressionMatchIterator it = inText().globalMatch(text.toString());
    while (it.hasNext())
        names->insert(it.next().captured().toLower());
}

bool CProjectMembers::namedContent(const QString& cacheFolder, const CPackageArchive::Control& control,
                                   QSet<QString>* names, QString* error)
{
    const QDir folder(cacheFolder);
    QFile model(folder.filePath(CVariables::magazineFilename()));
    if (!model.open(QIODevice::ReadOnly)) {
        *error = model.errorString();
        return false;
    }
    // The model alone: the import record is not packed, so a file only it named would be packed
    // by this save and dropped by the first save after the project is opened again; and it still
    // names an import that was undone.
    return collectModel(&model, control, names, error);
}

QString CProjectMembers::contentName(const QString& memberName)
{
    const QRegularExpressionMatch match = atStart().match(memberName);
    return match.hasMatch() ? match.captured().toLower() : QString();
}

QList<CPackageArchive::Member> CProjectMembers::select(const QList<CPackageArchive::Member>& members,
                                                       const QSet<QString>& named)
{
    QList<CPackageArchive::Member> kept;
    kept.reserve(members.size());
    for (const CPackageArchive::Member& member : members) {
        const QString content = contentName(member.name);
        if (content.isEmpty() || named.contains(content) || isMemberByPlace(member.name))
            kept.append(member);
    }
    return kept;
}
