#pragma once

class CMagazine;

// The two marks every page item carries into the saved model: whether a script entry reaches it
// as its target, and whether its style sets a value of its own that differs from the project's.
class CPageItemFlags
{
public:
    // Sets both marks on every page item of `magazine`.
    static void update(CMagazine* magazine);
};
