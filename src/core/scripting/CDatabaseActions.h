#pragma once

// The database actions every block offers: rows of the block's database written field by
// field (a query in three steps, one field, a JSON object, raw text), rows removed, the
// database chosen, and the database read again from its source. Field names are checked
// against the table and values bound (CDatabaseRows); a write raises the block's database
// events, a refused one eventDatabaseQueryError with a reason.
class CDatabaseActions
{
public:
    static void registerHandlers();
};
