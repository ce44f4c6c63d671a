#pragma once

#include "CDatabaseInfo.h"
#include "CParseQuery.h"

#include <QList>
#include <QString>
#include <QStringView>
#include <QVector>

// A run of the model's XML as the object builder takes it: what to make, which value goes where,
// and where each part ends, in the order of the text. Tokens are small: a token's `text` stands in
// its batch's texts, and the rare larger records (map points, database and query lists) beside
// them, where a token gives their place.
struct CModelToken
{
    enum Kind : quint8 {
        Name,         // `text` is the property name that value tokens call `number` from now on
        Object,       // `number`: ObjectKind; `text`: the kind as written when unknown
        Value,        // `number`: the name's number; `text`: the value, decoded
        Style,        // the values of the current object's style follow
        Font,         // `number`: the font slot of the style
        ProjectStyle, // the project object's own style
        Plugged,      // `text`: the name of the plugged object
        Delegate,     // the settings of a block's widget kind
        Scripts,      // entries follow
        Entry,        // `text`: one script entry
        Point,        // `number`: its place in the batch's points
        Databases,    // `number`: its place in the batch's database lists
        Queries,      // `number`: its place in the batch's query lists
        Chart,        // `text`: a block's chart data, decoded
        End           // the innermost object, style, font, delegate, plugged object or scripts ends
    };
    enum ObjectKind : quint8 { KindProject, KindPage, KindGroup, KindBlock, KindUnknown };

    Kind kind = End;
    // Of an object: whether its id and delegate numbers were readable, and whether the input had
    // already failed when its start was read.
    bool idRead = false;
    bool delegateRead = false;
    bool inputFailed = false;
    int number = 0;
    int delegate = 0;
    quint32 id = 0;
    // Of a token with a text: where it stands in the batch's texts.
    int textAt = 0;
    int textSize = 0;
};
Q_DECLARE_TYPEINFO(CModelToken, Q_MOVABLE_TYPE);

struct CModelTokenBatch
{
    struct MapPoint
    {
        double x = 0;
        double y = 0;
        QString key;
        QString text;
        QString file;
    };

    // How the text ended, given with the batch that ends it (`finished`).
    struct Outcome
    {
        enum Result { Whole, NoModel, NoProjectObject } result = Whole;
        QString error; // why it is no model (NoModel)
        bool xmlError = false;
        QString xmlErrorString;
        qint64 line = 0;
    };

    QVector<CModelToken> tokens;
    // The texts of the tokens, one after another. One buffer, kept from batch to batch, rather
    // than a string for every value: the reading thread made, and the builder's freed, one per
    // property of every object, and the reading held the builder waiting.
    QString texts;
    QVector<MapPoint> points;
    QVector<QList<CDatabaseInfo>> databases;
    QVector<QList<CParseQuery>> queries;
    qint64 textBytes = 0; // what its texts hold, for the bound of what waits between threads
    bool finished = false;
    Outcome outcome;

    // A buffer that once took a long text is not kept at that size for the rest of the load.
    static constexpr int keptTextCapacity = 1 << 20;

    QStringView text(const CModelToken& token) const { return QStringView(texts).mid(token.textAt, token.textSize); }
    QString textOf(const CModelToken& token) const { return text(token).toString(); }

    void clear()
    {
        tokens.clear();
        // resize(0) keeps the room: a batch is filled again and again.
        if (texts.capacity() > keptTextCapacity)
            texts = QString();
        else
            texts.resize(0);
        points.clear();
        databases.clear();
        queries.clear();
        textBytes = 0;
        finished = false;
        outcome = Outcome();
    }
};
