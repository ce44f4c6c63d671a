#!/usr/bin/env python3
"""Derives the floor forms of the widget inspector form benchmark from CInspectorWidget.ui.

bare_widgetinspectorform.py <CInspectorWidget.ui> <out folder>

Writes CInspectorWidgetBare.ui: the same widgets and layouts by name, class and place, with every
property, text, item, icon, style sheet and header setting removed and the custom classes as
their bases; and CInspectorWidgetPlain.ui: the same tree with every widget a plain QWidget.
"""
import copy
import os
import sys
import xml.etree.ElementTree as ET

BASES = {'CColorWidget': 'QWidget', 'CIconedButton': 'QPushButton', 'CTableView': 'QTableView'}


def strip(element, plain):
    for child in list(element):
        # A widget's items are combo box entries; a layout's items are its places.
        dropped = child.tag in ('property', 'attribute') or (child.tag in ('item', 'column', 'row') and element.tag == 'widget')
        if dropped and element.tag != 'spacer':
            element.remove(child)
            continue
        strip(child, plain)
    if element.tag == 'widget':
        cls = element.get('class')
        element.set('class', 'QWidget' if plain else BASES.get(cls, cls))
    if element.tag == 'layout':
        for attribute in ('stretch', 'rowstretch', 'columnstretch', 'rowminimumheight', 'columnminimumwidth'):
            element.attrib.pop(attribute, None)


def derive(source, name, plain):
    tree = copy.deepcopy(source)
    root = tree.getroot()
    root.find('class').text = name
    for section in ('customwidgets', 'resources', 'connections'):
        found = root.find(section)
        if found is not None:
            root.remove(found)
    strip(root.find('widget'), plain)
    return tree


def main():
    source = ET.parse(sys.argv[1])
    os.makedirs(sys.argv[2], exist_ok=True)
    for name, plain in (('CInspectorWidgetBare', False), ('CInspectorWidgetPlain', True)):
        derive(source, name, plain).write(os.path.join(sys.argv[2], name + '.ui'), encoding='UTF-8', xml_declaration=True)


if __name__ == '__main__':
    main()
