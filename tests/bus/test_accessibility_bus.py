#!/usr/bin/env python3
"""The program's windows as a screen reader reads them: over the AT-SPI bus.

Starts the program under an X server, D-Bus session bus and AT-SPI bus of its
own, walks through the windows by keyboard as JOURNEYS says, and reads each
shown window's accessible tree from outside the process with pyatspi. Fails when

- an interactive control gives a listener nothing to know it by: no name of its
  own and no labelled-by relation to a named label outside its ancestors (a
  screen reader leaves those out and announces the container once instead). A
  combo box's name is its current value, so a combo box needs such a label;
- two controls of one window cannot be told apart: same role, name and labels;
- a top-level window is not published as a frame, dialog or alert, or not with
  the role WINDOWS gives it, or not named by its title as X shows it.

A new window joins with an entry in WINDOWS and the steps that reach it in
JOURNEYS; a shown window that is not listed is still checked, by the general
rules.

    test_accessibility_bus.py PROGRAM                the checks
    test_accessibility_bus.py PROGRAM --dump WINDOW  prints that window's tree
"""

import argparse
import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from dataclasses import dataclass, field

# Every wait polls until this many seconds have passed: a loaded machine may
# take long to start an X server, two buses and the program.
WAIT_SECONDS = float(os.environ.get("CORVALEN_BUS_WAIT_SECONDS", "60"))
POLL_SECONDS = 0.05


@dataclass(frozen=True)
class Window:
    role: str  # the role it is published with
    marker: tuple  # (role, name) of a node that only this window has


WINDOWS = {
    "main": Window("frame", ("push button", "Get My Compatibility With My Coworker")),
    "results": Window("frame", ("page tab", "Your Career Profile")),
    "report": Window("dialog", ("push button", "Save")),
    "about": Window("dialog", ("link", "Click here for more details")),
    "exit": Window("frame", ("push button", "Refer A Friend Now")),
    "name missing": Window("alert", ("label", "Please enter your name")),
    "team": Window("frame", ("push button", "Update")),
    "unsaved team": Window("alert", ("label", "Do you want to save the changes to this team?")),
}

# Each journey starts the program afresh. Its steps:
#   ("shows", window)              the window comes up; every shown window is checked
#   ("opens", window, role, name)  a node of the window comes up (an open menu);
#                                  every shown window is checked
#   ("gone", window)               the window is no longer shown
#   ("keys", window, [keys])       xdotool types the keys into the window
#   ("text", window, name, text)   the text box of that name gets the text
#   ("ends",)                      the program ends, with status 0
JOURNEYS = {
    "a reading": [
        ("shows", "main"),
        ("keys", "main", ["alt+h"]),
        ("opens", "main", "menu item", "About Software"),
        ("keys", "main", ["a"]),
        ("shows", "about"),
        ("keys", "about", ["Return"]),
        ("gone", "about"),
        ("text", "main", "Your name", "Ann"),
        ("text", "main", "Your coworker's name", "Bob"),
        ("keys", "main", ["alt+g"]),
        ("shows", "results"),
        ("gone", "main"),
        ("keys", "results", ["alt+p"]),
        ("shows", "report"),
    ],
    "leaving": [
        ("shows", "main"),
        ("keys", "main", ["alt+g"]),
        ("shows", "name missing"),
        ("keys", "name missing", ["Return"]),
        ("gone", "name missing"),
        ("keys", "main", ["alt+f", "x"]),
        ("shows", "exit"),
        ("keys", "exit", ["Return"]),
        ("ends",),
    ],
    "a team": [
        ("shows", "main"),
        ("keys", "main", ["alt+f", "t"]),
        ("shows", "team"),
        ("gone", "main"),
        ("text", "team", "Name", "Ann"),
        ("keys", "team", ["alt+a"]),
        ("text", "team", "Name", "Bob"),
        ("keys", "team", ["alt+a"]),
        ("text", "team", "Name", "Cy"),
        ("keys", "team", ["alt+a", "ctrl+Tab"]),
        ("opens", "team", "page tab", "Pairs"),
        ("keys", "team", ["Escape"]),
        ("shows", "unsaved team"),
        ("keys", "unsaved team", ["alt+n"]),
        ("shows", "main"),
        ("gone", "team"),
    ],
}

WINDOW_ROLES = {"frame", "dialog", "alert"}
INTERACTIVE_ROLES = {
    "push button", "toggle button", "check box", "radio button", "combo box", "entry", "password text",
    "spin button", "slider", "link", "page tab", "menu item", "check menu item", "radio menu item",
}


class Failure(Exception):
    pass


def wait_for(what, condition, explain=lambda: ""):
    """Polls until condition returns something true; fails after WAIT_SECONDS."""
    deadline = time.monotonic() + WAIT_SECONDS
    while True:
        pump_events()
        result = condition()
        if result:
            return result
        if time.monotonic() > deadline:
            detail = explain()
            raise Failure(f"waited {WAIT_SECONDS:.0f} s for {what}" + (f"; {detail}" if detail else ""))
        time.sleep(POLL_SECONDS)


def pump_events():
    # libatspi hears of changes by D-Bus signals, handled in the GLib loop.
    if "gi.repository.GLib" in sys.modules:
        from gi.repository import GLib
        context = GLib.MainContext.default()
        while context.iteration(False):
            pass


# --- a window's tree, read once ---------------------------------------------------

@dataclass
class Node:
    role: str
    name: str
    states: frozenset
    labels: list  # (role, name, is an ancestor) of each labelled-by target
    path: str
    depth: int
    accessible: object
    children: list = field(default_factory=list)

    def describe(self):
        return f'{self.role} "{self.name}"' if self.name else self.role


def read_tree(accessible, path="", ancestors=()):
    import pyatspi
    role = accessible.getRoleName()
    name = accessible.name or ""
    states = frozenset(pyatspi.stateToString(s) for s in accessible.getState().getStates())
    labels = []
    for relation in accessible.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            for i in range(relation.getNTargets()):
                target = relation.getTarget(i)
                if target is not None:
                    labels.append((target.getRoleName(), target.name or "", any(target == a for a in ancestors)))
    here = (f"{path} > " if path else "") + (f'{role} "{name}"' if name else role)
    node = Node(role, name, states, labels, here, len(ancestors), accessible)
    if role == "list" and ancestors and ancestors[-1].getRoleName() == "combo box" and "showing" not in states:
        # A combo box's closed pop-up list: its items are the box's values.
        return node
    for index in range(accessible.childCount):
        child = accessible.getChildAtIndex(index)
        if child is not None:
            node.children.append(read_tree(child, f"{here} [{index}]", ancestors + (accessible,)))
    return node


def walk(node):
    yield node
    for child in node.children:
        yield from walk(child)


def render(node):
    lines = []
    for n in walk(node):
        line = "  " * n.depth + n.describe()
        states = sorted(n.states & {"focusable", "focused", "showing", "active", "modal"})
        if states:
            line += "  [" + ", ".join(states) + "]"
        if n.labels:
            line += "  labelled by " + ", ".join(f'{r} "{m}"' for r, m, _ in n.labels)
        lines.append(line)
    return "\n".join(lines)


def has_node(window, role, name):
    return any(n.role == role and (name is None or n.name == name) for n in walk(window))


def kind_of(window):
    return next((kind for kind, w in WINDOWS.items() if has_node(window, *w.marker)), None)


# --- the rules -----------------------------------------------------------------------

def is_interactive(node):
    return (node.role in INTERACTIVE_ROLES or "focusable" in node.states
            or (node.role == "text" and "editable" in node.states))


def is_closed_list_of_combo_box(node, parent):
    return parent is not None and parent.role == "combo box" and "showing" not in node.states


def faults_of(window, expected, title):
    faults = []
    if window.role not in WINDOW_ROLES:
        faults.append(f"published as {window.role}, which is no window role ({', '.join(sorted(WINDOW_ROLES))})")
    elif expected and window.role != expected.role:
        faults.append(f"published as {window.role}, not as {expected.role}")
    if title is None:
        faults.append("no X window of the program lies where it says it is")
    elif window.name != title:
        faults.append(f'named "{window.name}", not by its title "{title}"')

    seen = {}

    def visit(node, parent):
        if is_interactive(node) and not is_closed_list_of_combo_box(node, parent):
            own_name = "" if node.role == "combo box" else node.name.strip()
            labels = [m for _, m, ancestor in node.labels if m.strip() and not ancestor]
            if not own_name and not labels:
                containers = [f'{r} "{m}"' for r, m, ancestor in node.labels if ancestor]
                faults.append(f"{node.path}: nothing tells a listener what it is: "
                              + ("its name is its current value" if node.role == "combo box" else "it has no name")
                              + ", and no label outside its ancestors labels it"
                              + (f" (only its container: {', '.join(containers)})" if containers else ""))
            key = (node.role, node.name, tuple(sorted(m for _, m, _ in node.labels)))
            if key in seen:
                faults.append(f"{node.path}: a listener cannot tell it from {seen[key]} (same role, name and labels)")
            else:
                seen[key] = node.path
        for child in node.children:
            visit(child, node)

    visit(window, None)
    return faults


# --- the processes ---------------------------------------------------------------------

class Session:
    """An X server, a D-Bus session bus, the AT-SPI bus it starts, and the program."""

    def __init__(self, program):
        self.program = program
        self.folder = tempfile.mkdtemp(prefix="corvalen-bus-")
        self.processes = []
        self.program_process = None
        self.environment = {k: v for k, v in os.environ.items()
                            if k not in ("DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "WAYLAND_DISPLAY",
                                         "SESSION_MANAGER", "NO_AT_BRIDGE", "QT_QPA_PLATFORM")}
        runtime = self.folder_for("runtime")
        os.chmod(runtime, 0o700)
        self.environment.update({
            "HOME": self.folder_for("home"),
            "XDG_RUNTIME_DIR": runtime,
            "XDG_CONFIG_HOME": self.folder_for("config"),
            "XDG_CACHE_HOME": self.folder_for("cache"),
            "XDG_DATA_HOME": self.folder_for("data"),
            "GSETTINGS_BACKEND": "memory",
            "LANG": "C.UTF-8",
            "LC_ALL": "C.UTF-8",
        })
        self.log = open(os.path.join(self.folder, "processes.log"), "wb")

    def folder_for(self, name):
        path = os.path.join(self.folder, name)
        os.makedirs(path)
        return path

    def start(self, name, command, environment=None):
        # A process group of its own: what it starts in turn ends with it.
        process = subprocess.Popen(command, env=environment or self.environment, start_new_session=True,
                                   stdout=subprocess.PIPE, stderr=self.log)
        self.processes.append((name, process))
        return process

    def first_line_of(self, name, process):
        deadline = time.monotonic() + WAIT_SECONDS
        data = b""
        while not data.endswith(b"\n"):
            if time.monotonic() > deadline:
                raise Failure(f"{name} did not start within {WAIT_SECONDS:.0f} s\n{self.log_tail()}")
            if select.select([process.stdout], [], [], POLL_SECONDS)[0]:
                chunk = os.read(process.stdout.fileno(), 256)
                if not chunk:
                    raise Failure(f"{name} ended (status {process.wait()}) before it started\n{self.log_tail()}")
                data += chunk
        return data.decode().strip()

    def start_buses(self):
        # The server picks a free display and writes its number once it accepts connections.
        xvfb = self.start("Xvfb", ["Xvfb", "-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp",
                                   "-noreset"])
        self.environment["DISPLAY"] = ":" + self.first_line_of("Xvfb", xvfb)
        # The session bus starts at-spi-bus-launcher when the accessibility bus
        # is first asked for, with this environment, display included.
        bus = self.start("dbus-daemon", ["dbus-daemon", "--session", "--nofork", "--nopidfile", "--print-address=1"])
        self.environment["DBUS_SESSION_BUS_ADDRESS"] = self.first_line_of("dbus-daemon", bus)
        os.environ.clear()
        os.environ.update(self.environment)
        import pyatspi  # noqa: F401 - reads the buses' addresses from the environment now set
        wait_for("the AT-SPI bus and its registry", self.registry_answers, self.log_tail)

    @staticmethod
    def registry_answers():
        import pyatspi
        try:
            return pyatspi.Registry.getDesktop(0).getRoleName() == "desktop frame"
        except Exception:  # noqa: BLE001 - not up yet
            return False

    def start_program(self):
        environment = dict(self.environment, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        self.program_process = self.start("the program", [self.program], environment)

    def stop_program(self):
        process = self.program_process
        self.program_process = None
        if process and process.poll() is None:
            os.killpg(process.pid, signal.SIGTERM)
            try:
                process.wait(10)
            except subprocess.TimeoutExpired:
                os.killpg(process.pid, signal.SIGKILL)
                process.wait()

    def stop(self):
        self.stop_program()
        for _, process in reversed(self.processes):
            if process.poll() is None:
                os.killpg(process.pid, signal.SIGTERM)
                try:
                    process.wait(10)
                except subprocess.TimeoutExpired:
                    os.killpg(process.pid, signal.SIGKILL)
                    process.wait()
            if process.stdout:
                process.stdout.close()
        self.log.close()
        shutil.rmtree(self.folder, ignore_errors=True)

    def log_tail(self):
        self.log.flush()
        with open(self.log.name, "rb") as log:
            text = log.read().decode(errors="replace").strip()
        return "what the processes wrote:\n" + text[-3000:] if text else ""

    # -- the program's windows on the bus --

    def application(self):
        import pyatspi
        process = self.program_process
        if process.poll() is not None:
            raise Failure(f"the program ended with status {process.returncode}\n{self.log_tail()}")
        desktop = pyatspi.Registry.getDesktop(0)
        desktop.clear_cache()
        for index in range(desktop.childCount):
            app = desktop.getChildAtIndex(index)
            try:
                if app is not None and app.get_process_id() == process.pid:
                    return app
            except Exception:  # noqa: BLE001 - an application that just left
                continue
        return None

    def shown_windows(self):
        """The trees of the program's shown top-level windows; [] until it is on the bus."""
        import pyatspi
        for _ in range(10):
            app = self.application()
            if app is None:
                return []
            try:
                app.clear_cache()
                windows = [app.getChildAtIndex(i) for i in range(app.childCount)]
                return [read_tree(w) for w in windows
                        if w is not None and w.getState().contains(pyatspi.STATE_SHOWING)]
            except Failure:
                raise
            except Exception:  # noqa: BLE001 - the tree changed while it was read
                time.sleep(POLL_SECONDS)
        return []

    def shown_window(self, kind):
        return next((w for w in self.shown_windows() if kind_of(w) == kind), None)

    def what_is_shown(self):
        shown = [f"{w.describe()} ({kind_of(w) or 'unlisted'})" for w in self.shown_windows()]
        return "shown: " + (", ".join(shown) if shown else "no window")

    def wait_for_window(self, kind):
        return wait_for(f"the {kind} window", lambda: self.shown_window(kind), self.what_is_shown)

    # -- input --

    def x_window_of(self, window):
        """The program's X window whose geometry is the accessible window's extents."""
        import pyatspi
        box = window.accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        wanted = (box.x, box.y, box.width, box.height)
        found = self.xdotool(["search", "--onlyvisible", "--pid", str(self.program_process.pid)], check=False)
        for window_id in found.split():
            shell = self.xdotool(["getwindowgeometry", "--shell", window_id], check=False)
            values = dict(line.split("=", 1) for line in shell.splitlines() if "=" in line)
            if all(k in values for k in ("X", "Y", "WIDTH", "HEIGHT")) and wanted == tuple(
                    int(values[k]) for k in ("X", "Y", "WIDTH", "HEIGHT")):
                return window_id
        return None

    def title_of(self, window):
        window_id = self.x_window_of(window)
        return None if window_id is None else self.xdotool(["getwindowname", window_id]).rstrip("\n")

    def xdotool(self, arguments, check=True):
        result = subprocess.run(["xdotool"] + arguments, env=self.environment, capture_output=True, text=True,
                                timeout=WAIT_SECONDS)
        if check and result.returncode != 0:
            raise Failure(f"xdotool {' '.join(arguments)} failed: {result.stderr.strip()}")
        return result.stdout

    def type_keys(self, kind, keys):
        window = self.wait_for_window(kind)
        # Without a window manager nothing gives a window the focus by itself.
        window_id = wait_for(f"the X window of the {kind} window", lambda: self.x_window_of(window))
        self.xdotool(["windowfocus", "--sync", window_id])
        self.xdotool(["key", "--clearmodifiers", "--delay", "100"] + keys)

    def set_text(self, kind, name, text):
        boxes = [n for n in walk(self.wait_for_window(kind)) if n.role in ("text", "entry") and n.name == name]
        if len(boxes) != 1:
            raise Failure(f'the {kind} window has {len(boxes)} text boxes named "{name}", not one')
        box = boxes[0].accessible
        box.queryEditableText().setTextContents(text)
        wait_for(f'"{text}" in the text box "{name}"', lambda: box.queryText().getText(0, -1) == text)


# --- running --------------------------------------------------------------------------

def check_shown(session, journey, report):
    """Adds each shown window's faults to report, keyed by journey and window."""
    for window in session.shown_windows():
        kind = kind_of(window)
        title = session.title_of(window)
        found = faults_of(window, WINDOWS.get(kind), title)
        if not found:
            continue
        key = f"{kind or 'an unlisted'} window ({journey})"
        if key not in report:
            report[key] = ([], render(window))
        report[key][0].extend(f for f in found if f not in report[key][0])


def run_journey(session, journey, steps, dump, report):
    session.start_program()
    try:
        for step in steps:
            action, arguments = step[0], step[1:]
            if action == "shows":
                window = session.wait_for_window(arguments[0])
                if dump == arguments[0]:
                    print(render(window))
                    return
            elif action == "opens":
                kind, role, name = arguments
                wait_for(f'{role} "{name}" to show in the {kind} window',
                         lambda: any(n.role == role and n.name == name and "showing" in n.states
                                     for w in session.shown_windows() if kind_of(w) == kind for n in walk(w)),
                         session.what_is_shown)
            elif action == "gone":
                wait_for(f"the {arguments[0]} window to go", lambda: session.shown_window(arguments[0]) is None,
                         session.what_is_shown)
            elif action == "keys":
                session.type_keys(*arguments)
            elif action == "text":
                session.set_text(*arguments)
            elif action == "ends":
                process = session.program_process
                wait_for("the program to end", lambda: process.poll() is not None, session.what_is_shown)
                if process.returncode != 0:
                    report[f"the end ({journey})"] = ([f"the program ended with status {process.returncode}"],
                                                      session.log_tail())
            else:
                raise Failure(f"no such step: {step}")
            if action in ("shows", "opens") and not dump:
                check_shown(session, journey, report)
    except Failure as failure:
        report[f"the journey ({journey})"] = ([str(failure)], "")
    finally:
        session.stop_program()


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("program")
    parser.add_argument("--dump", choices=sorted(WINDOWS), help="print this window's tree, check nothing")
    parser.add_argument("--skip", metavar="REASON", help="say why this build skips the test; status 77")
    options = parser.parse_args()

    if options.skip:
        print(f"[  SKIPPED ] all journeys: {options.skip}")
        return 77
    # Importing connects to nothing yet: the first desktop asked for does, once
    # our own buses are up.
    try:
        import gi
        gi.require_version("Atspi", "2.0")
        import pyatspi  # noqa: F401
        found = True
    except (ImportError, ValueError):
        found = False
    if not found:
        print(f"{sys.executable} cannot read the AT-SPI bus: no pyatspi; scripts/setup.sh --test installs "
              f"python3-pyatspi for the system's python3")
        return 1
    for tool in ("Xvfb", "dbus-daemon", "xdotool"):
        if shutil.which(tool) is None:
            print(f"{tool} is missing; scripts/setup.sh --test installs it")
            return 1

    session = Session(os.path.abspath(options.program))
    report = {}
    try:
        session.start_buses()
        for journey, steps in JOURNEYS.items():
            if options.dump and ("shows", options.dump) not in steps:
                continue
            run_journey(session, journey, steps, options.dump, report)
            if options.dump:
                break
    except Failure as failure:
        report["the set-up"] = ([str(failure)], "")
    finally:
        session.stop()

    if report:
        print("Over AT-SPI, as a screen reader reads them:")
        for where, (faults, detail) in report.items():
            print(f"\n{where}:\n  " + "\n  ".join(faults))
            if detail.startswith("what the processes wrote"):
                print("  " + detail.replace("\n", "\n  "))
            elif detail:
                print("  its tree as the bus shows it:\n    " + detail.replace("\n", "\n    "))
        return 1
    if not options.dump:
        print(f"{len(JOURNEYS)} journeys: every window shown was published as a window, "
              f"and every control in it could be named and told apart")
    return 0


if __name__ == "__main__":
    sys.exit(main())
