#!/usr/bin/env python3
"""Generates the script adaptor classes from the event and action catalogue.

Input:  events.tsv and actions.tsv (every catalogue row, in catalogue order).
Output: one header and one source per adaptor class into the output folder:
        - the method classes of the document objects, between the entry-holding
          CScriptAdaptor and the hand-written adaptors: CProjectScriptMethods (project and
          Parse sections), CPageScriptMethods, and the complete CGroupScriptAdaptor and
          CBlockScriptAdaptor;
        - one content adaptor per widget kind (C<Kind>ScriptAdaptor, base
          CDelegateScriptAdaptor) and CDelegateScriptAdaptorFactory.
        Every event becomes a signal without arguments (the project's pointer events that happen
        "on page or widget" also on pages, groups and blocks), every action a Q_INVOKABLE taking the
        arguments before the three condition arguments, and every animated action also a
        `<name>WithAnimation(..., int type, int duration)` form. Each invokable forwards its
        name and arguments to invokeAction(), the runtime's single dispatcher.

Usage:  generate_adaptors.py <events.tsv> <actions.tsv> <output dir>
        generate_adaptors.py --list            (prints the files it writes)
The generator fails on any inconsistency: a row whose key reaches no adaptor, a row without
the three condition arguments, an unknown argument type, a name that occurs twice in one
adaptor with different arguments.
"""

import os
import re
import sys

sys.dont_write_bytecode = True  # nothing is written into the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from generate_properties import DELEGATES  # noqa: E402  (widget kinds and their content classes)
from catalogue_files import read_tsv as read_table, run_generator  # noqa: E402


def read_tsv(path, cells_wanted):
    return read_table(path, cells_wanted, "generate_adaptors")

CONDITION_TITLES = ["_cond1", "_ifop", "_cond2"]
ARG_TYPES = {"QString": "const QString&", "color": "const QString&", "int": "int", "double": "double",
             "bool": "bool"}
CPP_KEYWORDS = {"auto", "bool", "break", "case", "char", "class", "const", "default", "delete", "do",
                "double", "else", "enum", "explicit", "false", "float", "for", "friend", "goto", "if",
                "int", "long", "namespace", "new", "operator", "private", "protected", "public",
                "return", "short", "signed", "sizeof", "static", "struct", "switch", "template",
                "this", "throw", "true", "try", "typedef", "union", "unsigned", "using", "virtual",
                "void", "volatile", "while", "and", "or", "not", "xor", "signals", "slots", "emit",
                "type", "duration"}

# Object adaptors: generated class, object type, hand-written subclass (or None).
OBJECT_ADAPTORS = [
    ("CProjectScriptMethods", 0, "CMagazineScriptAdaptor"),
    ("CPageScriptMethods", 1, "CPageScriptAdaptor"),
    ("CGroupScriptAdaptor", 2, None),
    ("CBlockScriptAdaptor", 3, None),
]
# Project events whose catalogue text says they happen on a page or widget.
POINTER_EVENT = re.compile(r"\bpage or widget\b")
OBJECT_TYPE_NAMES = {0: "the project", 1: "a page", 2: "a group", 3: "a block"}


def fail(message):
    sys.stderr.write("generate_adaptors: %s\n" % message)
    sys.exit(1)




def delegate_class(kind):
    return DELEGATES[kind].replace("Delegate", "ScriptAdaptor")


class Adaptor:
    def __init__(self, cls, base, base_header, comment):
        self.cls = cls
        self.base = base
        self.base_header = base_header
        self.comment = comment
        self.events = []    # names, catalogue order, each once
        self.actions = []   # (name, [(type, param name)], animated), catalogue order, each once

    def add_event(self, name):
        if name not in self.events:
            self.events.append(name)

    def add_action(self, name, params, animated, where):
        for other in self.actions:
            if other[0] == name:
                if [p[0] for p in other[1]] != [p[0] for p in params] or other[2] != animated:
                    fail("%s: %s occurs twice with different arguments" % (where, name))
                return
        self.actions.append((name, params, animated))


def param_names(titles):
    names = []
    for i, title in enumerate(titles):
        words = re.findall(r"[A-Za-z0-9]+", title)
        name = ""
        if words:
            name = words[0][0].lower() + words[0][1:] + "".join(w[0].upper() + w[1:] for w in words[1:])
        if not name or name[0].isdigit() or name in CPP_KEYWORDS or name in names:
            name = "arg%d" % i
        names.append(name)
    return names


def object_reaches(object_type, key_type, sub_object):
    """Whether a catalogue section key belongs to the adaptor of an object type."""
    if sub_object not in (1, 6):
        return False
    if key_type == object_type or key_type == 5:
        return True
    return key_type == 6 and object_type in (2, 3)


def load(events_path, actions_path):
    adaptors = {}
    for cls, object_type, _ in OBJECT_ADAPTORS:
        adaptors[("object", object_type)] = Adaptor(
            cls, "CScriptAdaptor", "CScriptAdaptor.h",
            "Events and actions of %s itself." % OBJECT_TYPE_NAMES[object_type])
    for kind in sorted(DELEGATES):
        adaptors[("delegate", kind)] = Adaptor(
            delegate_class(kind), "CDelegateScriptAdaptor", "CDelegateScriptAdaptor.h",
            "Events and actions of the content of widget kind %d (%s)." % (kind, DELEGATES[kind]))

    def targets(key_type, sub_type, sub_object):
        found = []
        if sub_object == 4:
            if key_type == 3 and sub_type in DELEGATES:
                found.append(adaptors[("delegate", sub_type)])
        else:
            for _, object_type, _ in OBJECT_ADAPTORS:
                if object_reaches(object_type, key_type, sub_object):
                    found.append(adaptors[("object", object_type)])
        return found

    event_names = set()
    for number, cells in read_tsv(events_path, 7):
        key_type, sub_type, sub_object, name, tooltip = int(cells[1]), int(cells[2]), int(cells[3]), cells[4], cells[6]
        if not re.match(r"^event[A-Z]\w*$", name):
            fail("events line %d: %r is no event name" % (number, name))
        reached = targets(key_type, sub_type, sub_object)
        if key_type == 0 and sub_object == 1 and POINTER_EVENT.search(tooltip):
            # A pointer event of the project that happens "on page or widget" is also raised by
            # the page, group or block it happens on.
            reached += [adaptors[("object", t)] for t in (1, 2, 3)]
        if not reached:
            fail("events line %d: the key (%d, %d, %d) reaches no adaptor" % (number, key_type, sub_type, sub_object))
        for adaptor in reached:
            adaptor.add_event(name)
        event_names.add(name)

    action_names = set()
    animated_rows = 0
    for number, cells in read_tsv(actions_path, 11):
        key_type, sub_type, sub_object, name = int(cells[1]), int(cells[2]), int(cells[3]), cells[4]
        flags, types, titles = cells[7], cells[8].split("|"), cells[9].split("|")
        if not re.match(r"^action[A-Z]\w*$", name):
            fail("actions line %d: %r is no action name" % (number, name))
        if len(types) != len(titles) or titles[-3:] != CONDITION_TITLES or types[-3:] != ["QString"] * 3:
            fail("actions line %d: %s does not end with the three condition arguments" % (number, name))
        for t in types:
            if t not in ARG_TYPES:
                fail("actions line %d: unknown argument type %s" % (number, t))
        animated = "withAnimation" in flags.split(",")
        animated_rows += animated
        params = list(zip(types[:-3], param_names(titles[:-3])))
        reached = targets(key_type, sub_type, sub_object)
        if not reached:
            fail("actions line %d: the key (%d, %d, %d) reaches no adaptor" % (number, key_type, sub_type, sub_object))
        for adaptor in reached:
            adaptor.add_action(name, params, animated, "actions line %d (%s)" % (number, adaptor.cls))
        action_names.add(name)
    return adaptors, len(event_names), len(action_names), animated_rows


def signature(name, params, animated):
    parts = ["%s %s" % (ARG_TYPES[t], n) for t, n in params]
    if animated:
        parts += ["int type", "int duration"]
    return "%s(%s)" % (name + ("WithAnimation" if animated else ""), ", ".join(parts))


def generate_header(adaptor):
    out = ["// Generated from the script catalogue. Do not edit.", "#pragma once", "",
           '#include "%s"' % adaptor.base_header, '#include "CoreExport.h"', "", "#include <QString>", ""]
    if adaptor.base == "CScriptAdaptor":
        ctor = "    explicit %s(CBase* owner) : CScriptAdaptor(owner) {}" % adaptor.cls
    else:
        ctor = ("    %s(int kind, CGeneratedClass* delegate) : CDelegateScriptAdaptor(kind, delegate) {}"
                % adaptor.cls)
    out += ["// %s" % adaptor.comment,
            "class QUILLORA_CORE_EXPORT %s : public %s" % (adaptor.cls, adaptor.base), "{", "    Q_OBJECT", "",
            "public:", ctor, ""]
    for name, params, animated in adaptor.actions:
        out.append("    Q_INVOKABLE void %s;" % signature(name, params, False))
        if animated:
            out.append("    Q_INVOKABLE void %s;" % signature(name, params, True))
    if adaptor.events:
        out += ["", "signals:"]
        for name in adaptor.events:
            out.append("    void %s();" % name)
    out += ["};", ""]
    return "\n".join(out)


def generate_source(adaptor):
    out = ["// Generated from the script catalogue. Do not edit.", '#include "%s.h"' % adaptor.cls, "",
           "#include <QVariant>", ""]
    for name, params, animated in adaptor.actions:
        for with_animation in ([False, True] if animated else [False]):
            values = ["QVariant(%s)" % n for _, n in params]
            if with_animation:
                values += ["QVariant(type)", "QVariant(duration)"]
            full = name + ("WithAnimation" if with_animation else "")
            out += ["void %s::%s" % (adaptor.cls, signature(name, params, with_animation)), "{",
                    "    invokeAction(QStringLiteral(\"%s\"), {%s});" % (full, ", ".join(values)), "}", ""]
    if not adaptor.actions:
        out.append("// No actions: the class carries events only, or nothing.")
        out.append("")
    return "\n".join(out)


def generate_factory_header():
    return "\n".join([
        "// Generated from the script catalogue. Do not edit.",
        "#pragma once",
        "",
        '#include "CoreExport.h"',
        "",
        "class CDelegateScriptAdaptor;",
        "class CGeneratedClass;",
        "",
        "// Creates the script adaptor of a widget content, as a child of the content.",
        "class QUILLORA_CORE_EXPORT CDelegateScriptAdaptorFactory",
        "{",
        "public:",
        "    // The adaptor class of the kind; kinds without a class get the plain adaptor.",
        "    static CDelegateScriptAdaptor* create(int kind, CGeneratedClass* delegate);",
        "};",
        ""])


def generate_factory_source():
    out = ["// Generated from the script catalogue. Do not edit.", '#include "CDelegateScriptAdaptorFactory.h"', ""]
    for kind in sorted(DELEGATES):
        out.append('#include "%s.h"' % delegate_class(kind))
    out += ["", "CDelegateScriptAdaptor* CDelegateScriptAdaptorFactory::create(int kind, CGeneratedClass* delegate)",
            "{", "    switch (kind) {"]
    for kind in sorted(DELEGATES):
        out += ["    case %d:" % kind, "        return new %s(kind, delegate);" % delegate_class(kind)]
    out += ["    default:", "        return new CDelegateScriptAdaptor(kind, delegate);", "    }", "}", ""]
    return "\n".join(out)


def class_names():
    names = [cls for cls, _, _ in OBJECT_ADAPTORS]
    names += [delegate_class(kind) for kind in sorted(DELEGATES)]
    return names + ["CDelegateScriptAdaptorFactory"]


def file_names():
    names = []
    for cls in class_names():
        names += [cls + ".h", cls + ".cpp"]
    return names




def produce(events_path, actions_path):
    adaptors, event_count, action_count, animated_rows = load(events_path, actions_path)
    if event_count == 0 or action_count == 0 or animated_rows == 0:
        fail("the catalogue is empty")
    files = {}
    for adaptor in adaptors.values():
        files[adaptor.cls + ".h"] = generate_header(adaptor)
        files[adaptor.cls + ".cpp"] = generate_source(adaptor)
    files["CDelegateScriptAdaptorFactory.h"] = generate_factory_header()
    files["CDelegateScriptAdaptorFactory.cpp"] = generate_factory_source()
    return files


def main(argv):
    return run_generator(argv, "generate_adaptors", "generate_adaptors.py <events.tsv> <actions.tsv> <output dir>",
                         file_names, produce)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
