#!/usr/bin/env python3
"""The world's life table against the panels' own steps.
- A class that names a step for a phase in its header (`using LeaveStep = panelroot::Step<...>`,
  likewise `EnterStep`, `FrameStep`, `ScreenFrameStep`, `MapLoadedStep`) has its line in that
  phase of src/gameui/WorldLife/WorldLife.cpp (`step<CMyPanel>(WorldPhase::Leave)`); a step under
  a name of its own (`using RebornStep = ...`, a second step in one phase) has its line
  `step<CMyPanel::RebornStep>(...)`. A panel with a static `addMenuButtons()` has its
  `MenuButtons` line; one with a static `listenToModels()` or a `ListenStep` has its token
  `step<CMyPanel>(WorldPhase::Listen)` (a line written out does not count).
- What the table enters or ticks it also leaves: a module with an `Enter`, `Frame` or
  `ScreenFrame` line has a `Leave` line, unless LEFT_BY names what releases it.
- A singleton of src/gameui that loads a layout takes its accessors from `panelroot::Life`
  (src/UI/UI/PanelLife.h) unless OFF_BASE lists it; the tables and managers (no layout) and the
  NOT_PANELS may keep a plain accessor. `--list` prints the singletons off the base by kind.
Usage: life_steps.py --root SOURCE_ROOT [--list] | --self-test. Prints one line per fault and
exits 1 when there is one."""

import os
import re
import sys

# Modules the table enters or ticks with no leave line of their own, and what releases them.
LEFT_BY = {
    'VisualEffect': 'the application at exit (VisualEffect::Release); made once, kept across entries',
    'WeatherSystemManager': 'the scene\'s destructor (WeatherSystemManager::Release); made once per scene',
    'MonsterCfg': 'nothing: a table read once for the run, kept across entries',
    'CCultureTalismanUI': 'CTalismanBaseUI\'s release',
    'CGuildBossTimeUI': 'CGuildBossRankUI\'s release',
    'EquipChangeUIZOR': 'CGameMainUI\'s release (UnLoad) and EquipmentMainUI\'s',
}

# Singletons of src/gameui that load a layout and still keep an accessor of their own (not yet
# moved onto the base); this list only shrinks.
OFF_BASE = set()

# Singletons with no widgets of their own that a layout's name in their source file would count as
# panels: they keep a plain accessor, listed with the tables and managers, for the reason given.
NOT_PANELS = {
    'CCrossServerSystem': 'a manager: it hides and shows other panels by their layouts\' names',
    'CZORPosLevelGS2UData': 'a data holder: the companion position levels the server last sent',
    'PetCombInfoGSData': 'a data holder: the card combinations the server reported active',
}

PHASE_OF = {
    'EnterStep': 'Enter',
    'FrameStep': 'Frame',
    'ScreenFrameStep': 'ScreenFrame',
    'LeaveStep': 'Leave',
    'ListenStep': 'Listen',
    'MapLoadedStep': 'MapLoaded',
}
TICKS = ('Enter', 'Frame', 'ScreenFrame')

CLASS = re.compile(r'^(?:class|struct)\s+(\w+)\b[^;]*$', re.M)
STEP_DECL = re.compile(r'^\s*using\s+(\w+)\s*=\s*panelroot::Step<', re.M)
MENU_DECL = re.compile(r'^\s*static\s+void\s+addMenuButtons\s*\(\s*\)\s*;', re.M)
LISTEN_DECL = re.compile(r'^\s*static\s+void\s+listenToModels\s*\(\s*\)\s*;', re.M)
TOKEN = re.compile(r'\bstep<(\w+)(?:::(\w+))?>\(\s*WorldPhase::(\w+)')
ROW = re.compile(r'\{\s*WorldPhase::(\w+),\s*"(\w+)"')
ON_BASE = re.compile(r'public\s+(?:panelroot::)?(?:MapPanel|Life)\s*<')
ACCESSOR = re.compile(r'^\s*static\s+(\w+)\s*[*&]\s*(instance|Instance|Instace|getInstance|GetInstance|intstance|'
                      r'sharedInstance)\s*\(\s*\)', re.M)
LAYOUT = re.compile(r'loadUI(?:OrNull)?\s*\(|loadChild\s*\(|loadHidden\s*\(|heldOrLoaded\s*\(|handledPanel\s*\(|loadChildOrNull\s*\(|'
                    r'"[\w/]+\.ui"')
TABLE_KIND = re.compile(r'(Cfg|Mgr|Manager|Config)$')


def class_bodies(text):
    """(name, body) of each top-level class in a header: from its line to the next `};` at the
    start of a line."""
    for m in CLASS.finditer(text):
        end = text.find('\n};', m.end())
        yield m.group(1), text[m.start():end if end >= 0 else len(text)]


def table_lines(text):
    """(phase, module, named step or None) of each line of the life table, in order."""
    start = text.find('kSteps[] = {')
    if start < 0:
        return []
    end = text.find('\n};', start)
    body = text[start:end]
    found = []
    for m in TOKEN.finditer(body):
        found.append((m.start(), m.group(3), m.group(1), m.group(2)))
    for m in ROW.finditer(body):
        found.append((m.start(), m.group(1), m.group(2), None))
    return [(p, mod, named) for _, p, mod, named in sorted(found)]


def defined_bodies(cpp_text, name):
    """The bodies of the functions of class `name` defined in a source file."""
    head = re.compile(r'^[^\s#/][^\n;]*\b%s::~?\w+\s*\([^;]*?\)[^;{]*\{' % re.escape(name), re.M)
    for m in head.finditer(cpp_text):
        end = cpp_text.find('\n}', m.end())
        yield cpp_text[m.end():end if end >= 0 else len(cpp_text)]


def faults_in(headers, sources, table, whole_tree=False, listing=None):
    """headers, sources: {relative path: text}; table: the text of WorldLife.cpp. The faults,
    one line each; `listing` (a dict) gathers the singletons off the base by kind."""
    faults = []
    lines = table_lines(table)
    tokens = {(p, mod, named) for p, mod, named in lines}
    # The lines that are tokens, not written out.
    start = table.find('kSteps[] = {')
    written_tokens = {(m.group(3), m.group(1), m.group(2)) for m in TOKEN.finditer(table[max(start, 0):])}
    by_phase = {}
    for p, mod, _ in lines:
        by_phase.setdefault(p, set()).add(mod)
    off_seen = set()

    for rel, text in sorted(headers.items()):
        for name, body in class_bodies(text):
            for m in STEP_DECL.finditer(body):
                step = m.group(1)
                phase = PHASE_OF.get(step)
                if phase:
                    if (phase, name, None) not in (written_tokens if phase == 'Listen' else tokens):
                        faults.append("%s: %s names its %s but the life table has no step<%s>(WorldPhase::%s)"
                                      % (rel, name, step, name, phase))
                elif not any(mod == name and named == step for _, mod, named in lines):
                    faults.append("%s: %s names %s but the life table has no step<%s::%s> line"
                                  % (rel, name, step, name, step))
            if MENU_DECL.search(body) and name not in by_phase.get('MenuButtons', set()):
                faults.append("%s: %s adds menu buttons but the life table has no MenuButtons line for it"
                              % (rel, name))
            if LISTEN_DECL.search(body) and ('Listen', name, None) not in written_tokens:
                faults.append("%s: %s listens to the models but the life table has no step<%s>(WorldPhase::Listen)"
                              % (rel, name, name))
            if not rel.startswith('src/gameui/'):
                continue
            accessors = [m for m in ACCESSOR.finditer(body) if m.group(1) == name]
            if not accessors or ON_BASE.search(body.split('{', 1)[0]):
                continue
            # Its own build loads a layout, or a file that defines its functions names one.
            loads = LAYOUT.search(body) is not None or any(
                LAYOUT.search(src_text) and any(True for _ in defined_bodies(src_text, name))
                for src_text in sources.values())
            panel = loads and not TABLE_KIND.search(name) and name not in NOT_PANELS
            kind = 'panel' if panel else 'table or manager'
            if listing is not None:
                listing.setdefault(kind, []).append('%s (%s)' % (name, rel))
            if kind != 'panel':
                continue
            off_seen.add(name)
            if name not in OFF_BASE:
                faults.append("%s: %s loads a layout and keeps an accessor of its own; derive from "
                              "panelroot::Life<%s> (UI/UI/PanelLife.h)" % (rel, name, name))

    left = by_phase.get('Leave', set())
    for mod in sorted(set().union(*(by_phase.get(p, set()) for p in TICKS))):
        if mod not in left and mod not in LEFT_BY:
            faults.append("WorldLife.cpp: %s is entered or ticked but never left; add its Leave line or "
                          "name what releases it in LEFT_BY" % mod)
    if whole_tree:
        for mod in sorted(LEFT_BY):
            if mod in left:
                faults.append("life_steps.py: %s has its own Leave line; drop its LEFT_BY entry" % mod)
        for name in sorted(set(OFF_BASE) - off_seen):
            faults.append("life_steps.py: %s is listed in OFF_BASE but no longer keeps an accessor of its "
                          "own with a layout; drop its entry" % name)
    return faults


def read_tree(root):
    headers, sources = {}, {}
    for folder, _, names in os.walk(os.path.join(root, 'src')):
        for name in names:
            path = os.path.join(folder, name)
            rel = os.path.relpath(path, root)
            if name.endswith('.h'):
                with open(path, encoding='utf-8') as f:
                    headers[rel] = f.read()
            elif name.endswith('.cpp') and rel.startswith('src/gameui/'):
                with open(path, encoding='utf-8') as f:
                    sources[rel] = f.read()
    with open(os.path.join(root, 'src/gameui/WorldLife/WorldLife.cpp'), encoding='utf-8') as f:
        table = f.read()
    return headers, sources, table


def self_test():
    panel_h = ("class A : public panelroot::Life<A> {\npublic:\n    void update(float dt);\n"
               "    using FrameStep = panelroot::Step<&A::update>;\n    using BlinkStep = panelroot::Step<&A::blink>;\n"
               "    static void addMenuButtons();\n};\n")
    table = ("constexpr WorldStep kSteps[] = {\n    step<A>(WorldPhase::Enter),\n    step<A>(WorldPhase::Frame),\n"
             "    step<A::BlinkStep>(WorldPhase::ScreenFrame),\n    step<A>(WorldPhase::MenuButtons),\n"
             "    step<A>(WorldPhase::Leave),\n    {WorldPhase::Enter, \"Fx\", [](float) { Fx::make(); }},\n"
             "    {WorldPhase::Leave, \"Fx\", [](float) { Fx::drop(); }},\n};\n")
    # A panel off the base whose build loads a layout, and a table that loads none.
    off_h = ("class B {\npublic:\n    static B* Instance();\n};\nclass BCfg {\npublic:\n    static BCfg* Instance();\n};\n")
    off_cpp = ("void B::init() {\n    m_root = UIManager::Instance()->loadUI(\"b.ui\", false, 0);\n}\n"
               "void BCfg::init() {\n    read();\n}\n")
    listen_h = ("class L : public panelroot::Life<L> {\npublic:\n    static void listenToModels();\n};\n"
                "class M {\npublic:\n    static void join();\n    using ListenStep = panelroot::Step<&M::join>;\n};\n")
    listen_tokens = "    step<L>(WorldPhase::Listen),\n    step<M>(WorldPhase::Listen),\n"
    listen_rows = ("    {WorldPhase::Listen, \"L\", [](float) { L::listenToModels(); }},\n"
                   "    {WorldPhase::Listen, \"M\", [](float) { M::join(); }},\n")
    cases = [
        ({'src/gameui/a.h': panel_h}, {}, table, 0),
        # Its frame step and its menu buttons have no line; the named step has none either.
        ({'src/gameui/a.h': panel_h}, {}, table.replace("    step<A>(WorldPhase::Frame),\n", "")
         .replace("    step<A>(WorldPhase::MenuButtons),\n", "")
         .replace("    step<A::BlinkStep>(WorldPhase::ScreenFrame),\n", ""), 3),
        # Entered and never left.
        ({'src/gameui/a.h': panel_h}, {}, table.replace("    step<A>(WorldPhase::Leave),\n", ""), 1),
        # Listeners: one through its static function, one through a named step; each needs its
        # token, and a line written out for it does not count.
        ({'src/gameui/l.h': listen_h}, {}, table.replace("};\n", listen_tokens + "};\n"), 0),
        ({'src/gameui/l.h': listen_h}, {}, table.replace("};\n", listen_rows + "};\n"), 2),
        # The panel with a layout off the base; the table beside it is no fault.
        ({'src/gameui/b.h': off_h}, {'src/gameui/b.cpp': off_cpp}, table, 1),
        # A data holder whose functions share a source file with a panel's build is no panel.
        ({'src/gameui/d.h': "class PetCombInfoGSData {\npublic:\n    static PetCombInfoGSData* instance();\n};\n"},
         {'src/gameui/d.cpp': "void PetCombInfoGSData::set() {\n    m_ids = ids;\n}\n"
                              "void P::init() {\n    load(\"d.ui\");\n}\n"}, table, 0),
        # A layout named in the header's own inline build counts as well.
        ({'src/gameui/c.h': "class C {\npublic:\n    static C& instance();\n    void init() { load(\"c.ui\"); }\n};\n"},
         {}, table, 1),
    ]
    failed = 0
    for headers, sources, text, expected in cases:
        got = faults_in(headers, sources, text)
        if len(got) != expected:
            failed += 1
            print("self-test: %s: %d faults, expected %d: %s" % (sorted(headers), len(got), expected, got))
    return 1 if failed else 0


def main(argv):
    if argv[1:] == ['--self-test']:
        return self_test()
    if len(argv) not in (3, 4) or argv[1] != '--root' or (len(argv) == 4 and argv[3] != '--list'):
        print(__doc__.strip().splitlines()[-2], file=sys.stderr)
        return 2
    listing = {} if len(argv) == 4 else None
    faults = faults_in(*read_tree(argv[2]), whole_tree=True, listing=listing)
    if listing is not None:
        for kind in sorted(listing):
            print("%s off the base (%d):" % (kind, len(listing[kind])))
            for entry in sorted(listing[kind]):
                print("  " + entry)
    for line in faults:
        print(line)
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
