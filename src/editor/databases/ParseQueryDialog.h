#pragma once

#include "CParseQuery.h"

#include <QDialog>
#include <QJsonObject>
#include <QVariant>

class CParse;
class PendingOperation;
struct QJsonParseError;

namespace Ui {
class ParseQueryDialog;
}

// Edits one saved Parse query: its name, class, the options "order", "limit", "skip", "keys",
// "include" and "where", and the use-cache flag. The class is typed until the server's schema
// arrives with classes to choose from. The caller reads the edited record with query().
class ParseQueryDialog : public QDialog
{
    Q_OBJECT

public:
    ParseQueryDialog(CParse* parse, QWidget* parent = nullptr);
    ~ParseQueryDialog() override;

    // A record without a class name is not loaded.
    void setQuery(const CParseQuery& query);
    CParseQuery query() const { return m_query; }

    // Stores the key, or removes it for 0, an empty text or an empty map; null values change
    // nothing. An empty JSON object is stored.
    void setQueryVal(const QString& key, const QVariant& value);
    // The where text as an object; an empty object for anything else.
    QJsonObject parseWhereField(QJsonParseError* error = nullptr) const;

public slots:
    void accept() override;
    void checkWhereField();
    void onSchemaLoaded(PendingOperation* operation);

private:
    // The value of a query key; a missing key is added to the copy as null, and accept sets or
    // removes it again.
    QJsonValue queryValue(const QString& key);

    Ui::ParseQueryDialog* ui = nullptr;
    CParseQuery m_query;
};
