#pragma once

// The project of the input-item journeys: a page for each kind of item that takes the pointer,
// each holding one such item whose click turns to the next page, and a last page that ends the
// row. Every page has a background of its own, so that a screenshot tells which page shows.
//
// The test writes it as the editor saves a project, without a hundred steps of the editor: the
// model with its script entries made from the editor's script catalogue, and its media (a
// picture, a PDF file, a short video and sound made with ffmpeg, a small database) beside it,
// packed into a project file.

#include <QColor>
#include <QList>
#include <QRectF>
#include <QString>
#include <QVariantMap>

struct InputItemsPage
{
    // What a control that keeps the pointer is checked for before the click.
    enum Kept {
        Nothing,
        // A slider dragged along moves, and the page stays.
        SliderDrag,
        // A text field focused by a drag across it takes the text typed, and the page stays.
        TypedText,
    };

    QString name;        // what the page holds, in messages and screenshot names
    int kind = 0;        // the widget kind of the item
    QVariantMap content; // the content's settings
    QRectF geometry;     // of the item, in fractions of the page
    QString view;        // the object name of the part of the item's view that the hand clicks
    QString text;        // a text the view shows once it has its data, or empty
    Kept kept = Nothing;
    QColor background;
    quint32 itemId = 0; // set when the project is written
};

class InputItemsProject
{
public:
    InputItemsProject();

    const QList<InputItemsPage>& pages() const { return m_pages; }
    // The page after the last item's page.
    QColor endColour() const { return m_endColour; }
    // What the typed-text check types.
    static QString typedText();
    // The object name of an item's view in the scenes.
    static QString itemName(const InputItemsPage& page);

    // Makes the media and the model in `folder` and packs them into the project file `file`.
    // False with `error` set when something cannot be made.
    bool write(const QString& folder, const QString& file, QString* error);

private:
    QList<InputItemsPage> m_pages;
    QColor m_endColour;
};
