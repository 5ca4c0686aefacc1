#!/usr/bin/env python3
"""Writes the tutorial-*-kill-* and tutorial-*-quit-* scenarios: for every step of a phase, the game
is killed (or quit) at that step, and the phase is played again by touches to the next one; at the
end the whole tutorial is finished by touches. Stray touches land on the mask at every step.

Run it from anywhere after changing the table below; it rewrites the scripts beside it."""

from pathlib import Path

# Each phase: its steps in order, as (seconds to wait for it, stray touches once it shows, the touches
# that finish it). Stray touches come at once, before a tap step takes a touch, and avoid the target.
BASE = [
    (10, [], []),
    (10, ["tap 100 500", "tap 450 820"], ["wait 2", "tap 270 600"]),
    (10, ["tap 400 400"], []),
    (30, ["tap 100 700"], ["wait 2", "tap 270 600"]),
    (10, ["tap 300 500"], []),
    (60, ["tap 120 500"], []),
    (60, ["tap 420 800"], []),
    (240, ["tap 270 500"], []),
    (10, ["tap 270 500", "tap 100 850"], ['tap "$50"']),
    (10, ["tap 270 600", "tap 100 150"], ["wait 1", "tap 497 319"]),
]
AIRFIELD = [
    (10, [], []),
    (10, [], []),
    (10, [], ["tap 270 500"]),
    (10, ["tap 100 850", "tap 450 830"], ["tap 450 702"]),
    (10, [], []),
]
WAR = [
    (60, [], []),
    (10, ["tap 100 500"], []),
    (10, ["tap 270 500", "tap 60 891"], ["tap 270 891"]),
    (10, ["wait 1", "tap 100 400", "tap 446 308"], ["tap 446 240"]),
    (10, ["wait 1", "tap 100 200", "tap 450 600"], ["tap 280 440"]),
    (10, ["wait 1", "tap 104 736", "tap 434 736"], ["tap 270 738"]),
    (30, [], []),
    (30, [], ["wait 2", "tap 270 500"]),
    (30, [], []),
    (30, [], []),
    (30, ["tap 100 300"], ["wait 2", 'tap "Collect"']),
    (10, ["tap 100 300"], ["wait 2", 'tap "Continue"']),
]
PHASES = [("Base", BASE), ("Airfield", AIRFIELD), ("War_Onboarding", WAR)]
# Steps whose conditions hold as they start: the stop for them comes as the next one starts.
TRANSIENT = {("Airfield", 1), ("War_Onboarding", 1), ("War_Onboarding", 9)}
# The steps each script stops at, so that no script plays for long.
SCRIPTS = [("Base", 1, 5), ("Base", 6, 8), ("Base", 9, 10), ("Airfield", 1, 5), ("War_Onboarding", 1, 6),
           ("War_Onboarding", 7, 12)]
STOPS = [("kill", "kill", "killed"), ("quit", "relaunch 5", "quit")]


def play(name, steps, upto=None, stray=False):
    """The touches from the phase's start up to (not including) step `upto`, or to its end."""
    lines = []
    for number in range(1, (len(steps) if upto is None else upto - 1) + 1):
        timeout, taps, finish = steps[number - 1]
        if (name, number) not in TRANSIENT:
            lines.append(f"until tutorial == {name}.{number} {timeout}")
        if stray:
            lines += taps
        lines += finish
    return lines


def script(name, first, last, word, stop, said):
    index = [phase for phase, _ in PHASES].index(name)
    steps = PHASES[index][1]
    lines = [
        f"# Written by tutorial-steps.py; change its table, not this file. The game is {said} at every",
        f"# step from {first} to {last} of the tutorial's phase \"{name}\", which then starts again and is played",
        "# by touches, with stray touches on the mask, up to the next stop; at last the whole tutorial is",
        "# finished by touches.",
    ]
    for phase, earlier in PHASES[:index]:
        lines += play(phase, earlier)
    for number in range(first, last + 1):
        lines.append(f"# {stop} at step {number}")
        lines += play(name, steps, number, stray=True)
        timeout = steps[number - 1][0]
        at = number + 1 if (name, number) in TRANSIENT else number
        lines.append(f"until tutorial == {name}.{at} {timeout}")
        lines.append(word)
    lines += play(name, steps, stray=True)
    for phase, later in PHASES[index + 1:]:
        lines += play(phase, later)
    lines.append("until tutorial == done 10")
    lines.append('expect "Upgrades"')
    return "\n".join(lines) + "\n"


if __name__ == "__main__":
    here = Path(__file__).resolve().parent
    for name, first, last in SCRIPTS:
        for stop, word, said in STOPS:
            path = here / f"tutorial-{name.split('_')[0].lower()}-{stop}-{first}-{last}.drive"
            path.write_text(script(name, first, last, word, stop, said))
