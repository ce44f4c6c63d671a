#pragma once

#include "CScriptObjectSpec.h"
#include "CoreExport.h"

#include <QJsonObject>
#include <QList>
#include <QMetaType>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

// One event or action of the script catalogue, also kept as a copy inside script entries.
// Argument ranges are (minimum, maximum) pairs from the first argument on; the list may be
// shorter than the arguments, and an invalid QVariant is an open bound.
class QUILLORA_CORE_EXPORT CScriptMethod
{
public:
    using Range = QPair<QVariant, QVariant>;

    CScriptMethod() = default;
    // A copy of *other; a null pointer gives the empty method.
    explicit CScriptMethod(const CScriptMethod* other);

    const CScriptObjectSpec& spec() const { return m_spec; }
    CScriptObjectSpec& mutableSpec() { return m_spec; }
    void setSpec(const CScriptObjectSpec& spec) { m_spec = spec; }

    QString name() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    QString title() const { return m_title; }
    void setTitle(const QString& title) { m_title = title; }
    QString tooltip() const { return m_tooltip; }
    void setTooltip(const QString& tooltip) { m_tooltip = tooltip; }

    QStringList argumentTypes() const { return m_argumentTypes; }
    void setArgumentTypes(const QStringList& types) { m_argumentTypes = types; }
    QStringList argumentTitles() const { return m_argumentTitles; }
    void setArgumentTitles(const QStringList& titles) { m_argumentTitles = titles; }
    QList<Range> argumentRanges() const { return m_argumentRanges; }
    void setArgumentRanges(const QList<Range>& ranges) { m_argumentRanges = ranges; }

    // Name and argument types, for example "actionSetOpacity(double,QString,QString,QString)".
    QString signature() const;

    // Compact JSON with sorted keys; keeps every field.
    QString toString() const;
    QJsonObject toJson() const;
    // Malformed text gives the empty method and *ok false.
    static CScriptMethod fromString(const QString& text, bool* ok = nullptr);
    static CScriptMethod fromJson(const QJsonObject& json, bool* ok = nullptr);

    bool operator==(const CScriptMethod& other) const { return toString() == other.toString(); }
    bool operator!=(const CScriptMethod& other) const { return !(*this == other); }

private:
    CScriptObjectSpec m_spec;

public:
    // The action can run with an animation.
    bool withAnimation = false;
    // The arguments are edited as multi-line text.
    bool textArea = false;

private:
    QString m_name;
    QString m_title;
    QString m_tooltip;
    QStringList m_argumentTypes;
    QStringList m_argumentTitles;
    QList<Range> m_argumentRanges;
};

Q_DECLARE_METATYPE(CScriptMethod)
