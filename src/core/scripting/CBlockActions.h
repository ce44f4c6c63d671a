#pragma once

// The actions every block offers besides its database: the playback panel of media blocks,
// running the author's code with the block in scope, and sharing the block's file.
class CBlockActions
{
public:
    static void registerHandlers();
};
