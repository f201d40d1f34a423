"""A person at a keyboard, as steps in time, for the scripts that play a real game and keep its
replay (play_desktop.py in the window, tests/web/play_page.py in the page): a tap holds a key
100 to 130 ms, a move holds an arrow longer, fire is held in stretches. Steps are ('down',
ACTION), ('up', ACTION) and ('pause', SECONDS); the actions are fire, left, right, up and down,
each script pressing its own key for them."""

ACTIONS = ['fire', 'left', 'right', 'up', 'down']


def tap_seconds(rng):
    return rng.uniform(0.100, 0.130)


def play(rng, seconds):
    """Some seconds of play, as (time, 'down' or 'up', action): fire held in stretches on one
    hand, taps and holds of the arrows on the other."""
    events = []
    at = 0.0
    while at < seconds:
        start = at + rng.uniform(0.05, 0.6)
        end = min(start + rng.uniform(1.5, 4.0), seconds)
        events += [(start, 'down', 'fire'), (end, 'up', 'fire')]
        at = end
    at = rng.uniform(0, 0.3)
    while at < seconds - 0.2:
        way = rng.choice(['left', 'right', 'left', 'right', 'up', 'down'])
        held = tap_seconds(rng) if rng.random() < 0.5 else rng.uniform(0.2, 0.8)
        events += [(at, 'down', way), (min(at + held, seconds), 'up', way)]
        at += held + rng.uniform(0.15, 0.7)
    return sorted(events)


def in_slices(events, slice_seconds):
    """The events as steps, a slice of time at a time: keys stay held from one slice to the
    next, so that the game can be looked at between slices with nothing let go."""
    steps, now, end = [], 0.0, slice_seconds
    for at, kind, action in events:
        while at >= end:
            steps.append(('pause', end - now))
            yield steps
            steps, now, end = [], end, end + slice_seconds
        if at > now:
            steps.append(('pause', at - now))
            now = at
        steps.append((kind, action))
    yield steps
