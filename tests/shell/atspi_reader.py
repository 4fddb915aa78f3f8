#!/usr/bin/python3
"""Reads the running editor as a screen reader does, through AT-SPI: starts it with
an entity file, waits for it on the accessibility bus, looks for the main window's
commands and for cells of the overview by the names a reader speaks, presses one of
those cells and hears the state change it announces.

usage: atspi_reader.py EDITOR ENTITY_FILE
Runs inside a private D-Bus session on an X server (the wrapper script makes both).
"""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

EXPECTED_COMMANDS = [
    (pyatspi.ROLE_PUSH_BUTTON, "New entity"),
    (pyatspi.ROLE_PUSH_BUTTON, "Open entity"),
    (pyatspi.ROLE_PUSH_BUTTON, "Save"),
    (pyatspi.ROLE_PUSH_BUTTON, "Entity States"),
    (pyatspi.ROLE_MENU_ITEM, "Entity"),  # the menu bar's entry
]
EXPECTED_CELLS = [
    "Speed 1: picture blue.bmp",
    "Speed 1, Βάρος 1: picture red.jpg",
]


def find_application(name, deadline):
    while time.time() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            application = desktop.getChildAtIndex(index)
            if application is not None and application.name == name:
                return application
        time.sleep(0.25)
    return None


def walk(node, found, depth=0):
    """Every element below node as (role, name, element); a table's cells are read
    through its children, as a reader does."""
    if node is None or depth > 40:
        return
    try:
        found.append((node.getRole(), node.name, node))
        count = node.childCount
    except Exception:
        return
    for index in range(count):
        try:
            walk(node.getChildAtIndex(index), found, depth + 1)
        except Exception:
            pass


def announces_press(found, name):
    """Presses the cell as a reader's user does and listens for the selected state
    it then announces."""
    cell = next(element for role, cell_name, element in found
                if role == pyatspi.ROLE_TABLE_CELL and cell_name == name)
    heard = []

    def listener(event):
        try:
            if event.type.startswith("object:state-changed:selected") and event.source.name == name:
                heard.append(event.detail1)
        except Exception:
            pass

    pyatspi.Registry.registerEventListener(listener, "object:state-changed")
    cell.queryAction().doAction(0)
    GLib.timeout_add(2000, pyatspi.Registry.stop)
    pyatspi.Registry.start()
    return bool(heard) and cell.getState().contains(pyatspi.STATE_SELECTED)


def main():
    editor, entity = sys.argv[1], sys.argv[2]
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    process = subprocess.Popen([editor, "--open", entity], env=environment)
    try:
        application = find_application("ostrel", time.time() + 60)
        if application is None:
            print("the editor did not appear on the accessibility bus")
            return 1
        # The entity is opened once the event loop runs; its overview is built then.
        deadline = time.time() + 30
        while True:
            found = []
            walk(application, found)
            names = {name for _, name, _ in found}
            missing_cells = [cell for cell in EXPECTED_CELLS if cell not in names]
            if not missing_cells or time.time() > deadline:
                break
            time.sleep(0.5)
        failures = 0
        roles_and_names = {(role, name) for role, name, _ in found}
        for role, name in EXPECTED_COMMANDS:
            if (role, name) not in roles_and_names:
                print("no %s named %r" % (pyatspi.Role(role), name))
                failures += 1
        for cell in missing_cells:
            print("no overview cell named %r" % cell)
            failures += 1
        cells = [element for role, _, element in found if role == pyatspi.ROLE_TABLE_CELL]
        print("%d elements, %d table cells read" % (len(found), len(cells)))
        if not missing_cells and not announces_press(found, EXPECTED_CELLS[0]):
            print("pressing %r announced no state change" % EXPECTED_CELLS[0])
            failures += 1
        return 1 if failures else 0
    finally:
        process.terminate()
        process.wait(timeout=20)


if __name__ == "__main__":
    sys.exit(main())
