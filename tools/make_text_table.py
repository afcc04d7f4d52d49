#!/usr/bin/env python3
"""Builds console/texts/text_table.inc, the table of the console's UI texts.

Usage:
  make_text_table.py --texts DOC.md [--quotes DOC.md ...] [--wording FILE.tsv] -o OUT.inc

--texts    the markdown document that holds the key list (the two sections
           of the language file, in file order) and the English, Chinese and
           Italian tables of the built-in sets.
--quotes   further markdown documents whose prose quotes texts after their
           keys (`MStr_Ok` "OK" / "確定"); they fill keys the tables lack.
--wording  our own wording, tab-separated: key, English, Chinese, Italian;
           "\\r\\n" stands for a line break, "-" for "leave as found".

The table is generated once and committed; the build only compiles it.
Every text is copied as it stands, blanks included.
"""

import argparse
import re
import sys

CJK = re.compile(r'[\u3000-\u9fff\uff00-\uffef]')
KEY_TOKEN = re.compile(r'`((?:MStr_|F1HelpPart)[A-Za-z0-9_]*(?:\(\d+\))?)`(\(\d+\))?')
QUOTED = re.compile(r'"([^"]*)"')

ARRAYS_WITH_GAPS = {'MStr_TuitionItem': [10]}


# Chapters of the input by the words of their headings.
KEY_LIST = 'Text key table'
BUILT_IN = 'Built-in text sets'
WINDOW_TEXTS = 'Texts of the options dialog'
ITALIAN = 'Italian text set'


def part(text, title):
    start = re.search(r'^# .*' + re.escape(title), text, re.M).start()
    end = text.find('\n# ', start + 1)
    return text[start:end if end >= 0 else len(text)]


def expand_keys(block):
    keys = []
    tokens = list(re.finditer(r'`([A-Za-z0-9_]+)(?:\((\d+)\))?`( to )?', block))
    i = 0
    while i < len(tokens):
        m = tokens[i]
        name, idx, span = m.group(1), m.group(2), m.group(3)
        if span and idx and i + 1 < len(tokens):
            last = int(tokens[i + 1].group(2))
            for n in range(int(idx), last + 1):
                keys.append(f'{name}({n})')
            i += 2
            continue
        keys.append(f'{name}({idx})' if idx else name)
        i += 1
    return keys


def key_lists(doc):
    table = part(doc, KEY_LIST)
    opt_start = table.index('Keys of section `Option`')
    msg_start = table.index('Keys of section `Message`')
    end = table.index('**Edge cases', msg_start)
    option = expand_keys(table[table.index('\n', opt_start):msg_start])
    message = expand_keys(table[table.index('\n', msg_start):end])
    return option, message


# Words that stand for text in a cell, and the text they give.
CELL_WORDS = [
    (re.compile(r'CR LF'), lambda m: '\r\n'),
    (re.compile(r'(\d+) blanks'), lambda m: ' ' * int(m.group(1))),
    (re.compile(r'a blank'), lambda m: ' '),
    (re.compile(r'a double quote'), lambda m: '"'),
    (re.compile(r'the character list( of \w+ [\d.]+)?'), lambda m: ERR_CHAR_LIST),
]


def eval_cell(cell):
    """Evaluates a table cell: quoted pieces joined by '+' or ',', with CR LF,
    'N blanks', 'a blank', 'a double quote' and '(empty)'; remarks in
    parentheses outside quotes are dropped. Returns None when the cell holds
    no text of its own (a reference to another set)."""
    cell = cell.strip()
    if cell in ('(empty)', 'empty'):
        return ''
    out = []
    pos = 0
    while pos < len(cell):
        ch = cell[pos]
        if ch == '"':
            end = cell.index('"', pos + 1)
            out.append(cell[pos + 1:end])
            pos = end + 1
            continue
        if ch == '(':
            pos = cell.index(')', pos) + 1
            continue
        if ch in ' +,':
            pos += 1
            continue
        for pattern, text in CELL_WORDS:
            m = pattern.match(cell, pos)
            if m:
                out.append(text(m))
                pos = m.end()
                break
        else:
            # Any other word means a description, not a text.
            return None
    return ''.join(out) if out else None


# One blank, then \ / : * ? " < > | with two blanks after each but the last.
ERR_CHAR_LIST = ' \\  /  :  *  ?  ' + '"' + '  <  >  |'


def split_row(line):
    cells, cur, inq = [], [], False
    for ch in line.strip().strip('|'):
        if ch == '"':
            inq = not inq
        if ch == '|' and not inq:
            cells.append(''.join(cur).strip())
            cur = []
        else:
            cur.append(ch)
    cells.append(''.join(cur).strip())
    return cells


LANG_COLUMNS = {'English': 'en', 'Chinese': 'zh', 'Italian': 'it'}


def read_tables(block, store, rank):
    lines = block.split('\n')
    header = None
    for line in lines:
        if not line.startswith('|'):
            header = None
            continue
        cells = split_row(line)
        if header is None:
            header = cells
            continue
        if set(''.join(cells)) <= set('-| '):
            continue
        keys = [k for k, _ in KEY_TOKEN.findall(cells[0])]
        key_col = 0
        if not keys:
            for c, cell in enumerate(cells):
                if header[c] == 'text variable':
                    keys = [k for k, _ in KEY_TOKEN.findall(cell)]
                    key_col = c
        if not keys:
            continue
        for c, name in enumerate(header):
            if c == key_col or c >= len(cells):
                continue
            lang, piece = None, 0
            if name in LANG_COLUMNS:
                lang = LANG_COLUMNS[name]
            else:
                m = re.match(r'(English|Chinese|Italian), (first|second) piece$', name)
                if m:
                    lang, piece = LANG_COLUMNS[m.group(1)], (0 if m.group(2) == 'first' else 1)
            if not lang:
                continue
            key = keys[piece] if len(keys) > 1 else keys[0]
            value = eval_cell(cells[c])
            if value is not None:
                store.put(key, lang, value, rank)


def array_bullets(block, store, rank, langs):
    """Reads '- `MStr_XItem` (1 to n, ...). English: "a", "b". Chinese: ...'
    lines; langs maps the label before each list to a language (None when
    the line holds one list only, for the Italian set)."""
    for line in block.split('\n'):
        m = re.match(r'- `(MStr_[A-Za-z]+)`', line)
        if not m:
            continue
        name = m.group(1)
        if langs is None:
            pieces = [('it', line[m.end():])]
        else:
            pieces = []
            for label, lang in langs.items():
                at = line.find(label + ' ')
                if at < 0:
                    at = line.find(label + ':')
                if at >= 0:
                    pieces.append((at, lang))
            pieces.sort()
            pieces = [(lang, line[at:(pieces[i + 1][0] if i + 1 < len(pieces) else len(line))])
                      for i, (at, lang) in enumerate(pieces)]
        for lang, text in pieces:
            values = QUOTED.findall(text)
            indexes = ITALIAN_INDEXES.get(name) if langs is None else None
            if indexes is None:
                gaps = ARRAYS_WITH_GAPS.get(name, [])
                indexes, n = [], 1
                while len(indexes) < len(values):
                    if n not in gaps:
                        indexes.append(n)
                    n += 1
            for n, value in zip(indexes, values):
                store.put(f'{name}({n})', lang, value, rank)


# Element numbers of the quoted Italian items where the rest are the
# Chinese texts.
ITALIAN_INDEXES = {
    'MStr_TuitionItem': list(range(1, 10)),
    'MStr_ExamItem': list(range(1, 11)),
    'MStr_StuffMakeItem': [1, 2, 3, 10],
    'MStr_ConsoleItem': [],
}


class Store:
    def __init__(self):
        self.values = {}
        self.conflicts = []

    def put(self, key, lang, value, rank):
        have = self.values.get((key, lang))
        if have is None or rank < have[1]:
            self.values[(key, lang)] = (value, rank)
        elif have[1] == rank and have[0] != value:
            self.conflicts.append((key, lang, have[0], value))

    def get(self, key, lang):
        have = self.values.get((key, lang))
        return None if have is None else have[0]


def key_list_after(block, marker, stop):
    start = block.index(marker)
    end = block.index(stop, start)
    return expand_keys(block[block.index(':', start):end])


def italian_references(block):
    zh = key_list_after(block, "Keys whose Italian text is the Chinese set's text", '(107 keys)')
    en = key_list_after(block, "Keys whose Italian text is the English set's text", '(103 keys)')
    return zh, en


def prose_quotes(text, store, rank):
    """`MStr_X` "English" / "Chinese", `MStr_X` ("English", Chinese "..."):
    up to two quoted texts right after a key; CJK marks the Chinese one."""
    for m in KEY_TOKEN.finditer(text):
        key = m.group(1) + (m.group(2) or '')
        rest = text[m.end():m.end() + 400]
        first = re.match(r'\s*(?::|\(|:?\s*English)?\s*"([^"\n]*)"', rest)
        if not first:
            continue
        found = [first.group(1)]
        second = re.match(r'\s*(?:[,;/]|\)\s*\(|)\s*(?:in Chinese|Chinese|English)?:?\s*"([^"\n]*)"',
                          rest[first.end():])
        if second:
            found.append(second.group(1))
        for value in found:
            lang = 'zh' if CJK.search(value) else 'en'
            store.put(key, lang, value, rank)


def read_wording(path, store):
    with open(path, encoding='utf-8') as f:
        for line in f:
            line = line.rstrip('\n')
            if not line or line.startswith('#'):
                continue
            cols = line.split('\t')
            key = cols[0]
            for lang, value in zip(('en', 'zh', 'it'), cols[1:4]):
                if value != '-':
                    store.put(key, lang, value.replace('\\r\\n', '\r\n'), 50)


def c_string(value):
    out = ['"']
    for ch in value:
        if ch == '\\':
            out.append('\\\\')
        elif ch == '"':
            out.append('\\"')
        elif ch == '\r':
            out.append('\\r')
        elif ch == '\n':
            out.append('\\n')
        else:
            out.append(ch)
    out.append('"')
    return ''.join(out)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--texts', required=True)
    ap.add_argument('--quotes', nargs='*', default=[])
    ap.add_argument('--wording')
    ap.add_argument('-o', '--output', required=True)
    args = ap.parse_args()

    doc = open(args.texts, encoding='utf-8').read()
    option, message = key_lists(doc)
    keyless = ['MStr_DataAdItem(8)'] + [f'F1HelpPart{n}' for n in range(1, 10)]
    store = Store()

    builtin = part(doc, BUILT_IN)
    read_tables(builtin, store, 0)
    array_bullets(builtin, store, 0, {'English': 'en', 'Chinese': 'zh'})
    read_tables(part(doc, WINDOW_TEXTS), store, 0)
    italian = part(doc, ITALIAN)
    read_tables(italian, store, 0)
    array_bullets(italian, store, 0, None)
    special_texts(store)

    # The tables above are read already; the prose of the rest quotes texts.
    prose = doc
    for title in (BUILT_IN, WINDOW_TEXTS, ITALIAN):
        prose = prose.replace(part(doc, title), '')
    prose_quotes(prose, store, 10)
    for n, path in enumerate(args.quotes):
        prose_quotes(open(path, encoding='utf-8').read(), store, 11 + n)
    if args.wording:
        read_wording(args.wording, store)

    as_zh, as_en = italian_references(italian)
    rows, missing = [], []
    for section, keys in (('Option', option), ('Message', message), ('Keyless', keyless)):
        for key in keys:
            if key in ('SysFontName', 'SysCharSet', 'RefFontSize'):
                rows.append((key, 'Font', '', '', ''))
                continue
            en, zh = store.get(key, 'en'), store.get(key, 'zh')
            if key in as_zh:
                it = zh
            elif key in as_en:
                it = en
            else:
                it = store.get(key, 'it')
            for lang, value in (('en', en), ('zh', zh), ('it', it)):
                if value is None:
                    missing.append((key, lang))
            rows.append((key, section, en or '', zh or '', it or ''))

    with open(args.output, 'w', encoding='utf-8', newline='\n') as out:
        out.write('// Generated by tools/make_text_table.py; edit the wording file, not this one.\n')
        out.write('// key, section, English, Chinese, Italian; in language-file order.\n')
        for key, section, en, zh, it in rows:
            out.write(f'{{"{key}", TextSection::{section}, {c_string(en)}, {c_string(zh)}, {c_string(it)}}},\n')

    print(f'{len(option)} option keys, {len(message)} message keys, {len(rows)} rows', file=sys.stderr)
    print(f'{len(missing)} texts missing', file=sys.stderr)
    for key, lang in missing:
        print(f'missing\t{key}\t{lang}', file=sys.stderr)
    for c in store.conflicts:
        print('conflict', c, file=sys.stderr)


def special_texts(store):
    """Texts that the documents give in words rather than in table cells."""
    put = lambda key, lang, value: store.put(key, lang, value, 1)
    put('MStr_VoqConnectPcBeep', 'en', 'The "Bi" sound of VOQ box linkage')
    put('MStr_ZylConnectPcBeep', 'en', 'The "Bi" sound of ZYL box linkage')
    put('MStr_VoqConnectPcBeep', 'zh', 'VOQ 子機連結嗶聲')
    put('MStr_ZylConnectPcBeep', 'zh', 'ZYL 子機連結嗶聲')
    put('MStr_RefLocateMode', 'en', 'Refer to the "Allocation" assigned')
    put('MStr_RefLocateMode', 'zh', '強制參考位置欄位')
    for lang in ('en', 'zh', 'it'):
        put('MStr_GroupModify', lang, '分組修改')
        put('MStr_ScrBreakMachine', lang, 'VOQ-VA')
        put('MStr_NULL', lang, '')
        put('F1HelpPart1', lang, '\r\n')
        put('F1HelpPart2', lang, '')
        put('MStr_NullItem(3)', lang, ' CU/CME ')
        put('MStr_MusicSource(7)', lang, ' VCD ')
        put('MStr_MusicSource(8)', lang, ' DVD ')
    put('MStr_DesignType', 'en', '[Progammer] ')
    put('MStr_DorvikType', 'en', '[Engineer] ')
    put('MStr_UserType', 'en', '[User] ')
    put('MStr_DesignType', 'zh', '[程式設計人員] ')
    put('MStr_DorvikType', 'zh', '[裝機人員] ')
    put('MStr_UserType', 'zh', '[一般使用人員] ')
    put('MStr_TimingGetAnswer', 'en', '[Fixed time] ')
    put('MStr_TimingGetAnswer', 'zh', '[定時收答] ')
    put('MStr_LargeFonts', 'zh', 'Large Fonts')
    put('MStr_CancelFunDemo', 'en', 'Please cancel "Ignore hardware interface" item previously.')
    put('MStr_TeacherCtlPcChNoOverWrite', 'en',
        'The channels for the "teacher" and "control computer" are not permitted to be overriden.')
    put('MStr_NoCreatBlockPeoples_1', 'en', 'Information ')
    put('MStr_NoCreatBlockPeoples_1', 'zh', '未建立 ')
    put('MStr_SysFileBackupMessage_1', 'en',
        '1.  The system file must be back up after installation for the ')
    put('MStr_SysFileBackupMessage_3', 'en',
        '2.  Please insert an empty floppy into driver A: , Please press ')
    put('MStr_SysFileBackupMessage_1', 'zh', '１. 系統安裝完成後，必須要將系統檔案備份')
    put('MStr_SysFileBackupMessage_3', 'zh', '２. 請準備一空白磁片，並置放於 A: 磁碟機')
    put('MStr_SysFileBackupMessage_1', 'it',
        "1.  Al termine dell'installazione effettuare backup del file system ")
    put('MStr_SysFileBackupMessage_3', 'it', '2. Inserire un floppy vuoto OK.')
    put('MStr_SysFileBackupMessage_4', 'it', '')
    put('MStr_SysInitDuring', 'it', '系統初始化,請稍後 !')
    put('MStr_DataAdItem(8)', 'it', ' 隨身碟控制 ')
    italian_f1 = {
        3: '  * tasto tastiera\r\n\r\n',
        4: '    F1  : Help\r\n',
        5: '    F2  : Visualizza, nascondi pannello di controllo\r\n'
           "    F3  : Modalita' visualizzabile del pannello di controllo\r\n",
        6: '    F5  : Sommario di una singola finestra tematica\r\n\r\n',
        7: '    F6  : Protocollo di trasmissione\r\n',
        8: '    F7  : Trasmissione finestra di registrazione\r\n',
    }
    for n, value in italian_f1.items():
        put(f'F1HelpPart{n}', 'it', value)


if __name__ == '__main__':
    main()
