#pragma once

#include "CEditor.h"

#include <QMap>
#include <QVector>

class CStyle;

// The editor's copy buffer: private copies of the copied objects and, apart from them, one
// copied style. It never reaches the system clipboard; every paste makes fresh copies.
class CEditor::CopyState
{
public:
    CopyState();
    ~CopyState();
    CopyState(const CopyState&) = delete;
    CopyState& operator=(const CopyState&) = delete;

    // Replaces the object half of the buffer with copies of `bases`.
    void copyItems(const QVector<const CBase*>& bases);
    // Fresh copies (new ids, scripts between them re-pointed to the copies), owned by the
    // caller. `idMap`, when given, receives every old id with its copy's id.
    QVector<CBase*> makeCopy(const QVector<const CBase*>& bases, QMap<unsigned, unsigned>* idMap = nullptr) const;
    QVector<CBase*> getCopy() const;
    void copyStyle(const CBase* base);
    // Empties the object half; the style stays.
    void clear();
    bool hasStyle() const;
    CEnums::ObjectType styleObjectType() const;

    bool hasPageItems = false;
    bool hasPages = false;
    QVector<const CBase*> items;
    CStyle* style = nullptr;
    bool styled = false;

    // A combined paste or a duplicate is running.
    bool pasting = false;
    // The last copy took objects of the document; a duplicate forgets it, clear() does not.
    bool originalsTaken = false;
    // A combined paste of copied objects: a copied page's table group references follow the
    // copies made with it.
    bool repointsTables() const { return pasting && originalsTaken; }
};
