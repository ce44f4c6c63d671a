#pragma once

// Merge ids of the undo commands. Consecutive commands merge into one undo step only when
// their ids are equal and not NoMerge, and the older command accepts the newer one.
enum CommandType : int {
    NoMerge = -1,
    DatabaseModelCommandType = 4,
    MoveItemsCommandType = 5,
    RemoveItemCommandType = 6,
    InsertItemCommandType = 7,
    AddPageCommandType = 8,
    ReplacePageCommandType = 9,
    AddBlockCommandType = 10,
    AddBlockGroupCommandType = 11,
    MapModelCommandType = 12,
    GeometryCommandType = 13,
    GeometryAroundPointCommandType = 14,
    GeneratedObjectPropertyCommandType = 15,
    DelegatePropertyCommandType = 16,
    PluggedObjectPropertyCommandType = 17,
    BasePropertyCommandType = 18,
    StyleMagazinePropertyCommandType = 19,
    StylePropertyCommandType = 20,
    StyleFontPropertyCommandType = 21,
    TransformBlockCommandType = 22,
    ScriptEntryCommandType = 23
};
