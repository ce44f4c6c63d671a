#pragma once

#include "CScriptActions.h"

#include <QRectF>

class CBase;
class CPageItem;

// The page-item actions beyond visibility and geometry: stacking order, maximising, the item's
// image, scale and rotations, interaction and input, the current item of a container, the
// style's colours, the parallax movement and texture offsets.
class CPageItemActions
{
public:
    static void registerHandlers();

    // Maximises the item over its parent (remembering its geometry) or gives it back.
    static void expand(const CScriptActions::Context& context, CPageItem* item);
    static void shrink(const CScriptActions::Context& context, CPageItem* item);
    static bool isExpanded(const CPageItem* item);
    // The geometry a maximised item had before (fractions of its parent); null when it is not.
    static QRectF expandedFrom(const CPageItem* item);
    // Gives back every maximised item under `root`; false when none was.
    static bool shrinkAll(const CScriptActions::Context& context, CBase* root);
};
