#pragma once

#include "CEnums.h"
#include "CIntrospectionProperty.h"
#include "CScriptMethod.h"
#include "CScriptObjectSpec.h"

#include <QFlags>
#include <QList>
#include <QObject>
#include <QPixmap>
#include <QSize>
#include <QStringList>
#include <QVariant>
#include <QVector>

class CBase;

// The script catalogue: for every kind of document object the properties, events and actions
// that scripts can use, with translated titles, types, ranges, help texts, menu groups and
// icons; and the names, specs and tree icons of document objects, the value lists and the
// property codes that the scripting editors share. Every text is translated under the
// context "CIntrospection"; event and action tooltips stay in English.
//
// The tables are built once, on first use, and answered from memory; they are translated
// again after a language change. All functions are static and meant for the GUI thread.
class CIntrospection : public QObject
{
    Q_OBJECT

public:
    enum BaseNameFormat { TitleWithKind = 0, InSentence = 1, TitleOnly = 2 };

    // Marks of an object's tree icon. UserQml has both bits of Script and Database.
    enum class ExtraBaseIcon { None = 0, Script = 1, Database = 2, UserQml = 3 };
    Q_ENUM(ExtraBaseIcon)
    using ExtraBaseIcons = QFlags<ExtraBaseIcon>;

    explicit CIntrospection(QObject* parent);

    // Registers CIntrospectionProperty as a metatype with its equality (equal action texts).
    static void registerMetaTypes();

    // Catalogue tables: the rows of every section compatible with the queried object spec, in catalogue order.
    static QVector<CIntrospectionProperty> getPropertiesInfo(const CScriptObjectSpec& spec);
    static QVector<CScriptMethod> getEventsInfo(const CScriptObjectSpec& spec);
    static QVector<CScriptMethod> getActionsInfo(const CScriptObjectSpec& spec);
    // The actions of the any-object query (object type 5, sub-object 0).
    static QVector<CScriptMethod> getActionDescriptors();

    // Lookups by name: the first row in catalogue order, else the default (empty) row.
    static CIntrospectionProperty getPropertyInfo(const CScriptObjectSpec& spec, const QString& name);
    static CScriptMethod getEventInfo(const CScriptObjectSpec& spec, const QString& name);
    static CScriptMethod getActionInfo(const CScriptObjectSpec& spec, const QString& name);
    // The property of one part of an object (1 the object, 2 style, 3 body font, 4 delegate,
    // 5 project style, 6 Parse settings): looked up under the object's spec with that
    // sub-object, so that a shared name gets the part's own row. The default row when the
    // object has no such part.
    static CIntrospectionProperty getPropertyInfoForPart(const CBase* owner, CEnums::SubObject part,
                                                         const QString& name);

    // Objects: spec, names, icons and property rows.
    static CScriptObjectSpec getSpecForBase(const CBase* base);
    static QString baseToText(const CBase* base, BaseNameFormat format);
    static QString urlForBaseIcon(const CBase* base);
    static ExtraBaseIcons getBaseIconExtraFlags(const CBase* base);
    // The object's icon with its marks, drawn once per path, flags, size and margin.
    static QPixmap getIconForBase(const CBase* base, const QSize& size, int margin);
    // An image of (w + 2m) x (h + 2m): the object icon (h x h) at its right, the marks in the
    // room of w - h at its left. Nothing is drawn outside the image.
    static QPixmap buildIconForBase(const QString& url, const QSize& size, int margin, ExtraBaseIcons flags);
    static QPixmap getIconForBaseScripts(const CBase* base);
    static QVector<CIntrospectionProperty> getBasePropertiesInfo(const CBase* base);

    // Values and codes.
    static QString formatPropertyValue(const QString& value);
    static QString getSetPropertyAsActionPrefix();
    static QString encodeSetPropertyAsAction(CEnums::SubObject subObject);
    static QString getPropertyScriptPath(const CIntrospectionProperty& property);
    static QStringList scriptArgumentTypeTextList();
    static QStringList getEnumValueTextList(const QString& valueType);
    static QList<QVariant> getEnumValueDataList(const QString& valueType);
    static QStringList alignmentTextList();
    static QList<QVariant> alignmentDataList();
    static QStringList easingTypeTextList();
    static QList<QVariant> easingTypeDataList();
};

Q_DECLARE_OPERATORS_FOR_FLAGS(CIntrospection::ExtraBaseIcons)
