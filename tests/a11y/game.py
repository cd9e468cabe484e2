"""The game as a screen reader's client finds it on the accessibility bus, through pyatspi.

    game.py tree   checks the game's tree and the news it tells while a game is played by keys
    game.py play   plays the running game by keys until it scores, as a blind player would:
                   by what the game's area says of the block in hand and of the cursor's column
    game.py stop   stops the game through the game menu
    game.py latest prints the latest news, which the game's area holds as its description

Keys go to the focused window through xdotool. Every wait is for a condition, with a bound.
"""
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

BOUND = 120  # seconds for any one condition, on a busy machine
PARTS = ["Score", "Crown", "Next", "Well", "Gauge", "Power", "Quit", "Start", "Pause", "Phase"]
# The column each colour is thrown into: blocks of a colour pile up until four make a line.
COLUMNS = {"red": 1, "green": 2, "blue": 3, "yellow": 4, "magenta": 5, "wildcard": 6}

news = []    # what the game told in its status line, in order
values = []  # the parts that told a new value


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def pump():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def asked(condition):
    """The condition's answer; false while the program does not answer (it may be busy)."""
    try:
        return condition()
    except Exception:
        return None


def wait_for(what, condition, bound=BOUND):
    deadline = time.monotonic() + bound
    while True:
        pump()
        result = asked(condition)
        if result:
            return result
        if time.monotonic() > deadline:
            fail("timed out waiting for %s; the last news: %r" % (what, news[-5:]))
        time.sleep(0.05)


def key(*keys):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *keys], check=True)


def find(root, predicate, depth=0):
    if root is None or depth > 12:
        return None
    try:
        if predicate(root):
            return root
        for child in root:
            found = find(child, predicate, depth + 1)
            if found is not None:
                return found
    except Exception:  # an object that went away while the tree was read
        return None
    return None


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name.lower() == "morvandelsik":
            return app
    return None


def game_area():
    app = application()
    if app is None:
        return None
    return find(app, lambda o: o.childCount == len(PARTS) and o[2].name == "Next block")


def part(area, name):
    return area[PARTS.index(name)]


def text_of(obj):
    t = obj.queryText()
    return t.getText(0, t.characterCount)


def listen(event):
    try:
        if event.type.startswith("object:state-changed:showing") and event.detail1 \
                and event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
            news.append(event.source.name)
        elif event.type.startswith("object:property-change:accessible-value"):
            values.append(event.source.name)
    except Exception:  # an object that went away
        pass


def told(pattern):
    """Whether the game told the news: heard as it showed, or still in the status line (an event
    read late, on a busy machine, may find its object gone or changed)."""
    def heard():
        if any(re.search(pattern, n) for n in news):
            return True
        area = game_area()
        line = part(area, "Phase") if area is not None else None
        return line is not None and any(re.search(pattern, c.name) for c in line)
    return heard


def answer(read):
    """What the program answers, asked again while it is too busy to answer."""
    return wait_for("an answer from the game", lambda: (read(),))[0]


def next_text(area):
    return answer(lambda: text_of(part(area, "Next")))


def held_colour(area):
    m = re.match(r"In hand: (\w+)", next_text(area))
    return m.group(1) if m else None


def column(area):
    m = re.search(r"(\d+)", answer(lambda: text_of(part(area, "Well"))))
    return int(m.group(1)) if m else 0


def play(area, bound=180):
    """Throws each block onto those of its colour until the score moves."""
    deadline = time.monotonic() + bound
    while answer(lambda: part(area, "Score").queryValue().currentValue) == 0:
        if time.monotonic() > deadline:
            fail("no line in %d seconds of play" % bound)
        target = COLUMNS.get(held_colour(area), 7)
        for _ in range(10):
            here = column(area)
            if here == target:
                break
            key("Left" if here > target else "Right")
            # A key may be too short for the game to see: press again if the cursor stays.
            end = time.monotonic() + 2
            while column(area) == here and time.monotonic() < end:
                pump()
                time.sleep(0.02)
        before = next_text(area)
        key("space")
        end = time.monotonic() + 3
        while next_text(area) == before and time.monotonic() < end:
            pump()
            time.sleep(0.05)
        pump()


def game_menu():
    bar = find(application(), lambda o: o.getRole() == pyatspi.ROLE_MENU_BAR)
    return bar[0][0] if bar is not None and bar[0].childCount else None


def until(condition, bound):
    """Whether the condition comes true within the bound."""
    deadline = time.monotonic() + bound
    while not asked(condition):
        if time.monotonic() > deadline:
            return False
        pump()
        time.sleep(0.05)
    return True


def stop(area):
    """Stops the game by the key of the game menu's item, the menu opened as a screen reader
    opens it: Alt chords could reach the game out of order while the screen reader answered each
    key late on a busy machine. A key the menu was not yet ready for is pressed again."""
    over = lambda: part(area, "Phase").name.startswith("Game over")
    showing = lambda: game_menu().getState().contains(pyatspi.STATE_SHOWING)
    opener = lambda: find(application(), lambda o: o.getRole() == pyatspi.ROLE_MENU_BAR)[0]
    for _ in range(4):
        if not asked(showing):
            asked(lambda: opener().queryAction().doAction(0))
            wait_for("the game menu open", showing)
        key("q")
        if until(over, 30):
            return
    fail("the game did not stop; the menu shows: %s, the phase's line: %r"
         % (asked(showing), asked(lambda: part(area, "Phase").name)))


def check(condition, message):
    if not condition:
        fail(message)


def tree():
    area = wait_for("the game's area on the bus", game_area)
    states = area.getState()
    check(states.contains(pyatspi.STATE_FOCUSABLE), "the game's area cannot take the focus")
    wait_for("the focus on the game's area",
             lambda: area.getState().contains(pyatspi.STATE_FOCUSED))
    check("No game" in area.description, "the area says nothing before a game: %r" % area.description)
    line = part(area, "Phase")
    check(line.childCount > 0 and line[0].getRole() == pyatspi.ROLE_NOTIFICATION,
          "no notification in the status line")

    roles = {"Score": pyatspi.ROLE_LABEL, "Crown": pyatspi.ROLE_PUSH_BUTTON,
             "Gauge": pyatspi.ROLE_PROGRESS_BAR, "Power": pyatspi.ROLE_LABEL,
             "Phase": pyatspi.ROLE_STATUS_BAR}
    for name, role in roles.items():
        check(part(area, name).getRole() == role,
              "%s has role %s" % (name, part(area, name).getRoleName()))
    for name in ["Score", "Power", "Gauge"]:
        check(part(area, name).queryValue().currentValue == 0, name + " is not 0 before a game")
    check(text_of(part(area, "Score")) == "0", "the score's text")
    check(text_of(part(area, "Gauge")) == "no colour lit", "the gauge's text")

    # The menus by what they do, in the player's language; their captions stay as drawn.
    app = application()
    bar = find(app, lambda o: o.getRole() == pyatspi.ROLE_MENU_BAR)
    check(bar is not None, "no menu bar")
    check([m.name for m in bar] == ["Game", "Options"], "menu bar: %r" % [m.name for m in bar])
    menu = game_menu()
    items = [i.name for i in menu if i.getRole() == pyatspi.ROLE_MENU_ITEM] if menu else []
    check(items[:4] == ["Start", "Pause", "Stop the game", "Quit Morvandelsik"], "menu: %r" % items)

    pyatspi.Registry.registerEventListener(listen, "object:property-change:accessible-value",
                                           "object:state-changed:showing")
    key("ctrl+n")
    wait_for("the start told", told(r"^Playing"))
    check(re.search(r"In hand: \w+", text_of(part(area, "Next"))), "the block in hand")
    play(area)
    wait_for("the score told once the chain settled", told(r"Score [1-9]\d*\."))
    wait_for("the score's value on the bus", lambda: "Score" in values)
    steps = [n for n in news if re.search(r"Score \d+\.", n)]
    check(len(steps) == len(set(steps)), "a score told twice: %r" % steps)
    key("p")
    wait_for("the pause told", told(r"^Paused"))
    count = len([n for n in news if n.startswith("Playing")])
    key("p")
    wait_for("the resume told", lambda: len([n for n in news if n.startswith("Playing")]) > count)
    stop(area)
    wait_for("the end told", told(r"^Game over.*Final score [1-9]"))

    # The game made the ten best: its row is selected in the table beside the game.
    def table():
        t = find(application(), lambda o: o.getRole() == pyatspi.ROLE_TABLE)
        return t if t is not None and t.queryTable().nSelectedRows > 0 else None
    rows = wait_for("the new row selected in the ten best", table).queryTable().getSelectedRows()
    check(list(rows) == [0], "selected rows %r" % list(rows))
    print("a11y tree: passed")


def main():
    if sys.argv[1:] == ["tree"]:
        tree()
    elif sys.argv[1:] == ["play"]:
        play(wait_for("the game's area on the bus", game_area))
    elif sys.argv[1:] == ["latest"]:
        print(wait_for("the game's area on the bus", game_area).description)
    elif sys.argv[1:] == ["stop"]:
        stop(wait_for("the game's area on the bus", game_area))
    else:
        fail("usage: game.py tree | play | stop | latest")


main()
