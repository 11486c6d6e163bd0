#!/usr/bin/python3
"""Finds words in the running tutor's grid through the accessibility bus (AT-SPI).

    grid-words.py RECORDS WORD:CLASS...

Waits for the tutor's window, checks that the status line counts RECORDS rows, then for
each word types it into the search box "Aranacak Kelime" and checks that the grid's first
row is that word with that class. Last it presses the main window's "Dinle" buttons: with
no sound server the status line must say "Ses çıkışı bulunamadı", which only the loaded
speech module says. Exit status 0 when all holds, 1 otherwise.
"""
import sys
import time

import pyatspi


def wait_for(what, find, seconds=60):
    deadline = time.time() + seconds
    while time.time() < deadline:
        try:
            found = find()
        except Exception:  # the tree changes while the window is built
            found = None
        if found:
            return found
        time.sleep(0.3)
    sys.exit(f"grid-words: {what} did not appear in {seconds} s")


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "cumlekur":
            return app
    return None


def controls(app):
    """The grid, the search box and the status bar, without walking into the grid's cells
    or the tense pages' 392 slot boxes."""
    found, queue = {}, [app]
    labels, texts = {}, []
    while queue:
        node = queue.pop(0)
        role = node.getRoleName()
        if role == "table":
            found["grid"] = node
        elif role == "status bar":
            found["status"] = node
        elif role == "label" and node.name.startswith("Aranacak Kelime"):
            labels["search"] = node
        elif role == "text":
            texts.append(node)
        if role not in ("table", "page tab list"):
            queue.extend(node)
    if "search" in labels:
        # The search box stands on the label's line, to its right.
        lx, ly, _, lh = labels["search"].queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        for text in texts:
            x, y, _, h = text.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            if x > lx and abs((y + h / 2) - (ly + lh / 2)) < 12:
                found["search"] = text
    return found if len(found) == 3 else None


def listen_buttons(app):
    buttons, queue = [], [app]
    while queue:
        node = queue.pop(0)
        role = node.getRoleName()
        if role == "push button" and node.name == "Dinle" and node.getState().contains(pyatspi.STATE_SHOWING):
            buttons.append(node)
        if role not in ("table", "page tab list"):
            queue.extend(node)
    return buttons


def first_row(grid):
    table = grid.queryTable()
    if table.nRows == 0:
        return None
    return [table.getAccessibleAt(0, column).name for column in range(table.nColumns)]


def main():
    records = sys.argv[1]
    wanted = [item.split(":", 1) for item in sys.argv[2:]]
    app = wait_for("the tutor's window", application)
    found = wait_for("the grid and the search box", lambda: controls(app))
    status = wait_for("the record count", lambda: "Kayıt Sayısı" in found["status"].name and found["status"].name)
    print(f"grid-words: status line: {status}")
    failed = False
    if not status.endswith(f": {records}"):
        print(f"grid-words: expected {records} records", file=sys.stderr)
        failed = True
    for word, word_class in wanted:
        found["search"].queryEditableText().setTextContents(word)
        row = wait_for(f"the row of {word}", lambda: (r := first_row(found["grid"])) and r[0] == word and r, 10)
        print(f"grid-words: {word}: {row}")
        if row[2] != word_class:
            print(f"grid-words: {word} has class {row[2]}, expected {word_class}", file=sys.stderr)
            failed = True
    for button in wait_for("the Dinle buttons", lambda: listen_buttons(app)):
        button.queryAction().doAction(0)
    spoken = wait_for("a word on speech", lambda: (s := found["status"].name).startswith(("Ses", "Konuşma")) and s, 15)
    print(f"grid-words: after Dinle: {spoken}")
    if spoken != "Ses çıkışı bulunamadı":
        print("grid-words: the speech module did not answer", file=sys.stderr)
        failed = True
    sys.exit(1 if failed else 0)


main()
