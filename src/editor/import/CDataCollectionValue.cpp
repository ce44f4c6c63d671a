/*
 * Holds the cached file names and known titles of one recorded block, filled from a tree item or
 * from its saved XML element.
 */
#include "CDataCollectionValue.h"

#include "CDataBlockTreeItem.h"

#include <QDomElement>

CDataCollectionValue::CDataCollectionValue(const CDataBlockTreeItem* item)
    : pathCached(item->pathCached()), valueCached(item->valueCached()), valueConverted(item->valueConverted())
{
    if (!item->title().isEmpty())
        knownTitles.append(item->title());
}

// A missing child element reads as empty text, so an incomplete record still loads, with empty
// fields.
CDataCollectionValue::CDataCollectionValue(const QDomElement& element)
    : pathCached(element.firstChildElement(QStringLiteral("pathCached")).text()),
      valueCached(element.firstChildElement(QStringLiteral("valueCached")).text()),
      valueConverted(element.firstChildElement(QStringLiteral("valueConverted")).text()),
      // An empty list comes back as one empty title; saved again it is written empty again.
      knownTitles(element.firstChildElement(QStringLiteral("knownTitles")).text().split(QLatin1Char('\n')))
{
}

void CDataCollectionValue::addTitle(const CDataBlockTreeItem* item)
{
    if (knownTitles.contains(item->title()))
        return;
    // Sorting follows each insertion: "A", "C" and a new "B" become "A", "B", "C".
    knownTitles.append(item->title());
    knownTitles.sort();
}
