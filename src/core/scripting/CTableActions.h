#pragma once

// Actions of the table widget (kind 13) on its block's rows: selection by index or row id,
// filters and sorting (field names checked against the columns and quoted, operators from a
// fixed list, values bound; a where clause of the author's runs under the block query's
// read-only rule), removal of rows, rows and columns as text, and the view's scrolling and
// repainting.
class CTableActions
{
public:
    static void registerHandlers();
};
