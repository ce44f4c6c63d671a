#pragma once

// Actions of the project and of pages: going to pages (by number, name or id, turning, the
// page history), showing and hiding a page's items by name, and the page events fired by hand.
class CNavigationActions
{
public:
    static void registerHandlers();
};
