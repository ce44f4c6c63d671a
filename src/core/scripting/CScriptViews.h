#pragma once

#include <QVariantList>

class CBase;
class CBlock;
class CPageItem;
class QQuickItem;

// How actions reach what the live view draws: the view of a page item in the scene, and the
// functions that a block content's views offer (the function named after the action).
class CScriptViews
{
public:
    // The item's view in the live view's scene; null when its page is not shown.
    static QQuickItem* itemView(const CPageItem* item);
    // Calls `function` with `arguments` on every view of the block's content that has it; the
    // number of views called.
    static int callContent(const CBlock* block, const char* function, const QVariantList& arguments = {});
    // Calls `function` on every content view of the blocks under `root` (root included) that
    // has it; the number of views called.
    static int callContentUnder(CBase* root, const char* function);
};
