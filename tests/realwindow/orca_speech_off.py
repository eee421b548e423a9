#!/usr/bin/python3
"""Runs Debian's Orca with speech and braille off and its debug log in LOG.

  orca_speech_off.py LOG

What Orca would say stands in the log as its "SPEECH OUTPUT" lines. Orca's
own --debug-file is written in blocks, so that a test could not wait for a
line; here the same log is written line by line.
"""
import runpy
import sys

log = sys.argv[1]
sys.argv = ["orca", "--disable", "speech", "--disable", "braille"]
script = runpy.run_path("/usr/bin/orca", run_name="orca_launcher")

from orca import debug  # noqa: E402  (the launcher has set the module path)

debug.debugLevel = debug.LEVEL_ALL
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(log, "w", buffering=1)
sys.exit(script["main"]())
