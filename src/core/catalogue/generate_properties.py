#!/usr/bin/env python3
"""Generates the property classes of the document model from the property catalogue.

Input:  properties.tsv (every catalogue row, in catalogue order) and property-overlay.tsv
        (defaults and flags per class and name).
Output: one header and one source per class level into the output folder. A level whose
        class has hand-written behaviour is generated as `<Class>Properties`, the base of
        the hand-written class; any other level is generated as the class itself.

Usage:  generate_properties.py <properties.tsv> <overlay.tsv> <output dir>
        generate_properties.py --list            (prints the files it writes)
The generator fails on any inconsistency: an unknown class, property or flag in the
overlay, a duplicate name within a class, a default that does not parse, a name that
would clash with members of the document classes.
"""

import os
import re
import sys

sys.dont_write_bytecode = True  # nothing is written into the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from catalogue_files import read_tsv, run_generator  # noqa: E402


class Level:
    def __init__(self, cls, base, base_header, sections, mode="plain", final=False):
        self.cls = cls
        self.base = base
        self.base_header = base_header
        self.sections = sections
        self.mode = mode          # "plain": members hold values; "inherit": own values over inherited ones
        self.final = final        # generated as the class itself
        self.rows = []            # own rows (dicts), filled from the catalogue
        self.table = []           # full table: base rows then own rows

    @property
    def gen_class(self):
        return self.cls if self.final else self.cls + "Properties"

    @property
    def gen_header(self):
        return self.gen_class + ".h"


DELEGATES = {
    0: "CArticleDelegate", 1: "CGalleryDelegate", 2: "CAudioDelegate", 3: "CWebDelegate",
    4: "CYouTubeDelegate", 5: "CGoogleMapsDelegate", 6: "CVideoDelegate", 7: "CAnimationDelegate",
    8: "CCameraDelegate", 9: "CPdfDelegate", 10: "CDioramaDelegate", 11: "CModel3DDelegate",
    12: "CChartsDelegate", 13: "CTableDelegate", 14: "CControlsDelegate", 15: "CCalendarDelegate",
    16: "CRecordDelegate", 17: "CComponentDelegate", 18: "CPdfViewerDelegate", 19: "CHttpRequestDelegate",
    20: "CVarStringDelegate", 21: "CVarNumberDelegate", 22: "CVarBooleanDelegate", 23: "CVarDateDelegate",
    24: "CVarArrayDelegate", 25: "CVarTimerDelegate", 26: "CPurchaseDelegate",
}
# Delegates with hand-written members of their own.
EXTENDED_DELEGATES = {"CControlsDelegate", "CVarStringDelegate", "CVarNumberDelegate", "CVarArrayDelegate"}


def levels():
    result = [
        Level("CBase", "CGeneratedClass", "CGeneratedClass.h", [31]),
        Level("CPageItem", "CBase", "CBase.h", [34]),
        Level("CBlockGroup", "CPageItem", "CPageItem.h", [35]),
        Level("CBlock", "CPageItem", "CPageItem.h", [36]),
        Level("CMagazine", "CBase", "CBase.h", [32]),
        Level("CPage", "CBase", "CBase.h", [33]),
        Level("CStyle", "CInheritingGeneratedClass", "CInheritingGeneratedClass.h", [28, 29, 30], "inherit"),
        Level("CStyleFont", "CInheritingGeneratedClass", "CInheritingGeneratedClass.h", [37], "inherit"),
        Level("CStyleMagazine", "CGeneratedClass", "CGeneratedClass.h", [38]),
        Level("CParseSettings", "CGeneratedClass", "CGeneratedClass.h", [39], final=True),
        # Contents of a QML add-on and of a block without widget: no properties.
        Level("CQmlDelegate", "CGeneratedClass", "CGeneratedClass.h", [], final=True),
        Level("CNoneDelegate", "CGeneratedClass", "CGeneratedClass.h", [], final=True),
    ]
    return result


LEVEL_PARENT = {"CPageItem": "CBase", "CBlockGroup": "CPageItem", "CBlock": "CPageItem",
                "CMagazine": "CBase", "CPage": "CBase"}

STORAGE = {"QString": "QString", "color": "QString", "bool": "bool", "double": "double", "int": "int",
           "quint32": "quint32"}
PROPERTY_TYPE = {"QString": 10, "bool": 1, "double": 6, "int": 2, "quint32": 2}

# Where the meta-data of enumeration-valued rows is found: header, meta-object, enumerator.
ENUM_INFO = {
    "Qt::Alignment": (None, "qt_getQtMetaObject()", "Alignment"),
    "Qt::Orientation": (None, "qt_getQtMetaObject()", "Orientation"),
    "QEasingCurve::Type": ("QEasingCurve", "&QEasingCurve::staticMetaObject", "Type"),
    "DelegateEnum": ("CBlock.h", "&CBlock::staticMetaObject", "DelegateEnum"),
    "DataSourceTypeEnum": ("CBlock.h", "&CBlock::staticMetaObject", "DataSourceTypeEnum"),
}

FLAGS = {"runtime": "PropertyRow::Runtime", "editorOnly": "PropertyRow::EditorOnly",
         "secret": "PropertyRow::Secret", "file": "PropertyRow::File"}
EXTRA_FLAGS = {"manual"}  # members written by hand in the class itself

# Members of the document classes that a generated getter, setter or signal must not hide.
RESERVED = {
    "parent", "children", "objectName", "thread", "property", "setProperty", "reset", "path", "row",
    "style", "type", "objectType", "copy", "clone", "delegate", "font", "data", "event", "deleteLater",
    "metaObject", "sender", "propertiesCount", "propertyName", "propertyType", "getProperty",
    "childCount", "childAt", "parentBase", "processor", "page", "itemGeometry", "setGeometry",
    "scriptAdaptor", "insertChild", "takeChild", "destroyed", "blockSignals", "inherits",
}


def fail(message):
    sys.stderr.write("generate_properties: %s\n" % message)
    sys.exit(1)




def storage_of(value_type):
    if value_type in STORAGE:
        return STORAGE[value_type]
    return "int"  # every enumeration is stored as int


def property_type_of(value_type):
    return PROPERTY_TYPE.get(STORAGE.get(value_type, "int"), 2)


def enum_info_of(value_type):
    if value_type in ENUM_INFO:
        return ENUM_INFO[value_type]
    if value_type.startswith("CEnums::"):
        return ("CEnums.h", "&CEnums::staticMetaObject", value_type.split("::", 1)[1])
    if "::" in value_type and value_type.split("::")[0] in ("CMagazine", "CStyleMagazine", "CChartModel"):
        owner, name = value_type.split("::", 1)
        return (owner + ".h", "&%s::staticMetaObject" % owner, name)
    return None


def cap(name):
    return name[0].upper() + name[1:]


def getter_of(name, storage):
    if storage == "bool":
        if re.match(r"^is[A-Z]", name):
            return name
        return "is" + cap(name)
    return name


def cpp_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def default_literal(row):
    """C++ initialiser of a member, checked against the row's type."""
    storage, text = row["storage"], row["default"]
    if text is None:
        return {"bool": "false", "int": "0", "double": "0.0", "quint32": "0u", "QString": None}[storage]
    if storage == "bool":
        if text not in ("true", "false"):
            fail("%s.%s: bool default %r" % (row["class"], row["name"], text))
        return text
    if storage in ("int", "quint32"):
        if not re.match(r"^-?\d+$", text):
            fail("%s.%s: integer default %r" % (row["class"], row["name"], text))
        return text + ("u" if storage == "quint32" else "")
    if storage == "double":
        try:
            float(text)
        except ValueError:
            fail("%s.%s: double default %r" % (row["class"], row["name"], text))
        literal = text if re.search(r"[.eE]", text) else text + ".0"
        return literal
    if row["color"] and not re.match(r"^#([0-9a-f]{6}|[0-9a-f]{8})$", text):
        fail("%s.%s: colour default %r is not #rrggbb or #aarrggbb" % (row["class"], row["name"], text))
    return "QStringLiteral(%s)" % cpp_string(text)


def load(properties_path, overlay_path):
    all_levels = levels()
    by_section = {}
    for level in all_levels:
        for s in level.sections:
            by_section[s] = level
    delegate_levels = {}
    catalogue = read_tsv(properties_path)
    for number, cells in catalogue:
        if len(cells) != 13:
            fail("properties line %d has %d cells" % (number, len(cells)))
        section, key_type, key_sub, key_obj, name, title, value_type = cells[:7]
        section = int(section)
        if 1 <= section <= 27:
            cls = DELEGATES[int(key_sub)]
            level = delegate_levels.get(cls)
            if level is None:
                level = Level(cls, "CGeneratedClass", "CGeneratedClass.h", [section],
                              final=cls not in EXTENDED_DELEGATES)
                delegate_levels[cls] = level
        elif section in by_section:
            level = by_section[section]
        else:
            fail("section %d belongs to no class" % section)
        storage = storage_of(value_type)
        level.rows.append({
            "class": level.cls, "name": name, "value_type": value_type, "storage": storage,
            "type": property_type_of(value_type), "color": value_type == "color",
            "default": None, "flags": set(), "typed": None, "enum": enum_info_of(value_type),
        })
    for kind, cls in DELEGATES.items():
        if cls not in delegate_levels:
            fail("no catalogue section for %s" % cls)
    all_levels += [delegate_levels[DELEGATES[k]] for k in sorted(DELEGATES)]
    by_class = {level.cls: level for level in all_levels}

    for number, cells in read_tsv(overlay_path):
        if len(cells) != 4:
            fail("overlay line %d has %d cells" % (number, len(cells)))
        cls, name, default, flags = cells
        level = by_class.get(cls)
        if level is None:
            fail("overlay line %d: unknown class %s" % (number, cls))
        matches = [r for r in level.rows if r["name"] == name]
        if not matches:
            fail("overlay line %d: %s has no property %s" % (number, cls, name))
        for flag in filter(None, flags.split(",")):
            if flag.startswith("typed="):
                for r in matches:
                    r["typed"] = flag.split("=", 1)[1]
            elif flag in FLAGS or flag in EXTRA_FLAGS:
                for r in matches:
                    r["flags"].add(flag)
            else:
                fail("overlay line %d: unknown flag %s" % (number, flag))
        if default != "":
            for r in matches:
                r["default"] = default

    # Full tables: the parent level's table, then the own rows.
    def build(level):
        if level.table:
            return level.table
        parent = by_class.get(LEVEL_PARENT.get(level.cls, ""))
        base = list(build(parent)) if parent else []
        level.table = base + level.rows
        return level.table

    for level in all_levels:
        build(level)
        seen = {}
        for index, row in enumerate(level.table):
            if row["name"] in seen:
                if (level.cls, row["name"]) != ("CBlockGroup", "clip"):
                    fail("%s: duplicate property %s" % (level.cls, row["name"]))
            else:
                seen[row["name"]] = index
        for row in level.rows:
            if row["typed"]:
                row["flags"].add("manual")
            g = getter_of(row["name"], row["storage"])
            for member in (g, "set" + cap(row["name"]), row["name"] + "Changed"):
                if member in RESERVED:
                    fail("%s.%s: member %s clashes with the document classes" % (level.cls, row["name"], member))
            row["cpp_default"] = default_literal(row)
    return all_levels


def own_index(level, row):
    return next(i for i, r in enumerate(level.table) if r is row)


def is_alias(level, row):
    """True for a row whose name an earlier row of the class already defines (one stored value)."""
    return own_index(level, row) != next(i for i, r in enumerate(level.table) if r["name"] == row["name"])


def is_own(level, row):
    return any(r is row for r in level.rows)


def level_default(level, row):
    """The default of a name in a class: the last row of that name that gives one (aliases share it)."""
    found = row["default"]
    for r in level.table:
        if r["name"] == row["name"] and r["default"] is not None:
            found = r["default"]
    return found


def row_literal(row, default_text):
    flags = [FLAGS[f] for f in sorted(row["flags"]) if f in FLAGS]
    if row["color"]:
        flags.append("PropertyRow::Color")
    default = "nullptr" if default_text is None else cpp_string(default_text)
    enum_meta, enum_name = ("nullptr", "nullptr")
    if row["enum"]:
        enum_meta, enum_name = row["enum"][1], cpp_string(row["enum"][2])
    return '{%s, %d, %s, %s, %s, %s}' % (cpp_string(row["name"]), row["type"], default,
                                       " | ".join(flags) or "0", enum_meta, enum_name)


def param_type(storage):
    return "const QString&" if storage == "QString" else storage


def signal_type(storage):
    # Change signals of real values carry qreal, as the scenes and editors connect them.
    return "qreal" if storage == "double" else param_type(storage)


def generate_header(level):
    out = []
    w = out.append
    w("// Generated from the property catalogue. Do not edit.")
    w("#pragma once")
    w("")
    w('#include "%s"' % level.base_header)
    w('#include "CoreExport.h"')
    w("")
    w("#include <QString>")
    w("#include <QVector>")
    w("#include <utility>")
    w("")
    w("class QUILLORA_CORE_EXPORT %s : public %s" % (level.gen_class, level.base))
    w("{")
    w("    Q_OBJECT")
    members = [r for r in level.rows if "manual" not in r["flags"] and not is_alias(level, r)]
    for r in members:
        g = getter_of(r["name"], r["storage"])
        w("    Q_PROPERTY(%s %s READ %s WRITE set%s NOTIFY %sChanged)"
          % (r["storage"], r["name"], g, cap(r["name"]), r["name"]))
    w("")
    w("public:")
    if level.final:
        w("    explicit %s(QObject* parent = nullptr);" % level.gen_class)
    else:
        w("    // Takes the arguments of the hand-written base class.")
        w("    template <typename... Args>")
        w("    explicit %s(Args&&... args) : %s(std::forward<Args>(args)...)" % (level.gen_class, level.base))
        w("    {")
        w("        setPropertyTable(propertyTable());")
        for r in level.rows:
            if is_alias(level, r) and r["default"] is not None:
                base_row = next(x for x in level.table if x["name"] == r["name"])
                w("        set%s(%s); // shared with index %d" % (cap(r["name"]), r["cpp_default"], own_index(level, base_row)))
        w("    }")
    w("")
    w("    // Rows of every indexed property of this class, base rows first.")
    w("    static const QVector<PropertyRow>& propertyTable();")
    w("    static constexpr int FirstOwnIndex = %d;" % (len(level.table) - len(level.rows)))
    w("    static constexpr int PropertyCount = %d;" % len(level.table))
    w("    // The index of each own property in the table, for code that names one row.")
    for r in level.rows:
        if not is_alias(level, r):
            w("    static constexpr int %sRow = %d;" % (cap(r["name"]), own_index(level, r)))
    w("")
    for r in members:
        g = getter_of(r["name"], r["storage"])
        i = own_index(level, r)
        if level.mode == "plain":
            w("    %s %s() const { return m_%s; }" % (r["storage"], g, r["name"]))
        else:
            conv = "toString()" if r["storage"] == "QString" else "value<%s>()" % r["storage"]
            w("    %s %s() const { return effectiveValue(%d).%s; }" % (r["storage"], g, i, conv))
        w("    void set%s(%s value);" % (cap(r["name"]), param_type(r["storage"])))
    w("")
    w("signals:")
    for r in members:
        w("    void %sChanged(%s value);" % (r["name"], signal_type(r["storage"])))
    w("")
    w("protected:")
    w("    void emitPropertyChanged(int index) override;")
    if level.mode == "plain" and members:
        w("")
        w("private:")
        for r in members:
            init = r["cpp_default"]
            w("    %s m_%s%s;" % (r["storage"], r["name"], " = " + init if init else ""))
    w("};")
    w("")
    return "\n".join(out)


def generate_source(level):
    out = []
    w = out.append
    w("// Generated from the property catalogue. Do not edit.")
    w('#include "%s"' % level.gen_header)
    w("")
    w("#include <QMetaMethod>")
    includes = sorted({r["enum"][0] for r in level.table if r["enum"] and r["enum"][0]})
    for inc in includes:
        if inc.endswith(".h"):
            w('#include "%s"' % inc)
        else:
            w("#include <%s>" % inc)
    w("")
    if level.final:
        w("%s::%s(QObject* parent) : %s(parent)" % (level.gen_class, level.gen_class, level.base))
        w("{")
        w("    setPropertyTable(propertyTable());")
        w("}")
        w("")
    w("const QVector<PropertyRow>& %s::propertyTable()" % level.gen_class)
    w("{")
    w("    static const QVector<PropertyRow> table = {")
    for index, r in enumerate(level.table):
        w("        %s, // %d" % (row_literal(r, level_default(level, r)), index))
    w("    };")
    w("    return table;")
    w("}")
    members = [r for r in level.rows if "manual" not in r["flags"] and not is_alias(level, r)]
    for r in members:
        i = own_index(level, r)
        w("")
        w("void %s::set%s(%s value)" % (level.gen_class, cap(r["name"]), param_type(r["storage"])))
        w("{")
        if level.mode == "plain":
            w("    if (m_%s == value)" % r["name"])
            w("        return;")
            w("    aboutToChange(%d);" % i)
            w("    m_%s = value;" % r["name"])
            w("    emit %sChanged(m_%s);" % (r["name"], r["name"]))
            w("    propertyChanged(%d);" % i)
        else:
            w("    setOwnValue(%d, QVariant::fromValue(value));" % i)
        w("}")
    w("")
    w("void %s::emitPropertyChanged(int index)" % level.gen_class)
    w("{")
    w("    switch (index) {")
    for index, r in enumerate(level.table):
        if not is_own(level, r) or "manual" in r["flags"]:
            continue
        g = getter_of(r["name"], r["storage"])
        # Reading the value can be costly (inherited styles): skip it when no one listens.
        w("    case %d: {" % index)
        w("        static const QMetaMethod signal = QMetaMethod::fromSignal(&%s::%sChanged);" % (level.gen_class, r["name"]))
        w("        if (isSignalConnected(signal))")
        w("            emit %sChanged(%s());" % (r["name"], g))
        w("        return;")
        w("    }")
    w("    default:")
    w("        %s::emitPropertyChanged(index);" % level.base)
    w("    }")
    w("}")
    w("")
    return "\n".join(out)


def generate_factory_header():
    return "\n".join([
        "// Generated from the property catalogue. Do not edit.",
        "#pragma once",
        "",
        '#include "CoreExport.h"',
        "",
        "class CGeneratedClass;",
        "class QObject;",
        "",
        "// Creates the content object (delegate) of a widget kind.",
        "class QUILLORA_CORE_EXPORT CDelegateFactory",
        "{",
        "public:",
        "    // Kinds 0-26, 28 (QML add-on) and 29 (none); null for any other number.",
        "    static CGeneratedClass* create(int kind, QObject* parent = nullptr);",
        "    // The number of indexed properties of a kind's content; -1 for an unknown kind.",
        "    static int propertyCount(int kind);",
        "};",
        ""])


def generate_factory_source(all_levels):
    by_class = {level.cls: level for level in all_levels}
    kinds = dict(DELEGATES)
    kinds[28] = "CQmlDelegate"
    kinds[29] = "CNoneDelegate"
    out = ["// Generated from the property catalogue. Do not edit.", '#include "CDelegateFactory.h"', ""]
    for kind in sorted(kinds):
        out.append('#include "%s.h"' % kinds[kind])
    out += ["", "CGeneratedClass* CDelegateFactory::create(int kind, QObject* parent)", "{", "    switch (kind) {"]
    for kind in sorted(kinds):
        out += ["    case %d:" % kind, "        return new %s(parent);" % kinds[kind]]
    out += ["    default:", "        return nullptr;", "    }", "}", "",
            "int CDelegateFactory::propertyCount(int kind)", "{", "    switch (kind) {"]
    for kind in sorted(kinds):
        out += ["    case %d:" % kind, "        return %d;" % len(by_class[kinds[kind]].table)]
    out += ["    default:", "        return -1;", "    }", "}", ""]
    return "\n".join(out)


def file_names():
    names = ["CDelegateFactory.h", "CDelegateFactory.cpp"]
    # Delegate levels are known without reading the catalogue.
    for level in levels():
        names += [level.gen_class + ".h", level.gen_class + ".cpp"]
    for cls in DELEGATES.values():
        gen = cls if cls not in EXTENDED_DELEGATES else cls + "Properties"
        names += [gen + ".h", gen + ".cpp"]
    return names




def produce(properties_path, overlay_path):
    all_levels = load(properties_path, overlay_path)
    files = {}
    for level in all_levels:
        files[level.gen_class + ".h"] = generate_header(level)
        files[level.gen_class + ".cpp"] = generate_source(level)
    files["CDelegateFactory.h"] = generate_factory_header()
    files["CDelegateFactory.cpp"] = generate_factory_source(all_levels)
    return files


def main(argv):
    return run_generator(argv, "generate_properties",
                         "generate_properties.py <properties.tsv> <overlay.tsv> <output dir>", file_names, produce)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
