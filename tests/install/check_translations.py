#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The desktop entry and the AppStream metadata in every language the program speaks.

Each language of LANGUAGES must have each translated field of the desktop entry
(Name, GenericName, Comment, Keywords) and of the metainfo (<name>, <summary>, every
description <p> and <li>), neither empty nor a copy of the English text. The product
name stays "Lyrentis" in every language, so <name> and Name are checked to be exactly that,
and a translation whose English text names Lyrentis must name it too.

Usage: check_translations.py DESKTOP_FILE METAINFO_FILE
Prints one line per fault and exits 1 when there is any.
"""
import sys
import xml.etree.ElementTree as ElementTree

# The singer page's twenty languages, English being the files' untagged text.
LANGUAGES = ["de", "es", "fr", "it", "pt_BR", "nl", "pl", "sv", "tr", "ru", "uk",
             "ja", "ko", "zh_CN", "zh_TW", "id", "vi", "fil", "ar"]
PRODUCT = "Lyrentis"
DESKTOP_FIELDS = ["Name", "GenericName", "Comment", "Keywords"]
# The W3C's xml:lang, as ElementTree names it.
XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"


def desktop_fields(path):
    """The [Desktop Entry] group's keys, "Comment[de]" and "Comment" alike, to values."""
    fields, group = {}, None
    with open(path, encoding="utf-8") as lines:
        for line in lines:
            line = line.rstrip("\n")
            if line.startswith("#") or not line.strip():
                continue
            if line.startswith("["):
                group = line
            elif group == "[Desktop Entry]" and "=" in line:
                key, value = line.split("=", 1)
                fields[key.strip()] = value.strip()
    return fields


def metainfo_groups(path):
    """(label, English text, {language: text}) for <name>, <summary> and each description
    <p> and <li>: an element without xml:lang starts a group, the tagged ones after it
    (its siblings up to the next untagged one) are its translations."""
    component = ElementTree.parse(path).getroot()
    groups = []

    def gather(parent, tags):
        current = None
        for child in parent:
            if child.tag not in tags:
                continue
            text = " ".join("".join(child.itertext()).split())
            language = child.get(XML_LANG)
            if language is None:
                current = (f"<{child.tag}> \"{text[:30]}\"", text, {})
                groups.append(current)
            elif current is not None:
                current[2][language] = text

    gather(component, {"name", "summary"})
    description = component.find("description")
    if description is not None:
        gather(description, {"p"})
        for items in description.iter("ul"):
            gather(items, {"li"})
        for items in description.iter("ol"):
            gather(items, {"li"})
    return groups


def faults_of(label, english, translations, is_name):
    for language in LANGUAGES:
        text = translations.get(language)
        where = f"{label} [{language}]"
        if text is None:
            yield f"{where}: missing"
        elif not text:
            yield f"{where}: empty"
        elif is_name and text != PRODUCT:
            yield f"{where}: the product name is {PRODUCT}, not {text!r}"
        elif not is_name and text == english:
            yield f"{where}: the English text, untranslated"
        elif PRODUCT in english and PRODUCT not in text:
            yield f"{where}: {PRODUCT} is not named"


def main(desktop_path, metainfo_path):
    faults = []
    fields = desktop_fields(desktop_path)
    for key in DESKTOP_FIELDS:
        if key not in fields:
            continue  # a field the entry does not have needs no translation
        translations = {language: fields[f"{key}[{language}]"] for language in LANGUAGES
                        if f"{key}[{language}]" in fields}
        faults += faults_of(key, fields[key], translations, key == "Name")
    groups = metainfo_groups(metainfo_path)
    if not any(label.startswith("<p>") for label, _, _ in groups):
        faults.append("the metainfo has no description paragraph")
    for label, english, translations in groups:
        faults += faults_of(label, english, translations, label.startswith("<name>"))
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1], sys.argv[2]))
