#!/usr/bin/env python3
"""What a screen reader hears of the running window, read through AT-SPI.

Starts the program on a virtual X server with a private session bus and the accessibility bus,
then checks every slider-edit's name, description, value and range, the window's role, where the
focus starts and where Tab takes it, and that the hidden timing label stays silent while the
animation runs. Usage: atspi_window_test.py PATH_TO_QUAXEL. Exits 77 when a tool is missing.
"""

import importlib.util
import os
import shutil
import subprocess
import sys
import time

SKIP = 77
BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
CAPTION = "Schnitte durch den RGB-Farbwürfel mit HSL-Werten  (F1: Hilfe)"
# The colour swatch, which Tab visits after the RGB panel: a plain drawing box.
SWATCH_ROLE = "filler"

# Caption, description, smallest and largest value, panel by panel in the order Tab visits them.
SLIDER_EDITS = [
    ("Rot", "Rotanteil: 0 bis 255", 0, 255),
    ("Grün", "Grünanteil: 0 bis 255", 0, 255),
    ("Blau", "Blauanteil: 0 bis 255", 0, 255),
    ("Farb", "Farbton: 0 bis 240 (240 entspricht 360°)", 0, 240),
    ("Sätti", "Sättigung: 0 bis 240 (240 entspricht 100 %)", 0, 240),
    ("Helli", "Helligkeit: 0 bis 240 (240 entspricht 100 %)", 0, 240),
    ("Kipp", "Kippwinkel in Grad: 0 bis 180 (über 90 von unten gesehen)", 0, 180),
    ("Dreh", "Drehwinkel in Grad: −180 bis 180", -180, 180),
    ("Rota", "Rotationswinkel in Grad: −180 bis 180", -180, 180),
    ("x-S", "Lage des Schnitts x: −180 bis 180 (Schnitt z-y rechts unten)", -180, 180),
    ("y-S", "Lage des Schnitts y: −180 bis 180 (Schnitt x-z links unten)", -180, 180),
    ("z-S", "Lage des Schnitts z: −180 bis 180 (Hauptbild)", -180, 180),
]


def skip(reason):
    print(f"SKIP: {reason}")
    sys.exit(SKIP)


def missing_tool():
    for tool in ("Xvfb", "xdotool", "dbus-run-session"):
        if not shutil.which(tool):
            return f"{tool} is not installed"
    if not os.access(BUS_LAUNCHER, os.X_OK):
        return f"{BUS_LAUNCHER} is missing (package at-spi2-core)"
    if importlib.util.find_spec("pyatspi") is None:
        return f"{sys.executable} has no pyatspi (package python3-pyatspi)"
    return None


class Failures:
    def __init__(self):
        self.messages = []

    def check(self, condition, message):
        if not condition:
            self.messages.append(message)
            print(f"FAIL: {message}")


def wait_for(predicate, timeout, interval=0.05):
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value or time.monotonic() > deadline:
            return value
        time.sleep(interval)


def start_display():
    """A virtual X server on a free display; returns the process and the display name. It must
    not reset when its last client leaves (the bus launcher is one), or the program could meet
    it closed."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
         "-noreset"],
        pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        number = pipe.readline().strip()
    if not number:
        raise RuntimeError("Xvfb did not start")
    return server, f":{number}"


def find_window(pyatspi):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "quaxel" and app.childCount > 0:
            return app.getChildAtIndex(0)
    return None


def descendants(root):
    found = []
    for i in range(root.childCount):
        child = root.getChildAtIndex(i)
        found.append(child)
        found.extend(descendants(child))
    return found


def focused(pyatspi, everything):
    # The client keeps states it has read; without an event loop it would not see them change.
    for a in everything:
        a.clear_cache()
    hits = [a for a in everything if a.getState().contains(pyatspi.STATE_FOCUSED)]
    return hits[0] if len(hits) == 1 else None


def moved_on(now, previous):
    return now if now is not None and now != previous else None


def describe(accessible):
    return f"{accessible.getRoleName()} {accessible.name!r}" if accessible else "nothing"


def check_slider_edits(failures, controls):
    for caption, description, low, high in SLIDER_EDITS:
        slider = controls.get(("slider", caption))
        field = controls.get(("text", caption))
        failures.check(slider is not None and field is not None, f"{caption}: slider and field")
        if slider is None or field is None:
            continue
        for control in (slider, field):
            failures.check(control.description == description,
                           f"{describe(control)}: description {control.description!r}")
        value = slider.queryValue()
        shown = field.queryText().getText(0, -1)
        failures.check(str(round(value.currentValue)) == shown,
                       f"{caption}: value {value.currentValue} while the field shows {shown!r}")
        failures.check((value.minimumValue, value.maximumValue) == (low, high),
                       f"{caption}: range {value.minimumValue}..{value.maximumValue}")


def check_tab_order(pyatspi, failures, everything):
    start = wait_for(lambda: focused(pyatspi, everything), 5)
    failures.check(describe(start) == "check box 'Gitter'", f"focus at start on {describe(start)}")
    expected = ["check box 'Animation'"]
    for caption, _, _, _ in SLIDER_EDITS:
        expected += [f"slider {caption!r}", f"text {caption!r}"]
        if caption == "Blau":
            expected.append(f"{SWATCH_ROLE} 'Aktuelle Farbe'")
    expected.append("check box 'Gitter'")  # and round again
    previous = start
    for wanted in expected:
        subprocess.run(["xdotool", "key", "Tab"], check=True)
        now = wait_for(lambda: moved_on(focused(pyatspi, everything), previous), 5)
        failures.check(describe(now) == wanted,
                       f"Tab after {describe(previous)} reached {describe(now)}, not {wanted}")
        if now is None:
            return
        previous = now


def click(accessible, pyatspi):
    x, y, width, height = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", str(x + width // 2), str(y + height // 2),
                    "click", "1"], check=True)


def check_silent_label(pyatspi, failures, controls):
    """Runs the animation for a second and listens to what the window says meanwhile."""
    from gi.repository import GLib

    heard = []

    def listen(event):
        heard.append((event.type, event.source.getRoleName(), event.source.name))

    kinds = ("object:property-change:accessible-name", "object:property-change:accessible-value",
             "object:text-changed")
    pyatspi.Registry.registerEventListener(listen, *kinds)
    animation = controls[("check box", "Animation")]
    GLib.timeout_add(300, lambda: click(animation, pyatspi))
    GLib.timeout_add(1300, lambda: click(animation, pyatspi))
    GLib.timeout_add(1800, lambda: pyatspi.Registry.stop())
    pyatspi.Registry.start()
    pyatspi.Registry.deregisterEventListener(listen, *kinds)

    failures.check(any(role == "slider" for _, role, _ in heard),
                   "the sliders were not heard moving while the animation ran")
    labels = [(kind, name) for kind, role, name in heard if role == "label"]
    failures.check(not labels, f"labels were heard {len(labels)} times while the animation ran, "
                               f"first {labels[:3]}")


def run(quaxel):
    failures = Failures()
    processes = []
    try:
        server, display = start_display()
        processes.append(server)
        os.environ["DISPLAY"] = display
        processes.append(subprocess.Popen([BUS_LAUNCHER, "--launch-immediately"],
                                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        # Connects to the accessibility bus, which must be the one just started.
        import pyatspi

        environment = dict(os.environ, QT_QPA_PLATFORM="xcb",
                           QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        environment.pop("QT_SCALE_FACTOR", None)
        program = subprocess.Popen([quaxel], env=environment)
        processes.append(program)

        window = wait_for(lambda: find_window(pyatspi), 15, 0.2)
        if window is None:
            failures.check(False, f"the window did not appear on the accessibility bus (X server "
                                  f"on {display} exit code {server.poll()}, program exit code "
                                  f"{program.poll()})")
            return failures
        # Without a window manager nobody gives the window the keyboard; a click or a window
        # manager would.
        subprocess.run(["xdotool", "search", "--sync", "--name", "^Schnitte durch den RGB",
                        "windowfocus", "--sync"], check=True, stdout=subprocess.DEVNULL,
                       timeout=10)
        failures.check(window.getRoleName() == "frame", f"window role {window.getRoleName()}")
        failures.check(window.name == CAPTION, f"window name {window.name!r}")

        everything = descendants(window)
        controls = {(a.getRoleName(), a.name): a for a in everything
                    if a.getRoleName() in ("slider", "text", "check box")}
        # The hidden focus button and timing label are not offered: the captions are the only
        # labels.
        failures.check(not any(a.getRoleName() == "push button" for a in everything),
                       "a push button (the hidden focus button) is offered")
        labels = sorted(a.name for a in everything if a.getRoleName() == "label")
        failures.check(labels == sorted(caption for caption, _, _, _ in SLIDER_EDITS),
                       f"labels offered: {labels}")

        check_slider_edits(failures, controls)
        check_tab_order(pyatspi, failures, everything)
        check_silent_label(pyatspi, failures, controls)
    finally:
        for process in reversed(processes):
            process.terminate()
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                process.kill()
    return failures


def main():
    if len(sys.argv) != 2:
        sys.exit(f"usage: {sys.argv[0]} PATH_TO_QUAXEL")
    reason = missing_tool()
    if reason:
        skip(reason)
    # A session bus of our own, so that the accessibility bus and the program meet nobody else.
    if os.environ.get("QUAXEL_PRIVATE_BUS") != "1":
        os.environ["QUAXEL_PRIVATE_BUS"] = "1"
        os.execvp("dbus-run-session", ["dbus-run-session", "--", sys.executable, *sys.argv])
    failures = run(os.path.abspath(sys.argv[1]))
    if failures.messages:
        print(f"{len(failures.messages)} check(s) failed")
        sys.exit(1)
    print("all checks passed")


if __name__ == "__main__":
    main()
