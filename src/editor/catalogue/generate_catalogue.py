#!/usr/bin/env python3
"""Turns the shared catalogue tables into the editor's script catalogue data.

Input:  the folder holding properties.tsv, events.tsv and actions.tsv (the same tables from
        which the core generates its document property classes and script adaptors).
Output: --data FILE         the C++ tables read by CIntrospection (CatalogueData.h)
        --texts FILE        a C++ source of QT_TRANSLATE_NOOP("CIntrospection", ...) entries
                            for lupdate: titles, group path levels, property help texts,
                            event and action tooltips and action argument titles
        --check-texts FILE  fails when FILE differs from what --texts would write

Usage:  generate_catalogue.py <catalogue dir> (--data FILE | --texts FILE | --check-texts FILE)...

The generator fails on any inconsistency: a wrong cell count, a section whose key or row count
differs from the catalogue's, a bound that is no number, an unknown flag, argument types and
titles of different length, an action without the three condition arguments, ranges that do
not give one pair per argument before the condition.
"""

import os
import re
import sys

sys.dont_write_bytecode = True  # nothing is written into the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "core", "catalogue"))
from catalogue_files import read_tsv as read_table, write_if_changed  # noqa: E402


def read_tsv(path, cells):
    return read_table(path, cells, "generate_catalogue")

CONTEXT = "CIntrospection"
CONDITION_TITLES = ["_cond1", "_ifop", "_cond2"]
GROUP_OR_BLOCK = 6

# Sections per table: (row count, key) in catalogue order; key type 6 is the group-or-block
# section, whose object type is taken from the query.
PROPERTY_SECTIONS = (
    [(10, (3, 0, 4)), (24, (3, 1, 4)), (12, (3, 2, 4)), (10, (3, 3, 4)), (5, (3, 4, 4)), (42, (3, 5, 4)),
     (10, (3, 6, 4)), (9, (3, 7, 4)), (5, (3, 8, 4)), (4, (3, 9, 4)), (15, (3, 10, 4)), (28, (3, 11, 4)),
     (13, (3, 12, 4)), (120, (3, 13, 4)), (32, (3, 14, 4)), (33, (3, 15, 4)), (9, (3, 16, 4)),
     (7, (3, 17, 4)), (24, (3, 19, 4)), (11, (3, 20, 4)), (9, (3, 21, 4)), (2, (3, 22, 4)),
     (35, (3, 23, 4)), (9, (3, 24, 4)), (3, (3, 25, 4)), (10, (3, 26, 4)), (8, (3, 18, 4)),
     (64, (5, -1, 2)), (5, (1, -1, 2)), (6, (2, -1, 2)), (4, (5, -1, 1)), (152, (0, -1, 1)),
     (6, (1, -1, 1)), (67, (6, -1, 1)), (25, (2, -1, 1)), (22, (3, -1, 1)), (26, (5, -1, 3)),
     (42, (0, -1, 5)), (6, (0, -1, 6))])
EVENT_SECTIONS = (
    [(3, (5, -1, 1)), (45, (0, -1, 1)), (15, (1, -1, 1)), (26, (6, -1, 1)), (9, (3, -1, 1)),
     (9, (2, -1, 1))]
    + [(n, (3, k, 4)) for n, k in [(4, 0), (4, 1), (3, 2), (5, 3), (4, 4), (11, 5), (6, 6), (4, 7), (1, 8),
                                   (1, 10), (12, 13), (13, 14), (2, 15), (5, 16), (7, 17), (8, 19), (6, 20),
                                   (1, 21), (3, 22), (2, 23), (7, 24), (3, 25), (4, 26), (3, 18)]]
    + [(2, (0, -1, 6))])
ACTION_SECTIONS = (
    [(49, (0, -1, 1)), (12, (1, -1, 1)), (40, (6, -1, 1)), (13, (2, -1, 1)), (23, (3, -1, 1))]
    + [(n, (3, k, 4)) for n, k in [(7, 0), (8, 1), (3, 2), (7, 3), (6, 4), (16, 5), (9, 6), (5, 7), (4, 8),
                                   (2, 10), (6, 11), (19, 13), (13, 14), (6, 15), (3, 16), (15, 17), (10, 19),
                                   (17, 20), (17, 21), (5, 22), (23, 23), (12, 24), (3, 25), (2, 26), (9, 18)]]
    + [(4, (0, -1, 6))])

# Sections opened only for queries of these object types (the any-object section of the
# properties: id, title, userQml and created belong to pages and blocks).
PROPERTY_QUERY_TYPES = {31: (1, 3)}


def fail(message):
    sys.stderr.write("generate_catalogue: %s\n" % message)
    sys.exit(1)




def check_sections(table, rows, expected):
    """Groups rows by section number and checks keys and counts against the catalogue."""
    sections = []
    for number, cells in rows:
        section = int(cells[0])
        key = (int(cells[1]), int(cells[2]), int(cells[3]))
        if not sections or sections[-1]["number"] != section:
            if section != len(sections) + 1:
                fail("%s line %d: section %d out of order" % (table, number, section))
            sections.append({"number": section, "key": key, "rows": []})
        if sections[-1]["key"] != key:
            fail("%s line %d: key %s differs from its section's" % (table, number, key))
        sections[-1]["rows"].append((number, cells))
    if len(sections) != len(expected):
        fail("%s has %d sections, not %d" % (table, len(sections), len(expected)))
    for s, (count, key) in zip(sections, expected):
        if s["key"] != key or len(s["rows"]) != count:
            fail("%s section %d: key %s with %d rows, expected %s with %d"
                 % (table, s["number"], s["key"], len(s["rows"]), key, count))
        names = [cells[4] for _, cells in s["rows"]]
        if len(set(names)) != len(names):
            fail("%s section %d repeats a name" % (table, s["number"]))
    return sections


def parse_bound(text, where):
    """('none'|'int'|'double', value) of a bound as written: with a '.' it is a double."""
    if text == "":
        return ("none", 0)
    if re.match(r"^-?\d+$", text):
        value = int(text)
        if not -2**31 <= value < 2**31:
            fail("%s: bound %s does not fit an int" % (where, text))
        return ("int", value)
    if re.match(r"^-?\d*\.\d+$", text):
        return ("double", float(text))
    fail("%s: bound %r is no number" % (where, text))


def load(folder):
    props = check_sections("properties.tsv", read_tsv(os.path.join(folder, "properties.tsv"), 13),
                           PROPERTY_SECTIONS)
    events = check_sections("events.tsv", read_tsv(os.path.join(folder, "events.tsv"), 7), EVENT_SECTIONS)
    actions = check_sections("actions.tsv", read_tsv(os.path.join(folder, "actions.tsv"), 11), ACTION_SECTIONS)

    for s in props:
        parsed = []
        for number, c in s["rows"]:
            where = "properties.tsv line %d" % number
            flags = set(filter(None, c[11].split(",")))
            if flags - {"hidden", "multiline"}:
                fail("%s: unknown flags %s" % (where, c[11]))
            if not c[9] or not c[10]:
                fail("%s: a row needs a group and an icon" % where)
            parsed.append({"name": c[4], "title": c[5], "valueType": c[6],
                           "min": parse_bound(c[7], where), "max": parse_bound(c[8], where),
                           "group": c[9], "icon": c[10], "visible": "hidden" not in flags,
                           "textArea": "multiline" in flags, "help": c[12]})
        s["parsed"] = parsed

    for s in events:
        s["parsed"] = [{"name": c[4], "title": c[5], "tooltip": c[6], "withAnimation": False, "textArea": False,
                        "types": [], "titles": [], "ranges": []} for _, c in s["rows"]]

    for s in actions:
        parsed = []
        for number, c in s["rows"]:
            where = "actions.tsv line %d" % number
            flags = set(filter(None, c[7].split(",")))
            if flags - {"withAnimation", "textArea"}:
                fail("%s: unknown flags %s" % (where, c[7]))
            types = c[8].split("|") if c[8] else []
            titles = c[9].split("|") if c[9] else []
            if len(types) != len(titles):
                fail("%s: %d argument types but %d titles" % (where, len(types), len(titles)))
            if len(titles) < 3 or titles[-3:] != CONDITION_TITLES or types[-3:] != ["QString"] * 3:
                fail("%s: the row does not end with the three condition arguments" % where)
            ranges = []
            if c[10]:
                for pair in c[10].split("|"):
                    bounds = pair.split(",")
                    if len(bounds) != 2:
                        fail("%s: range %r is no pair" % (where, pair))
                    ranges.append((parse_bound(bounds[0], where), parse_bound(bounds[1], where)))
                if len(ranges) != len(types) - 3:
                    fail("%s: %d ranges for %d arguments" % (where, len(ranges), len(types) - 3))
            parsed.append({"name": c[4], "title": c[5], "tooltip": c[6],
                           "withAnimation": "withAnimation" in flags, "textArea": "textArea" in flags,
                           "types": types, "titles": titles, "ranges": ranges})
        s["parsed"] = parsed
    return props, events, actions


def cpp_string(text):
    if any(ord(ch) > 0x7e or ord(ch) < 0x20 for ch in text):
        fail("text %r is not plain ASCII" % text)
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def cpp_bound(bound):
    kind, value = bound
    if kind == "none":
        return "{CatalogueData::NoBound, 0}"
    if kind == "int":
        return "{CatalogueData::IntBound, %d}" % value
    return "{CatalogueData::DoubleBound, %r}" % value


def section_lines(name, sections, query_types):
    out = ["const CatalogueData::Section CatalogueData::%s[] = {" % name]
    first = 0
    for s in sections:
        key_type, sub_type, sub_object = s["key"]
        mask = 0
        for t in query_types.get(s["number"], ()):
            mask |= 1 << t
        out.append("    {%d, %d, %d, %s, 0x%x, %d, %d}, // %d"
                   % (key_type, sub_type, sub_object, "true" if key_type == GROUP_OR_BLOCK else "false",
                      mask, first, len(s["rows"]), s["number"]))
        first += len(s["rows"])
    out.append("};")
    out.append("const int CatalogueData::%sCount = %d;" % (name, len(sections)))
    out.append("")
    return out


def method_lines(name, sections, all_ranges):
    out = ["const CatalogueData::MethodRow CatalogueData::%s[] = {" % name]
    for s in sections:
        out.append("    // section %d" % s["number"])
        for r in s["parsed"]:
            first = len(all_ranges) if r["ranges"] else 0
            for low, high in r["ranges"]:
                all_ranges.append(low)
                all_ranges.append(high)
            out.append("    {%s, %s, %s, %s, %s, %s, %s, %d, %d},"
                       % (cpp_string(r["name"]), cpp_string(r["title"]), cpp_string(r["tooltip"]),
                          "true" if r["withAnimation"] else "false", "true" if r["textArea"] else "false",
                          cpp_string("|".join(r["types"])), cpp_string("|".join(r["titles"])),
                          first, len(r["ranges"])))
    out.append("};")
    out.append("const int CatalogueData::%sCount = %d;" % (name, sum(len(s["parsed"]) for s in sections)))
    out.append("")
    return out


def generate_data(props, events, actions):
    out = ["// Generated by generate_catalogue.py from the catalogue tables. Do not edit.",
           '#include "CatalogueData.h"', ""]
    out += section_lines("propertySections", props, PROPERTY_QUERY_TYPES)
    out += section_lines("eventSections", events, {})
    out += section_lines("actionSections", actions, {})
    out.append("const CatalogueData::PropertyRow CatalogueData::propertyRows[] = {")
    for s in props:
        out.append("    // section %d" % s["number"])
        for r in s["parsed"]:
            out.append("    {%s, %s, %s, %s, %s, %s, %s, %s, %s, %s},"
                       % (cpp_string(r["name"]), cpp_string(r["title"]), cpp_string(r["valueType"]),
                          cpp_bound(r["min"]), cpp_bound(r["max"]), cpp_string(r["group"]),
                          cpp_string(r["icon"]), "true" if r["visible"] else "false",
                          "true" if r["textArea"] else "false", cpp_string(r["help"])))
    out.append("};")
    out.append("const int CatalogueData::propertyRowsCount = %d;" % sum(len(s["parsed"]) for s in props))
    out.append("")
    ranges = []
    out += method_lines("eventRows", events, ranges)
    out += method_lines("actionRows", actions, ranges)
    out.append("const CatalogueData::Bound CatalogueData::actionRanges[] = {")
    if not ranges:
        ranges.append(("none", 0))
    for bound in ranges:
        out.append("    %s," % cpp_bound(bound))
    out.append("};")
    out.append("")
    return "\n".join(out)


def translatable_texts(props, events, actions):
    """Every translated catalogue text once, in catalogue order."""
    texts = []
    seen = set()

    def add(text):
        if text and text not in seen:
            seen.add(text)
            texts.append(text)

    for s in props:
        for r in s["parsed"]:
            add(r["title"])
            for level in r["group"].split("/"):
                add(level)
            add(r["help"])
    for s in events:
        for r in s["parsed"]:
            add(r["title"])
            add(r["tooltip"])
    for s in actions:
        for r in s["parsed"]:
            add(r["title"])
            add(r["tooltip"])
            for title in r["titles"]:
                add(title)
    return texts


def generate_texts(props, events, actions):
    out = ["// Generated by src/editor/catalogue/generate_catalogue.py from the catalogue tables.",
           "// Do not edit; scripts/update-translations.sh writes it and lupdate reads it.",
           "// Not compiled: it lists the catalogue texts that CIntrospection translates at run time.",
           "",
           "#include <QtGlobal>",
           "",
           "static const char* const catalogueTexts[] = {"]
    for text in translatable_texts(props, events, actions):
        out.append('    QT_TRANSLATE_NOOP("%s", %s),' % (CONTEXT, cpp_string(text)))
    out.append("};")
    out.append("")
    return "\n".join(out)




def main(argv):
    if len(argv) < 4 or len(argv) % 2 != 0:
        fail("usage: generate_catalogue.py <catalogue dir> (--data FILE | --texts FILE | --check-texts FILE)...")
    props, events, actions = load(argv[1])
    for option, path in zip(argv[2::2], argv[3::2]):
        if option == "--data":
            write_if_changed(path, generate_data(props, events, actions))
        elif option == "--texts":
            write_if_changed(path, generate_texts(props, events, actions))
        elif option == "--check-texts":
            current = open(path, encoding="utf-8").read() if os.path.exists(path) else ""
            if current != generate_texts(props, events, actions):
                fail("%s is out of date; run scripts/update-translations.sh" % path)
        else:
            fail("unknown option %s" % option)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
