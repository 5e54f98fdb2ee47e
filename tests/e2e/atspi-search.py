#!/usr/bin/python3
"""The built program as a screen reader sees it, through AT-SPI.

Starts a virtual X display, a session bus, the accessibility bus and the
AT-SPI registry, then the program with Qt's accessibility bridge on. Finds
the controls by role and name, types a pattern into the search field,
presses Find through its action and reads the hits back from the results
tree; opens the book of hits and one word with mouse events that the
registry makes, and reads the entry. Every wait polls with a time limit.

Usage: atspi-search.py PATH-OF-CORVELLE
"""

import os
import sys

from desktop import fail, run, start_buses, start_display, wait_for
from gi.repository import GLib

# pyatspi is imported where it is used, once the display and the buses run:
# the AT-SPI library looks for its bus when it is loaded.
PATTERN = "^hepat"
# The entry's name and text are labels whose names are what they show; they
# are found by their descriptions.
NAME_DESCRIPTION = "The name of the chosen word"
TEXT_DESCRIPTION = "The chosen word's pronunciation, type, definitions and synonyms"

# Role and name of every control the user reaches in the main window. The
# bookmark button is hidden but still announced.
CONTROLS = [
    ("push button", "About"),
    ("push button", "Minimize"),
    ("push button", "Exit"),
    ("push button", "Make bookmark"),
    ("tree", "Words in this book"),
    ("text", "Search"),
    ("push button", "Find"),
    ("tree", "Search results"),
]


def pump():
    """Lets the AT-SPI library take in the registry's news."""
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def find(root, role, name):
    import pyatspi

    return pyatspi.findDescendant(
        root, lambda node: node.getRoleName() == role and node.name == name)


def application(name):
    import pyatspi

    pump()
    desktop = pyatspi.Registry.getDesktop(0)
    desktop.clearCache()
    for index in range(desktop.childCount):
        child = desktop.getChildAtIndex(index)
        if child is not None and child.name == name:
            return child
    return None


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    program = sys.argv[1]

    def start_and_check(processes):
        start_display(processes)
        start_buses(processes)
        environment = dict(os.environ, QT_QPA_PLATFORM="xcb",
                           QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        check(processes.start("corvelle", [program], env=environment))

    return run(start_and_check)


def check(corvelle):
    import pyatspi

    app = wait_for("the program did not register with the AT-SPI registry",
                   lambda: corvelle.poll() is None and application("Corvelle"))
    print("registered: application %r" % app.name)
    for role, name in CONTROLS:
        control = find(app, role, name)
        if control is None:
            fail("no %s named %r" % (role, name))
        print("found %s %r: %r" % (role, name, control.description))
    # Qt names a combo box by its current item; the caption labels it.
    letters = find(app, "combo box", "List For Letter 9")
    labels = [relation.getTarget(i).name for relation in letters.getRelationSet()
              if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
              for i in range(relation.getNTargets())]
    if labels != ["Browse:"]:
        fail("the letter selector is labelled by %r" % labels)
    print("found combo box %r labelled by %r: %r" % (letters.name, labels[0], letters.description))

    field = find(app, "text", "Search")
    field.queryEditableText().insertText(0, PATTERN, len(PATTERN))
    typed = field.queryText().getText(0, -1)
    if typed != PATTERN:
        fail("the search field holds %r" % typed)
    print("typed %r into the search field" % typed)
    action = find(app, "push button", "Find").queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        fail("Find offers the actions %r" % names)
    action.doAction(names.index("Press"))
    print("pressed Find")

    tree = find(app, "tree", "Search results")
    books = wait_for("no hits appeared in the search results", lambda: cells(tree))
    print("search results: %r" % books)
    if books != ["List For Letter H"]:
        fail("hits in the books %r, expected only in H" % books)
    click(find(tree, "table cell", books[0]), "b1d")
    words = wait_for("the book of hits did not open", lambda: cells(tree)[1:])
    print("hits in %r, %d words: %s" % (books[0], len(words), ", ".join(words)))
    if "hepatitis" not in words or not all(word.lower().startswith("hepat") for word in words):
        fail("unexpected hits %r" % words)

    # The first hit, right under its book, is in view.
    click(find(tree, "table cell", words[0]), "b1c")
    name, text = (pyatspi.findDescendant(app, lambda node: node.description == description)
                  for description in (NAME_DESCRIPTION, TEXT_DESCRIPTION))
    wait_for("the entry did not show", lambda: fresh_name(name) == words[0])
    print("entry %r: %r" % (fresh_name(name), fresh_name(text)))
    if not fresh_name(text).startswith("Pronunciation:"):
        fail("the entry's text is %r" % text.name)


def fresh_name(node):
    """The node's name as the program gives it now, not as cached."""
    pump()
    node.clearCache()
    return node.name


def cells(tree):
    pump()
    return [child.name for child in tree
            if child is not None and child.getRoleName() == "table cell"]


def click(node, kind):
    """A mouse event at the middle of the node, made by the registry."""
    import pyatspi

    x, y, width, height = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    pyatspi.Registry.generateMouseEvent(x + width // 2, y + height // 2, kind)


if __name__ == "__main__":
    sys.exit(main())
