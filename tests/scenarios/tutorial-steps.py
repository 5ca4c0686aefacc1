#!/usr/bin/env python3
"""Writes the tutorial-*-kill-* and tutorial-*-quit-* scenarios: for every step of a phase, the game
is killed (or quit) at that step, and the phase is played again by touches to the next one; at the
end the whole tutorial is finished by touches. Stray touches come at every step that can take one.

Run it from anywhere after changing the table below; it rewrites the scripts beside it."""

from pathlib import Path

# Each phase: its steps in order, as (seconds to wait for it, stray touches once it shows, the touches
# that finish it). Stray touches come at once, before a tap step takes a touch: off the target, on its
# neighbours, on the guide and her bubble (the guide takes the touches on her, the bubble lets them
# through), and on the mask. Steps that end as they start (TRANSIENT) take none.
BASE = [
    (10, [], []),
    (10, ["tap 400 500", "tap 117 891"], []),
    (10, ["tap 100 500", "tap 450 820", "tap 170 260", "expect menu == none", "tap 330 200"],
     ["wait 2", "tap 270 600"]),
    (10, ["tap 400 400", "tap 300 180"], []),
    (30, ["tap 100 700", "tap 170 260"], ["wait 2", "tap 270 600"]),
    (10, ["tap 300 500", "tap 170 260"], []),
    (60, ["tap 120 500", "tap 330 200"], []),
    (60, ["tap 420 800", "tap 219 891"], []),
    (240, ["tap 270 500", "tap 494 406"], []),
    (10, ["tap 270 500", "tap 100 850", "tap 450 769"], ['tap "$50"']),
    (10, ["tap 270 600", "tap 100 150", "tap 440 406"], ["wait 1", "tap 494 406"]),
]
AIRFIELD = [
    (10, [], []),
    (10, ["tap 300 600"], []),
    (10, ["tap 170 260", "tap 400 150"], ["tap 270 500"]),
    (10, ["tap 100 850", "tap 450 830", "tap 450 600"], ["tap 450 702"]),
    (10, ["tap 100 700"], []),
]
WAR = [
    (60, [], []),
    (10, ["tap 100 500", "tap 321 891"], []),
    (10, ["tap 270 500", "tap 219 891", "tap 423 891"], ["tap 321 891"]),
    (10, ["tap 446 240"], []),
    (10, ["wait 1", "tap 100 400", "tap 446 308"], ["tap 446 240"]),
    (10, ["tap 280 440"], []),
    (10, ["wait 1", "tap 100 200", "tap 450 600"], ["tap 280 440"]),
    (10, ["tap 270 738"], []),
    (10, ["wait 1", "tap 104 736", "tap 434 736"], ["tap 270 738"]),
    (30, ["tap 270 738", "tap 458 193"], []),
    (30, ["tap 458 193", "tap 498 42"], ["wait 2", "tap 270 500"]),
    (30, [], []),
    (30, ["tap 270 738"], []),
    (30, ["tap 100 300", "tap 458 193"], ["wait 2", 'tap "Collect"']),
    (10, ["tap 100 300", "tap 270 252"], ["wait 2", 'tap "Continue"']),
]
PHASES = [("Base", BASE), ("Airfield", AIRFIELD), ("War_Onboarding", WAR)]
# Steps whose conditions hold as they start: the stop for them comes as the next one starts.
TRANSIENT = {("Base", 1), ("Airfield", 1), ("War_Onboarding", 1), ("War_Onboarding", 12)}
# The steps each script stops at, so that no script plays for long.
SCRIPTS = [("Base", 1, 5), ("Base", 6, 8), ("Base", 9, 11), ("Airfield", 1, 5), ("War_Onboarding", 1, 9),
           ("War_Onboarding", 10, 15)]
STOPS = [("kill", "kill", "killed"), ("quit", "relaunch 5", "quit")]
# From this step on the first war is won: a quit writes it, so the next launch keeps the war and ends
# the phase instead of playing it again.
# A quit from that step on ends the tutorial, so each later step gets a quit script of its own.
WAR_WON = ("War_Onboarding", 14)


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
    if stop == "quit" and name == WAR_WON[0]:
        last = min(last, max(first, WAR_WON[1]))
    index = [phase for phase, _ in PHASES].index(name)
    steps = PHASES[index][1]
    lines = [
        f"# Written by tutorial-steps.py; change its table, not this file. The game is {said} at every",
        f"# step from {first} to {last} of the tutorial's phase \"{name}\", which then starts again and is played",
        "# by touches, with stray touches, up to the next stop; at last the whole tutorial is finished by",
        "# touches. A quit once the first war is won keeps the war, and the tutorial is over.",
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
        if stop == "quit" and name == WAR_WON[0] and number >= WAR_WON[1]:
            lines += ["until tutorial == done 10", 'expect "Upgrades"']
            return "\n".join(lines) + "\n"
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
            if stop == "quit" and name == WAR_WON[0]:
                for number in range(max(first, WAR_WON[1] + 1), last + 1):
                    path = here / f"tutorial-{name.split('_')[0].lower()}-{stop}-{number}-{number}.drive"
                    path.write_text(script(name, number, number, word, stop, said))
