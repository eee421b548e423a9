#!/usr/bin/python3
"""Reads and drives vokta through AT-SPI, as a screen reader does.

  screen_reader.py enable          turns the desktop's accessibility on
  screen_reader.py check ROSTER    the main window's tree, a Tab's focus
                                   event, the file dialog opened by the
                                   load button's action (its window event,
                                   its list, the status bar's new name
                                   after the load), a warlord picked
                                   through the list's selection, and an
                                   entry out of range typed through the
                                   text interface (its insertion heard),
                                   and actions behind its alert refused

Every wait is bounded; a failure exits 1 with what was missing.
"""
import subprocess
import sys
import time

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

TIMEOUT = 20
BUTTONS = ["ファイル読み込み", "クリアー", "ファイル書き込み", "終了", "Ｈｅｌｐ", "Ａｂｏｕｔ"]
FIELDS = ["年齢", "棒録", "忠誠度", "軍事", "内政", "兵士", "鉄砲"]


def fail(message):
    print(f"[screen_reader] FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def enable():
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    status = GLib.Variant("(ssv)", ("org.a11y.Status", "IsEnabled", GLib.Variant("b", True)))
    bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set", status, None,
                  Gio.DBusCallFlags.NONE, 10000, None)


def pump(seconds):
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        while context.iteration(False):
            pass
        time.sleep(0.01)


def wait_for(what, find, timeout=TIMEOUT):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        try:
            found = find()
        except GLib.Error:  # a node gone meanwhile
            found = None
        if found:
            return found
        pump(0.1)
    fail(f"{what} within {timeout}s")


def children(node):
    return [child for child in node if child is not None]


def descendants(node):
    """The nodes below node; a list's items left out, as a reader does."""
    for child in children(node):
        yield child
        if child.getRoleName() != "combo box":
            yield from descendants(child)


def find(node, role, name=None):
    return next((d for d in descendants(node) if d.getRole() == role and (name is None or d.name == name)), None)


def window(pyatspi, role, name):
    for application in children(pyatspi.Registry.getDesktop(0)):
        if application.name == "vokta":
            return next((w for w in children(application) if w.getRole() == role and w.name == name), None)
    return None


def has_state(node, state):
    return node.getState().contains(state)


def labelled_by(pyatspi, node):
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            return relation.getTarget(0)
    return None


def text_of(node):
    return node.queryText().getText(0, -1)


def check_tree(pyatspi, main):
    buttons = [d.name for d in descendants(main) if d.getRole() == pyatspi.ROLE_PUSH_BUTTON]
    if buttons != BUTTONS:
        fail(f"push buttons {buttons}, not {BUTTONS}")
    fields = [d for d in descendants(main) if d.getRole() == pyatspi.ROLE_ENTRY]
    if [f.name for f in fields] != FIELDS:
        fail(f"text fields {[f.name for f in fields]}, not {FIELDS}")
    for field in fields:
        label = labelled_by(pyatspi, field)
        if label is None or label.getRole() != pyatspi.ROLE_LABEL or label.name != field.name:
            fail(f"the field {field.name} is not labelled by the label {field.name}")
    if find(main, pyatspi.ROLE_COMBO_BOX, "武将名") is None:
        fail("no combo box 武将名")
    # Where the description puts it, in the window (at 96 dpi).
    box = find(main, pyatspi.ROLE_PUSH_BUTTON, "ファイル読み込み").queryComponent().getExtents(pyatspi.WINDOW_COORDS)
    if (box.x, box.y, box.width, box.height) != (16, 272, 145, 25):
        fail(f"ファイル読み込み is at {box.x},{box.y} {box.width}x{box.height} in its window, not 16,272 145x25")


class Events:
    """The events a screen reader hears, as (type, role name, name)."""

    KINDS = ["object:state-changed:focused", "window:create", "object:property-change:accessible-name",
             "object:text-changed:insert"]

    def __init__(self, pyatspi):
        self.heard = []
        pyatspi.Registry.registerEventListener(self.hear, *self.KINDS)

    def hear(self, event):
        if event.type == "object:state-changed:focused" and not event.detail1:
            return
        self.heard.append((event.type, event.source.getRoleName(),
                           event.any_data if event.type.startswith("object:text-changed") else event.source.name))

    def wait(self, what, kind, role):
        return wait_for(what, lambda: next((e for e in self.heard if e[0] == kind and e[1] == role), None))


def check_tab_moves_focus(pyatspi, main, events):
    # Before a roster is loaded, Tab goes from the load button to 終了.
    subprocess.run(["xdotool", "key", "Tab"], check=True)
    wait_for("a focus event on 終了 after Tab",
             lambda: ("object:state-changed:focused", "push button", "終了") in events.heard)
    if not has_state(find(main, pyatspi.ROLE_PUSH_BUTTON, "終了"), pyatspi.STATE_FOCUSED):
        fail("終了 does not have the focus after Tab")


def load_through_dialog(pyatspi, main, roster, events):
    find(main, pyatspi.ROLE_PUSH_BUTTON, "ファイル読み込み").queryAction().doAction(0)
    dialog = wait_for("the dialog ファイルを開く", lambda: window(pyatspi, pyatspi.ROLE_DIALOG, "ファイルを開く"))
    if events.wait("a window opened", "window:create", "dialog")[2] != "ファイルを開く":
        fail(f"the window opened is {events.heard}")
    lists = [d for d in descendants(dialog) if d.getRole() == pyatspi.ROLE_LIST]
    if [files.name for files in lists] != ["場所の一覧", "ファイルの一覧"]:
        fail(f"the dialog's lists are named {[files.name for files in lists]}")
    lines = [item.name for files in lists for item in children(files)]
    if "busyo.bin" not in lines:
        fail(f"the dialog's lists read {lines}, without busyo.bin")
    name = wait_for("the dialog's name field", lambda: find(dialog, pyatspi.ROLE_ENTRY))
    name.queryEditableText().setTextContents(roster)
    wait_for("the typed name in the dialog", lambda: text_of(name) == roster)
    find(dialog, pyatspi.ROLE_PUSH_BUTTON, "開く").queryAction().doAction(0)
    wait_for("the dialog gone", lambda: window(pyatspi, pyatspi.ROLE_DIALOG, "ファイルを開く") is None)
    # The status bar names the file loaded.
    if roster not in events.wait("a name change of the status bar", "object:property-change:accessible-name",
                                 "status bar")[2]:
        fail(f"the status bar reads {events.heard}")


def check_pick(pyatspi, main):
    names = find(main, pyatspi.ROLE_COMBO_BOX, "武将名")
    wait_for("842 warlords in the list", lambda: names.childCount == 842)
    first = names.getChildAtIndex(0)
    names.querySelection().selectChild(0)
    selection = names.querySelection()
    wait_for("the first warlord picked", lambda: selection.nSelectedChildren == 1)
    if selection.getSelectedChild(0).name != first.name or not first.name:
        fail(f"picked {selection.getSelectedChild(0).name!r}, not the first item {first.name!r}")


def check_range_refusal(pyatspi, main, events, roster):
    age = wait_for("the field 年齢", lambda: find(main, pyatspi.ROLE_ENTRY, "年齢"))
    wait_for("年齢 enabled after the load", lambda: has_state(age, pyatspi.STATE_ENABLED))
    age.queryEditableText().setTextContents("101")
    wait_for("101 in 年齢", lambda: text_of(age) == "101")
    wait_for("the insertion of 101 heard", lambda: ("object:text-changed:insert", "entry", "101") in events.heard)
    find(main, pyatspi.ROLE_ENTRY, "棒録").queryComponent().grabFocus()  # leaving 年齢
    alert = wait_for("the alert 入力確認", lambda: window(pyatspi, pyatspi.ROLE_ALERT, "入力確認"))
    message = find(alert, pyatspi.ROLE_LABEL)
    if message is None or "値が無効です" not in message.name:
        fail(f"the alert's text reads {message.name if message else None!r}")
    # Behind the alert the main window takes nothing, as it takes no click:
    # these are done in order, before the alert's OK.
    with open(roster, "rb") as before:
        contents = before.read()
    stipend = find(main, pyatspi.ROLE_ENTRY, "棒録")
    stipend_text = text_of(stipend)
    for name in ["ファイル書き込み", "ファイル読み込み"]:
        find(main, pyatspi.ROLE_PUSH_BUTTON, name).queryAction().doAction(0)
    stipend.queryEditableText().setTextContents("7")
    find(alert, pyatspi.ROLE_PUSH_BUTTON, "OK").queryAction().doAction(0)
    wait_for("the alert gone", lambda: window(pyatspi, pyatspi.ROLE_ALERT, "入力確認") is None)
    wait_for("年齢 reset to 0", lambda: text_of(age) == "0")
    opened = [w.name for a in children(pyatspi.Registry.getDesktop(0)) if a.name == "vokta" for w in children(a)]
    if opened != ["ヴォクタル"]:
        fail(f"actions behind the alert opened {opened}")
    if text_of(stipend) != stipend_text:
        fail(f"棒録 took {text_of(stipend)!r} behind the alert")
    with open(roster, "rb") as after:
        if after.read() != contents:
            fail("the roster was written behind the alert")


def check(roster):
    import pyatspi

    main = wait_for("the frame ヴォクタル", lambda: window(pyatspi, pyatspi.ROLE_FRAME, "ヴォクタル"))
    events = Events(pyatspi)
    check_tree(pyatspi, main)
    check_tab_moves_focus(pyatspi, main, events)
    load_through_dialog(pyatspi, main, roster, events)
    check_pick(pyatspi, main)
    check_range_refusal(pyatspi, main, events, roster)
    print("[screen_reader] the tree, the focus, the dialog and the alert read as expected")


if __name__ == "__main__":
    if sys.argv[1:2] == ["enable"]:
        enable()
    elif sys.argv[1:2] == ["check"] and len(sys.argv) == 3:
        check(sys.argv[2])
    else:
        fail(__doc__)
