"""What the AT-SPI process tests share: failing with a message, and finding
the program on the accessibility bus."""
import sys
import time

import pyatspi


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def find_application(name):
    # The program registers itself once the accessibility bus has come up.
    for _ in range(50):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name:
                return app
        time.sleep(0.1)
    fail("no application %r on the accessibility bus" % name)
