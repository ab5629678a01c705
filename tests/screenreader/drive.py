#!/usr/bin/python3
"""Drives a running program as a user's assistive technology does, over the AT-SPI bus.

Starts the program (with Qt's AT-SPI bridge switched on), waits until it shows up on the
accessibility bus, then carries out the steps in the order they are given:

  --print             writes what the visible windows show, one line per showing object:
                      "role: name", then " = text" when its text differs from its name, then
                      " [checked]" or " [selected]" when it is; indented by depth.
  --set NAME TEXT     puts TEXT into the editable field whose accessible name is NAME (the
                      label a screen reader says), as an AT does through EditableText.
  --clear NAME        empties the editable field whose accessible name is NAME, as --set with
                      no text (an empty argument does not survive every caller's lists).
  --press NAME        presses the button (or page tab) whose accessible name is NAME, through
                      its Action interface.
  --wait LINE         waits until LINE is one of the --print lines (indentation aside).

Controls are found by their accessible names among the showing objects of the visible windows,
never by object names. Each step waits up to --timeout seconds for what it needs; a control
that does not appear, a name that two showing controls share, or a line that is not shown in
time fails the run (exit status 1) with what the windows showed. The program is ended after
the last step.

    drive.py [--timeout S] STEP... -- PROGRAM [ARGS...]
"""

import argparse
import os
import subprocess
import sys
import time

try:
    import pyatspi
except ImportError as error:  # the python3-pyatspi package is missing
    print(f"FAIL: cannot import pyatspi ({error})", file=sys.stderr)
    sys.exit(1)


class Failure(Exception):
    pass


def start_program(command):
    """Starts the program with Qt's AT-SPI bridge on, on the X display of the session."""
    environment = dict(os.environ)
    environment["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
    environment["QT_QPA_PLATFORM"] = "xcb"
    return subprocess.Popen(command, env=environment)


def end_program(program):
    program.terminate()
    try:
        program.wait(timeout=10)
    except subprocess.TimeoutExpired:
        program.kill()
        program.wait()


def find_application(pid, deadline):
    """The program's application object on the bus, once its windows are there."""
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            app = desktop.getChildAtIndex(index)
            try:
                if app is not None and app.get_process_id() == pid and app.childCount > 0:
                    return app
            except Exception:  # an application that left the bus while we asked
                continue
        time.sleep(0.2)
    return None


def text_of(accessible):
    """The text of an object with a Text interface (a field's value), else None."""
    try:
        text = accessible.queryText()
    except NotImplementedError:
        return None
    return text.getText(0, text.characterCount)


MARKS = ((pyatspi.STATE_CHECKED, "checked"), (pyatspi.STATE_SELECTED, "selected"))


def one_line(text):
    return text.replace("\\", "\\\\").replace("\n", "\\n").replace("\r", "\\r")


def line_of(accessible):
    name = accessible.name or ""
    line = f"{accessible.getRoleName()}: {one_line(name)}"
    text = text_of(accessible)
    if text and text != name:
        line += f" = {one_line(text)}"
    states = accessible.getState()
    marks = [mark for state, mark in MARKS if states.contains(state)]
    if marks:
        line += " [" + ", ".join(marks) + "]"
    return line


def showing(app):
    """(depth, accessible) of every showing object of the visible windows, in tree order.

    A hidden object's children are not visited: the hidden pages of a page control repeat the
    names of the page in front, and a screen reader does not read them."""
    found = []

    def visit(accessible, depth):
        if accessible is None or len(found) >= 5000:
            return
        try:
            if not accessible.getState().contains(pyatspi.STATE_SHOWING):
                return
            found.append((depth, accessible))
            for index in range(accessible.childCount):
                visit(accessible.getChildAtIndex(index), depth + 1)
        except Exception:  # an object that went away while we read it
            return

    for index in range(app.childCount):
        visit(app.getChildAtIndex(index), 0)
    return found


def describe(app):
    return ["  " * depth + line_of(accessible) for depth, accessible in showing(app)]


def editable(accessible):
    try:
        accessible.queryEditableText()
    except NotImplementedError:
        return False
    return accessible.getState().contains(pyatspi.STATE_EDITABLE)


PRESS_ACTIONS = ("press", "click", "activate")


def press_action(accessible):
    """The index of the object's press action, or None when it has none or is disabled."""
    if not accessible.getState().contains(pyatspi.STATE_ENABLED):
        return None
    try:
        action = accessible.queryAction()
    except NotImplementedError:
        return None
    for index in range(action.nActions):
        if action.getName(index).lower() in PRESS_ACTIONS:
            return index
    return None


def wait_for(what, find, app, timeout):
    """Calls find() until it answers something other than None, up to the timeout."""
    deadline = time.monotonic() + timeout
    while True:
        found = find()
        if found is not None:
            return found
        if time.monotonic() >= deadline:
            raise Failure(f"waited {timeout:g} s for {what}; the windows show:\n"
                          + "\n".join(describe(app)))
        time.sleep(0.25)


def the_one(app, name, fits, kind):
    """The one showing object named `name` that fits; None while there is none."""
    matches = [accessible for _, accessible in showing(app)
               if (accessible.name or "") == name and fits(accessible)]
    if len(matches) > 1:
        raise Failure(f"{len(matches)} showing {kind}s are named {name!r}")
    return matches[0] if matches else None


def set_text(app, name, text, timeout):
    field = wait_for(f"an editable field named {name!r}",
                     lambda: the_one(app, name, editable, "editable field"), app, timeout)
    if not field.queryEditableText().setTextContents(text):
        raise Failure(f"the field {name!r} refused the text {text!r}")
    wait_for(f"the field {name!r} to hold {text!r}",
             lambda: True if text_of(field) == text else None, app, timeout)


def press(app, name, timeout):
    button = wait_for(f"an enabled button named {name!r}",
                      lambda: the_one(app, name, lambda a: press_action(a) is not None,
                                      "button"), app, timeout)
    if not button.queryAction().doAction(press_action(button)):
        raise Failure(f"the button {name!r} did not take the press")


def wait_line(app, line, timeout):
    wanted = line.strip()
    wait_for(f"the line {wanted!r}",
             lambda: True if wanted in (shown.strip() for shown in describe(app)) else None,
             app, timeout)


class Step(argparse.Action):
    """Keeps the steps in the order of the command line."""

    def __call__(self, parser, namespace, values, option_string=None):
        steps = getattr(namespace, "steps", None) or []
        steps.append((self.dest, values))
        namespace.steps = steps


def main():
    parser = argparse.ArgumentParser(
        description=__doc__.splitlines()[0],
        usage="%(prog)s [--timeout S] STEP... -- PROGRAM [ARGS...]")
    parser.add_argument("--timeout", type=float, default=30.0,
                        help="seconds each step may wait (30)")
    parser.add_argument("--print", dest="print", nargs=0, action=Step,
                        help="print what the visible windows show")
    parser.add_argument("--set", dest="set", nargs=2, metavar=("NAME", "TEXT"), action=Step,
                        help="put TEXT into the editable field named NAME")
    parser.add_argument("--clear", dest="clear", metavar="NAME", action=Step,
                        help="empty the editable field named NAME")
    parser.add_argument("--press", dest="press", metavar="NAME", action=Step,
                        help="press the button named NAME")
    parser.add_argument("--wait", dest="wait", metavar="LINE", action=Step,
                        help="wait until the windows show LINE")
    parser.add_argument("program", nargs=argparse.REMAINDER)
    options = parser.parse_args()
    steps = getattr(options, "steps", None) or []
    if options.program[:1] == ["--"]:
        options.program = options.program[1:]
    if not options.program:
        parser.error("no program to start")

    # Asking for the desktop starts the accessibility bus and its registry when they are not
    # running yet; without them there is nothing to drive.
    try:
        if pyatspi.Registry.getDesktop(0) is None:
            raise Failure("no desktop object")
    except Exception as error:
        print(f"FAIL: the accessibility bus does not answer: {error}", file=sys.stderr)
        return 1

    program = start_program(options.program)
    try:
        app = find_application(program.pid, time.monotonic() + options.timeout)
        if app is None:
            status = program.poll()
            if status is not None:
                raise Failure(f"{options.program[0]} ended with status {status} "
                              "before it showed a window")
            raise Failure(f"{options.program[0]} did not appear on the accessibility bus")
        for kind, value in steps:
            if kind == "print":
                print("\n".join(describe(app)), flush=True)
            elif kind == "set":
                set_text(app, value[0], value[1], options.timeout)
            elif kind == "clear":
                set_text(app, value, "", options.timeout)
            elif kind == "press":
                press(app, value, options.timeout)
            elif kind == "wait":
                wait_line(app, value, options.timeout)
            if program.poll() is not None:
                raise Failure(f"{options.program[0]} ended with status {program.returncode}")
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        return 1
    finally:
        end_program(program)
    return 0


if __name__ == "__main__":
    sys.exit(main())
