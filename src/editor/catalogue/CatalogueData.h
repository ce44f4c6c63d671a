#pragma once

// The script catalogue as constant data, generated at build time by generate_catalogue.py
// from the catalogue tables shared with the core (src/core/catalogue/*.tsv). Texts are the
// English source texts; CIntrospection translates them under the context "CIntrospection".
namespace CatalogueData {

enum BoundKind : unsigned char { NoBound = 0, IntBound = 1, DoubleBound = 2 };

// A range bound as the table writes it: "0.1" is a double, "0" an int, an empty cell none.
struct Bound
{
    BoundKind kind;
    double value;
};

// One section: its key, the rows [firstRow, firstRow + rowCount) of its table.
struct Section
{
    int keyType;
    int keySubType;
    int keySubObject;
    // The group-or-block section: the key takes the queried object type when that is a
    // group or a block, else the type that only the any-object query meets.
    bool groupOrBlock;
    // Bit t set: the section is opened only for queries of object type t; 0 means always.
    unsigned queryTypeMask;
    int firstRow;
    int rowCount;
};

struct PropertyRow
{
    const char* name;
    const char* title;
    const char* valueType;
    Bound minimum;
    Bound maximum;
    const char* group; // menu levels joined by "/"
    const char* icon;
    bool visible;
    bool textArea;
    const char* help; // "" for none
};

// An event or action row. Argument types and titles are joined by "|"; the ranges of an
// action are rangeCount (minimum, maximum) pairs at actionRanges[firstRange].
struct MethodRow
{
    const char* name;
    const char* title;
    const char* tooltip;
    bool withAnimation;
    bool textArea;
    const char* argumentTypes;
    const char* argumentTitles;
    int firstRange;
    int rangeCount;
};

extern const Section propertySections[];
extern const int propertySectionsCount;
extern const Section eventSections[];
extern const int eventSectionsCount;
extern const Section actionSections[];
extern const int actionSectionsCount;

extern const PropertyRow propertyRows[];
extern const int propertyRowsCount;
extern const MethodRow eventRows[];
extern const int eventRowsCount;
extern const MethodRow actionRows[];
extern const int actionRowsCount;
extern const Bound actionRanges[];

} // namespace CatalogueData
