.pragma library

// Where the old and the new page stand at one moment of a page change, for the project's page
// animation types (CStyleMagazine::PageChangerTypes). `progress` runs from 0 (only the old
// page) to 1 (only the new one); `forward` is false when the new page comes before the old
// one, and then the motion runs the other way; `vertical` moves along the height. Offsets are
// in pixels along the motion's axis; an angle turns a page about the axis across the motion,
// at its edge `edge` (0: the start edge, 1: the far edge).
//
// Flip: the top page turns over at its near edge like a book's leaf, off the new page or
// (back) down onto the old one. Transform: the pages are two faces of a turning cube.
// Swipe: the new page pushes the old one out. Transition: the new page shows through a
// patterned mask, both in place. Scale: the new page grows in over the old one, or (back) the
// old one shrinks away off the new one. Card: the new page slides in over the old one, or
// (back) the old one slides out off the new one.

var Flip = 0;
var Transform = 1;
var Swipe = 2;
var Transition = 3;
var Scale = 4;
var Card = 5;

function still() {
    return {"offset": 0, "angle": 0, "edge": 0, "scale": 1, "opacity": 1};
}

function place(type, progress, forward, length) {
    const p = Math.max(0, Math.min(1, progress));
    const way = forward ? 1 : -1;
    const from = still();
    const to = still();
    let newOnTop = true;
    switch (type) {
    case Flip:
        newOnTop = !forward;
        if (forward)
            from.angle = 90 * p;
        else
            to.angle = 90 * (1 - p);
        break;
    case Transform:
        from.offset = -way * p * length;
        from.angle = -way * 90 * p;
        from.edge = forward ? 1 : 0;
        to.offset = way * (1 - p) * length;
        to.angle = way * 90 * (1 - p);
        to.edge = forward ? 0 : 1;
        break;
    case Swipe:
        from.offset = -way * p * length;
        to.offset = way * (1 - p) * length;
        break;
    case Scale:
        newOnTop = forward;
        if (forward) {
            to.scale = 0.5 + 0.5 * p;
            to.opacity = p;
        } else {
            from.scale = 1 - 0.5 * p;
            from.opacity = 1 - p;
        }
        break;
    case Card:
        newOnTop = forward;
        if (forward)
            to.offset = (1 - p) * length;
        else
            from.offset = p * length;
        break;
    default: // Transition: both in place, the mask does the work
        break;
    }
    return {"from": from, "to": to, "newOnTop": newOnTop};
}
