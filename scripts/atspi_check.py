"""What a screen reader receives from Orvanta, read over AT-SPI.

Starts the calculator, dumps role, name and description of every text field and push
button, then, on the page "求 利 率", types into the single-sum discount rate group through
AT-SPI, presses its compute button twice through its AT-SPI action and prints the text and
value events that arrive in each phase. Then it opens the working with F2 from the result
field and dumps that window as a screen reader gets it. Fails when a text field has no name,
when two result fields share a name (a screen reader could not tell them apart), when the
result field raises no event after a press, or when the working is not a frame, its summary
says nothing, or its text holds a private-use character or a power a reader cannot speak.

Each step waits for what it expects to arrive (the calculator on the bus, the tab chosen,
the texts typed, a text event of the result field after each press), however long a busy
machine takes, up to a generous deadline; so an event is counted in the phase it belongs to.

Usage: atspi_check.py path/to/orvanta   (inside a D-Bus session with an X display)
"""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

APP_NAME = "orvanta"
TAB = "求 利 率"
GROUP = "一次性收付款的折现率"
INPUTS = {"终 值": "200", "现 值": "100", "期 数": "10"}
BUTTON = "计算"
RESULT = "折现率(%) 计算结果"
RESULT_SUFFIX = " 计算结果"  # how every result field's name ends
PRESSES = ("first press", "second press, same result")
WORKING = "计算过程"  # the working window's title begins so
F2_KEYCODE = 68  # F2 in the X server's usual keymap
NOT_STARTED = 3  # the exit status when the calculator never reached the bus
TICK_MS = 100
DEADLINE_S = 30  # how long any one awaited thing may take to arrive


def walk(node, depth=0):
    yield node, depth
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child, depth + 1)


def describe(node):
    return f"{node.getRoleName()}\t{node.name!r}\t{node.description!r}"


def find_app():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name.lower() == APP_NAME:
            return app
    return None


class Check:
    def __init__(self, exe):
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
        self.proc = subprocess.Popen([exe], env=env)
        self.loop = GLib.MainLoop()
        self.failures = []
        self.events = []  # (phase, type, role, name, data)
        self.phase = "start"
        self.app = None
        self.named = {}
        # Each step: what it does (or None), then what it waits for (or None) and a few
        # words that say so when it never comes.
        self.steps = iter([
            (None, self.app_found, "the calculator on the AT-SPI bus"),
            (None, lambda: self.tab() is not None, f"the page tab {TAB!r}"),
            (self.dump_tree, None, ""),
            (self.choose_tab, self.group_enabled, f"the group {GROUP!r} enabled by its tab"),
            (self.type_inputs, self.inputs_typed, "the typed texts in their fields"),
        ] + [(lambda phase=phase: self.press(phase), self.result_changed,
              f"a text event of the result field after the {phase}") for phase in PRESSES]
            + [(self.finish, None, ""),
               (self.open_working, lambda: self.working() is not None, "the working window"),
               (self.dump_working, None, "")])
        self.awaited = None  # (condition, words, deadline) of the step under way
        pyatspi.Registry.registerEventListener(
            self.on_event, "object:text-changed", "object:property-change:accessible-value",
            "object:value-changed")

    def on_event(self, event):
        try:
            name, role = event.source.name, event.source.getRoleName()
        except Exception:  # the source may be gone already
            name, role = "?", "?"
        self.events.append((self.phase, event.type, role, name, str(event.any_data)))

    def controls(self, node, role):
        return [n for n, _ in walk(node) if n.getRole() == role]

    def tick(self):
        try:
            if self.awaited is None:
                action, condition, words = next(self.steps)
                if action is not None:
                    action()
                self.awaited = (condition, words, time.monotonic() + DEADLINE_S)
            condition, words, deadline = self.awaited
            if condition is None or condition():
                self.awaited = None
            elif time.monotonic() > deadline:
                raise RuntimeError(f"waited {DEADLINE_S} s in vain for {words}")
            return True
        except StopIteration:  # every step done
            self.loop.quit()
            return False
        except Exception as error:  # a failure, not a hang
            self.failures.append(f"{type(error).__name__}: {error}")
            self.loop.quit()
            return False

    def app_found(self):
        if self.proc.poll() is not None:
            raise RuntimeError(f"the calculator exited with status {self.proc.returncode}")
        self.app = find_app()
        return self.app is not None

    def tab(self):
        return next((t for t in self.controls(self.app, pyatspi.ROLE_PAGE_TAB) if t.name == TAB),
                    None)

    def group(self):
        return next((n for n, _ in walk(self.app) if n.name == GROUP), None)

    # Only the page in view is enabled: the group is, once its tab has been chosen.
    def group_enabled(self):
        group = self.group()
        return group is not None and group.getState().contains(pyatspi.STATE_ENABLED)

    def inputs_typed(self):
        return all(self.named[name].queryText().getText(0, -1) == text
                   for name, text in INPUTS.items())

    # A press has shown its result once the result field's new text arrived.
    def result_changed(self):
        return any(phase == self.phase and kind.startswith("object:text-changed:insert")
                   and name == RESULT for phase, kind, _, name, _ in self.events)

    def dump_tree(self):
        print("== accessible tree: every page tab, frame, text field and push button")
        for node, depth in walk(self.app):
            if node.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_PUSH_BUTTON,
                                  pyatspi.ROLE_PAGE_TAB) or (
                    node.getRole() == pyatspi.ROLE_PANEL and node.name):
                print("  " * min(depth, 8) + describe(node))
        fields = self.controls(self.app, pyatspi.ROLE_TEXT)
        if not fields:
            self.failures.append("no text field found")
        for field in fields:
            if not field.name.strip():
                self.failures.append(f"a text field has no name: {describe(field)}")
        results = [field.name for field in fields if field.name.endswith(RESULT_SUFFIX)]
        print(f"== {len(results)} result fields")
        for name in sorted({name for name in results if results.count(name) > 1}):
            self.failures.append(f"result fields share the name {name!r}")

    def choose_tab(self):
        self.phase = "choosing the tab"
        self.tab().queryAction().doAction(0)

    def type_inputs(self):
        group = self.group()
        print(f"== the group {GROUP}")
        for node, _ in walk(group):
            print("  " + describe(node))
        # Labels carry the same names as their fields: only fields and buttons count.
        self.named = {n.name: n for n, _ in walk(group)
                      if n.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_PUSH_BUTTON)}
        self.phase = "typing"
        for name, text in INPUTS.items():
            self.named[name].queryEditableText().setTextContents(text)

    def press(self, phase):
        self.phase = phase
        self.named[BUTTON].queryAction().doAction(0)

    def finish(self):
        result = self.named.get(RESULT)
        if result is None:
            raise RuntimeError(f"no result field named {RESULT}")
        print(f"== pressed {BUTTON!r} through its action "
              f"{self.named[BUTTON].queryAction().getName(0)!r}; "
              f"the result field reads {result.queryText().getText(0, -1)!r}")
        print("== events, by phase")
        for event in self.events:
            print("  " + "\t".join(event))
        for phase in PRESSES:
            if not any(p == phase and name == RESULT for p, _, _, name, _ in self.events):
                self.failures.append(f"no event arrived for the result field: {phase}")

    def working(self):
        return next((n for n, _ in walk(self.app)
                     if n.getRole() == pyatspi.ROLE_FRAME and n.name.startswith(WORKING)), None)

    # A click into the result field, then F2, as a user opens the working.
    def open_working(self):
        self.phase = "opening the working"
        box = self.named[RESULT].queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        pyatspi.Registry.generateMouseEvent(box.x + box.width // 2, box.y + box.height // 2,
                                            "b1c")
        GLib.timeout_add(300, lambda: pyatspi.Registry.generateKeyboardEvent(
            F2_KEYCODE, None, pyatspi.KEY_PRESSRELEASE) and False)

    def dump_working(self):
        window = self.working()
        print(f"== the working window: {describe(window)}")
        for node, depth in walk(window):
            if node.getRole() in (pyatspi.ROLE_FILLER,) and not node.name:
                continue
            print("  " * min(depth, 8) + describe(node))
            if node.getRole() == pyatspi.ROLE_TEXT or node.name == "结果摘要":
                try:
                    text = node.queryText().getText(0, -1)
                except NotImplementedError:
                    text = node.description
                for line in text.splitlines():
                    print("  " * min(depth + 1, 9) + "| " + line)
                if any(0xE000 <= ord(c) <= 0xF8FF or c in "\ufdd0\ufdd1" for c in text):
                    self.failures.append("a private-use character in the working's text")
                if "⁻" in text or "⁽" in text:
                    self.failures.append("a superscript power in the spoken working")
        summary = next((n for n, _ in walk(window) if n.name == "结果摘要"), None)
        if summary is None or not summary.description:
            self.failures.append("the working's summary says nothing")

    def run(self):
        GLib.timeout_add(TICK_MS, self.tick)
        self.loop.run()
        if self.proc.poll() is None:
            self.proc.terminate()
            self.proc.wait(timeout=10)
        for failure in self.failures:
            print("FAIL: " + failure)
        if not self.failures:
            return 0
        return 1 if self.app is not None else NOT_STARTED


if __name__ == "__main__":
    sys.exit(Check(sys.argv[1]).run())
