"""A virtual desktop for the end-to-end tests: an X server, and the buses
and registry that assistive technology talks through. Every wait polls
with a time limit."""

import os
import subprocess
import sys
import tempfile
import time

from gi.repository import Gio, GLib

WAIT_LIMIT = 60  # seconds; generous, for slow and sanitized builds


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def wait_for(what, probe):
    """Polls probe() until it returns something true; returns that."""
    deadline = time.monotonic() + WAIT_LIMIT
    while True:
        result = probe()
        if result:
            return result
        if time.monotonic() > deadline:
            fail(what)
        time.sleep(0.05)


class Processes:
    """The helper processes, ended in reverse order of their start."""

    def __init__(self, work):
        self.work = work
        self.started = []

    def start(self, name, arguments, **options):
        with open(os.path.join(self.work, name + ".log"), "w") as log:
            process = subprocess.Popen(arguments, stdout=log, stderr=subprocess.STDOUT, **options)
        self.started.append((name, process))
        return process

    def log(self, name):
        """What the process started under that name wrote, if any."""
        try:
            with open(os.path.join(self.work, name + ".log")) as log:
                return log.read()
        except FileNotFoundError:
            return ""

    def stop(self):
        for _, process in reversed(self.started):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()


def read_line(descriptor, what):
    """The first line a process writes to the pipe descriptor."""
    data = b""
    deadline = time.monotonic() + WAIT_LIMIT
    os.set_blocking(descriptor, False)
    while not data.endswith(b"\n"):
        try:
            chunk = os.read(descriptor, 4096)
        except BlockingIOError:
            chunk = None
        if chunk == b"":
            break
        if chunk:
            data += chunk
        elif time.monotonic() > deadline:
            break
        else:
            time.sleep(0.05)
    os.close(descriptor)
    if not data.strip():
        fail(what + " did not start")
    return data.decode().strip()


def start_display(processes):
    """The X server on the first free display; sets DISPLAY in this
    process's environment."""
    readable, writable = os.pipe()
    # No reset when the last client leaves: the bus launcher sets the
    # accessibility bus's address on the root window and disconnects, and a
    # reset would take the address away again. Qt 5 reads it there at start;
    # without it, it registers with the registry before its own connection to
    # the bus is up, and never appears.
    processes.start("xvfb", ["Xvfb", "-displayfd", str(writable), "-screen", "0",
                             "1280x1024x24", "-nolisten", "tcp", "-noreset"],
                    pass_fds=[writable])
    os.close(writable)
    os.environ["DISPLAY"] = ":" + read_line(readable, "Xvfb")
    os.environ.pop("WAYLAND_DISPLAY", None)


def start_buses(processes):
    """A session bus, the accessibility bus and the registry; sets the
    session bus's address in this process's environment."""
    readable, writable = os.pipe()
    processes.start("session-bus", ["dbus-daemon", "--session", "--nofork",
                                    "--print-address=" + str(writable)], pass_fds=[writable])
    os.close(writable)
    os.environ["DBUS_SESSION_BUS_ADDRESS"] = read_line(readable, "the session bus")

    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    processes.start("a11y-bus", ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
    a11y_address = wait_for("the accessibility bus did not start",
                            lambda: bus_address(session))
    a11y = Gio.DBusConnection.new_for_address_sync(
        a11y_address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
        | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
    wait_for("the accessibility bus's address is not on the root window",
             lambda: a11y_address in subprocess.run(["xprop", "-root", "AT_SPI_BUS"],
                                                    capture_output=True, text=True).stdout)
    processes.start("registry", ["/usr/libexec/at-spi2-registryd"])
    wait_for("the AT-SPI registry did not start",
             lambda: has_owner(a11y, "org.a11y.atspi.Registry"))


def has_owner(bus, name):
    reply = bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus",
                          "org.freedesktop.DBus", "NameHasOwner", GLib.Variant("(s)", (name,)),
                          None, 0, -1, None)
    return reply.unpack()[0]


def bus_address(session):
    """The accessibility bus's address, once its launcher answers."""
    if not has_owner(session, "org.a11y.Bus"):
        return None
    try:
        reply = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                                  None, None, 0, -1, None)
    except GLib.Error:
        return None
    return reply.unpack()[0]


def run(check):
    """Runs check(processes) and ends every process it started; on failure,
    shows what the program wrote."""
    with tempfile.TemporaryDirectory() as work:
        processes = Processes(work)
        try:
            check(processes)
        except SystemExit:
            print("--- output of corvelle:\n" + processes.log("corvelle"), file=sys.stderr)
            raise
        finally:
            processes.stop()
    return 0
