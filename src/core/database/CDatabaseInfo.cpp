/*
 * Compares two database records field by field; operator!= in the header negates the result, so
 * both answers rest on this one list.
 */
#include "CDatabaseInfo.h"

bool CDatabaseInfo::operator==(const CDatabaseInfo& o) const
{
    // A field added to the struct belongs here too, or records differing only in it compare equal.
    return name == o.name && cachedFile == o.cachedFile && sourcePath == o.sourcePath
           && sourceChoiceFlag == o.sourceChoiceFlag && recursive == o.recursive && writeBack == o.writeBack
           && keyValuePair == o.keyValuePair && sourceUrl == o.sourceUrl && savedImages == o.savedImages
           && xmlTag == o.xmlTag && csvDelimiter == o.csvDelimiter && jsonRootElement == o.jsonRootElement
           && csvTextQualifier == o.csvTextQualifier && decimalSeparator == o.decimalSeparator
           && numericFields == o.numericFields && fieldNamesOnFirstLine == o.fieldNamesOnFirstLine
           && local == o.local && downloadOnStartup == o.downloadOnStartup && translation == o.translation
           && hash == o.hash && sourceIsFolder == o.sourceIsFolder && tables == o.tables;
}
