#pragma once

class CBase;

// Counts the script entries that touch an object: entries anywhere in the project whose source
// or target is the object or an object below it (nested pages left out). Entries written the
// same way count once.
class CAffectedScripts
{
public:
    static int count(const CBase* base);
};
