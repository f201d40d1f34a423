#!/usr/bin/env python3
"""The player's files under stress, with the real game and the scripted player of the tests.

Usage: scripts/stress-player-files.py [--build DIR] [--kills N] [--copies N] [--rounds N] [--seed N]

Two figures, printed at the end:

Kills. N runs (200 by default), each a whole game with fire held, its initials accepted, the
volume raised in play and the window closed, killed with SIGKILL at a random moment from shortly
before its game ends to its exit, where the player's saves are. Each save's flush is slowed by a
random 0-20 ms (a small preloaded shim), so that many kills land inside a save. Each run starts
from a table of 0 to 9 older games, so the new game always earns a place, and from the last
run's settings.
  - A broken file: the next start of the game says anything at all about the table or the
    settings (damaged, cannot read), or a file the game reads is not one it wrote whole.
  - A lost finished game: the scripted player marked that the game had ended (a mark written
    after the frame in which the last life went, and so after that frame's save), and the table
    does not hold its 1,300 points; or any older game is missing from the table.

Parallel copies. N rounds (10) of C copies (5) started together on one pair of folders. Each
copy gives one action of its own a new key in the options (up, down, left, right or pause, a
letter no copy used in the round before), then plays a whole game with fire held and enters
initials of its own. Each round begins with an empty table (ten places hold two rounds' games
of 1,300 points at most) and with the settings the last round left.
  - A lost game: a copy's initials are not in the table after the round.
  - A lost setting change: a copy's action does not have the copy's key in the settings file
    after the round.
"""
import argparse
import os
import random
import re
import signal
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# Slows each fsync by a random 0-20 ms, and marks in a log when one begins and ends, so a kill
# is seen to land inside a save.
SLOW_FLUSH = r'''
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>
static void mark(const char* what) {
    const char* log = getenv("STRESS_FLUSH_LOG");
    if (!log) return;
    int fd = open(log, O_WRONLY | O_APPEND | O_CREAT, 0644);
    if (fd < 0) return;
    if (write(fd, what, strlen(what)) < 0) {}
    close(fd);
}
int fsync(int fd) {
    static int (*real)(int);
    if (!real) real = (int (*)(int))dlsym(RTLD_NEXT, "fsync");
    mark("begun\n");
    struct timespec pause = {0, (long)(rand() % 20) * 1000000L};
    nanosleep(&pause, NULL);
    int result = real(fd);
    mark("done\n");
    return result;
}
'''

TABLE_HEAD = 'rotorstorm scores 2'
GAME_LINE = re.compile(r'^(\d+) ([A-Z]{3}) ([1-4]) \d{4}-\d{2}-\d{2} (easy|normal|hard) '
                       r'(100|75|50) \S+$')


def table_games(text):
    """The games of a table the game wrote whole, as (score, initials); None if it is not one."""
    lines = text.split('\n')
    if not text.endswith('\n') or lines[0] != TABLE_HEAD or len(lines) < 3:
        return None
    games, last = lines[1:-2], lines[-2]
    if last != 'end %d' % len(games) or not all(GAME_LINE.match(g) for g in games):
        return None
    return [(int(g.split()[0]), g.split()[1]) for g in games]


def settings_lines(text):
    """The key = value lines of a settings file the game wrote whole; None if it is not one."""
    lines = text.split('\n')
    if not text.endswith('\n') or lines[0] != 'rotorstorm settings 1':
        return None
    values = {}
    for line in lines[1:-1]:
        if ' = ' not in line:
            return None
        key, value = line.split(' = ', 1)
        values[key] = value
    return values if 'volume' in values and 'key.up' in values else None


class Game:
    def __init__(self, build, shim):
        self.build = build
        self.preload = ' '.join(p for p in [os.path.join(build, 'tests', 'libscripted_player.so'),
                                            shim] if p)
        self.binary = os.path.join(build, 'rotorstorm')

    def environment(self, data, config, script, flush_log=None):
        env = dict(os.environ, SDL_VIDEODRIVER='dummy', SDL_AUDIODRIVER='dummy',
                   XDG_DATA_HOME=data, XDG_CONFIG_HOME=config, LD_PRELOAD=self.preload,
                   ROTORSTORM_PLAYER=script)
        if flush_log:
            env['STRESS_FLUSH_LOG'] = flush_log
        return env

    def start(self, data, config, script, flush_log=None):
        return subprocess.Popen([self.binary], cwd=self.build, stdout=subprocess.DEVNULL,
                                stderr=subprocess.PIPE, text=True,
                                env=self.environment(data, config, script, flush_log))

    def run(self, data, config, script):
        process = self.start(data, config, script)
        _, said = process.communicate(timeout=120)
        return process.returncode, said


def read(path):
    try:
        with open(path) as f:
            return f.read()
    except (FileNotFoundError, UnicodeDecodeError):
        return None


def half_written(data, config):
    """The copies a save begins beside the table, the settings or a replay, by their names."""
    names = []
    for place in (data, os.path.join(data, 'replays'), config):
        if os.path.isdir(place):
            names += [n for n in os.listdir(place) if re.match(r'.*\.(txt|rsr)\.[A-Za-z0-9]{6}$', n)]
    return names


def seed_table(path, rng):
    """A table of 0 to 9 older games, none of 1,300 points, as the game writes it."""
    scores = rng.sample([s for s in range(100, 5000, 100) if s != 1300], rng.randint(0, 9))
    scores.sort(reverse=True)
    games = ['%d OLD 1 2026-01-01 normal 100 -' % s for s in scores]
    with open(path, 'w') as f:
        f.write('\n'.join([TABLE_HEAD] + games + ['end %d' % len(games)]) + '\n')
    return [(s, 'OLD') for s in scores]


def kills(game, runs, rng, scratch):
    data, config = os.path.join(scratch, 'data'), os.path.join(scratch, 'config')
    folder = os.path.join(data, 'rotorstorm')
    os.makedirs(folder)
    before_end = os.path.join(scratch, 'before-end.bmp')
    ended = os.path.join(scratch, 'ended.bmp')
    flush_log = os.path.join(scratch, 'flushes.log')
    # The game ends at frame 2707; its banner flies until about 3100, when START accepts the
    # initials; the settings are saved a second after the volume's last step, and at the exit.
    script = ('0-20 %s; 0-3000 space; 2600 shot %s; 2710 shot %s; 3100-3103 return; 3200 quit')
    broken = lost = killed = inside_a_save = left_by_kills = 0
    for run in range(runs):
        older = seed_table(os.path.join(folder, 'scores.txt'), rng)
        for mark in (before_end, ended, flush_log):
            if os.path.exists(mark):
                os.remove(mark)
        # The volume up and down by turns, so that every run has a setting to save.
        volume_key = '=' if run % 2 == 0 else '-'
        process = game.start(data, config, script % (volume_key, before_end, ended), flush_log)
        while not os.path.exists(before_end) and process.poll() is None:
            time.sleep(0.002)
        time.sleep(rng.uniform(0, 0.3))  # a run takes 0.2 to 0.7 s from there to its exit
        if process.poll() is None:
            process.send_signal(signal.SIGKILL)
            killed += 1
        process.communicate(timeout=120)
        flushes = (read(flush_log) or '').split()
        if process.returncode == -signal.SIGKILL and flushes and flushes[-1] == 'begun':
            inside_a_save += 1
        finished = os.path.exists(ended)

        left_by_kills += len(half_written(folder, os.path.join(config, 'rotorstorm')))
        status, said = game.run(data, config, '1 quit')
        games = table_games(read(os.path.join(folder, 'scores.txt')) or '')
        settings = settings_lines(read(os.path.join(config, 'rotorstorm', 'settings.txt')) or '')
        if status != 0 or said or games is None or settings is None:
            broken += 1
            print('run %d: broken: status %s, said %r, table %s, settings %s'
                  % (run, status, said, games is not None, settings is not None))
            continue
        missing = [g for g in older if g not in games]
        if missing or (finished and not any(score == 1300 for score, _ in games)):
            lost += 1
            print('run %d: lost: finished %s, table %s, older missing %s'
                  % (run, finished, games, missing))
    replays = os.path.join(folder, 'replays')
    return {'runs': runs, 'killed': killed, 'inside a save': inside_a_save, 'broken': broken,
            'lost': lost, 'half-written copies left by kills': left_by_kills,
            'left after the next start': len(half_written(folder, os.path.join(config, 'rotorstorm')))}


ACTIONS = [('up', 0), ('down', 1), ('left', 2), ('right', 3), ('pause', 6)]
LETTERS = 'abcdefghijklmnoqrstuvwy'  # not p, x or z, which the defaults give


def copy_script(action_row, key, initials):
    """The options from the title, KEYBOARD, the action's row, its new key, back twice to the
    title's menu and PLAY; a game with fire held; three initials typed and accepted; quit."""
    steps = ['title o', '5-7 return']
    frame = 10
    for _ in range(action_row):
        steps.append('%d-%d down' % (frame, frame + 2))
        frame += 4
    steps += ['%d-%d return' % (frame, frame + 2), '%d-%d %s' % (frame + 6, frame + 8, key),
              '%d-%d escape' % (frame + 12, frame + 14), '%d-%d escape' % (frame + 18, frame + 20),
              '%d-%d return' % (frame + 24, frame + 26)]
    start = frame + 30
    steps.append('%d-%d space' % (start, start + 3000))
    typing = start + 3200
    for i, letter in enumerate(initials.lower()):
        steps.append('%d-%d %s' % (typing + 4 * i, typing + 4 * i + 1, letter))
    steps += ['%d-%d return' % (typing + 20, typing + 22), '%d quit' % (typing + 200)]
    return '; '.join(steps)


def parallel(game, copies, rounds, scratch):
    data, config = os.path.join(scratch, 'data'), os.path.join(scratch, 'config')
    folder = os.path.join(data, 'rotorstorm')
    games_lost = changes_lost = 0
    for round_number in range(rounds):
        if os.path.exists(os.path.join(folder, 'scores.txt')):
            os.remove(os.path.join(folder, 'scores.txt'))
        wanted = []
        for copy in range(copies):
            action, row = ACTIONS[copy % len(ACTIONS)]
            key = LETTERS[(round_number * copies + copy) % len(LETTERS)]
            initials = 'K' + chr(ord('A') + copy) + chr(ord('A') + round_number)
            wanted.append((action, key, initials, copy_script(row, key, initials)))
        processes = [game.start(data, config, script) for _, _, _, script in wanted]
        for process in processes:
            _, said = process.communicate(timeout=300)
            if process.returncode != 0 or said:
                print('round %d: a copy ended with %s: %r' % (round_number, process.returncode,
                                                              said))
        games = table_games(read(os.path.join(folder, 'scores.txt')) or '') or []
        settings = settings_lines(read(os.path.join(config, 'rotorstorm', 'settings.txt')) or '')
        for action, key, initials, _ in wanted:
            if not any(i == initials for _, i in games):
                games_lost += 1
                print('round %d: the game of %s is not in the table %s'
                      % (round_number, initials, games))
            if not settings or settings.get('key.' + action) != key:
                changes_lost += 1
                print('round %d: key.%s is %r, not %r' % (round_number, action,
                                                          (settings or {}).get('key.' + action),
                                                          key))
    return {'copies': copies, 'rounds': rounds, 'games': copies * rounds,
            'games lost': games_lost, 'setting changes': copies * rounds,
            'setting changes lost': changes_lost}


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('--build', default=os.path.join(ROOT, 'build'))
    parser.add_argument('--kills', type=int, default=200)
    parser.add_argument('--copies', type=int, default=5)
    parser.add_argument('--rounds', type=int, default=10)
    parser.add_argument('--seed', type=int, default=None)
    options = parser.parse_args()
    seed = options.seed if options.seed is not None else random.randrange(1 << 30)
    rng = random.Random(seed)
    with tempfile.TemporaryDirectory() as scratch:
        shim = os.path.join(scratch, 'slow-flush.so')
        source = os.path.join(scratch, 'slow-flush.c')
        with open(source, 'w') as f:
            f.write(SLOW_FLUSH)
        subprocess.run(['cc', '-shared', '-fPIC', '-O2', '-o', shim, source, '-ldl'], check=True)
        print('seed %d' % seed)
        os.makedirs(os.path.join(scratch, 'kills'))
        figures = kills(Game(os.path.abspath(options.build), shim), options.kills, rng,
                        os.path.join(scratch, 'kills'))
        print('kill -9: %s' % ', '.join('%s %s' % item for item in figures.items()))
        os.makedirs(os.path.join(scratch, 'parallel'))
        together = parallel(Game(os.path.abspath(options.build), None), options.copies, options.rounds,
                            os.path.join(scratch, 'parallel'))
        print('parallel: %s' % ', '.join('%s %s' % item for item in together.items()))
    failed = figures['broken'] + figures['lost'] + figures['left after the next start'] + \
        together['games lost'] + together['setting changes lost']
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main())
