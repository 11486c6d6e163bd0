#!/usr/bin/env python3
"""Measures the tutor's sentence check against two independent English checkers.

    evaluate.py CHECK_PROGRAM SENTENCES.tsv [--harper-folder FOLDER]

CHECK_PROGRAM is cumlekur-english-check from a build (build/bin/cumlekur-english-check);
its second mode (--link-grammar) asks Link Grammar. harper.js is run with the script that
tst_englishoracles installs into the build folder (build/tests/harper-linter, found from
the program's path unless --harper-folder says otherwise): run that test once first.

SENTENCES.tsv has the header  id  sentence  status  correction  tense  mistake  (tab
separated, status right or wrong; the correction is what a teacher would write for a wrong
row). Prints a Markdown table, then every row where ours missed, mended wrongly or raised a
false alarm.

What is counted, for each checker:
  mistakes caught  wrong rows it flags: ours, any finding; Link Grammar, no complete linkage;
                   harper.js, any lint but a spelling lint on a capitalised word (a name).
  mended exactly   wrong rows whose mend equals the correction, ignoring the whitespace around
                   them. Ours offers a mend only when MEND_OFFERED is 1 (it found something
                   and Link Grammar links the mended sentence); harper.js's mend is the
                   sentence with the first suggestion of each of those lints applied, in
                   order, when at least one of them has a suggestion. Link Grammar never mends.
  mended wrongly   wrong rows with a mend offered that is not the correction.
  of those worse   mended wrongly, and either Link Grammar flags the mend but not the
                   correction, or the mend is further from the correction than the typed
                   sentence was (word-level edit distance: words and punctuation marks as
                   tokens, case counted).
  false alarms     right rows it flags.
"""

import argparse
import csv
import json
import re
import subprocess
import sys
from pathlib import Path

COLUMNS = ["id", "sentence", "status", "correction", "tense", "mistake"]


def fail(message):
    sys.exit(f"evaluate.py: {message}")


def read_rows(path):
    with open(path, encoding="utf-8", newline="") as file:
        reader = csv.DictReader(file, delimiter="\t", quoting=csv.QUOTE_NONE)
        if reader.fieldnames != COLUMNS:
            fail(f"{path}: the header must be {' '.join(COLUMNS)} (tab separated), not {reader.fieldnames}")
        rows = list(reader)
    for number, row in enumerate(rows, start=2):
        if row["status"] not in ("right", "wrong"):
            fail(f"{path}:{number}: status is {row['status']!r}, not right or wrong")
        if any(value is None for value in row.values()) or None in row:
            fail(f"{path}:{number}: not {len(COLUMNS)} columns")
        if "\n" in row["sentence"] or "\r" in row["sentence"]:
            fail(f"{path}:{number}: the sentence holds a line break")
    return rows


def run_lines(command, lines, cwd=None):
    """Runs command with the lines on stdin, one a line; its output, a line each."""
    try:
        done = subprocess.run(command, input=("".join(line + "\n" for line in lines)).encode("utf-8"),
                              capture_output=True, cwd=cwd, timeout=600 + len(lines))
    except (OSError, subprocess.TimeoutExpired) as error:
        fail(f"{command[0]} could not be run: {error}")
    if done.returncode != 0:
        fail(f"{' '.join(command)} failed (exit code {done.returncode}): {done.stderr.decode('utf-8', 'replace')}")
    answers = done.stdout.decode("utf-8").split("\n")
    if answers and answers[-1] == "":
        answers.pop()
    if len(answers) != len(lines):
        fail(f"{' '.join(command)} answered {len(answers)} of {len(lines)} lines")
    return answers


def our_check(program, sentences):
    results = []
    for line in run_lines([program], sentences):
        findings, mended, offered = line.split("\t")
        results.append({"flagged": int(findings) > 0, "mended": mended if offered == "1" else None,
                        "written": mended})
    return results


def link_grammar(program, texts):
    """Whether Link Grammar links each text completely, by text."""
    unique = sorted(set(texts))
    answers = run_lines([program, "--link-grammar"], unique)
    return {text: answer.split("\t")[0] == "1" for text, answer in zip(unique, answers)}


def harper(folder, sentences):
    script = folder / "harper-lint.mjs"
    if not (folder / "node_modules" / "harper.js" / "package.json").is_file() or not script.is_file():
        fail(f"harper.js is not installed in {folder}: run tst_englishoracles once "
             "(ctest -R englishoracles), which installs it there")
    results = []
    for sentence, line in zip(sentences, run_lines(["node", str(script)], sentences, cwd=folder)):
        answer = json.loads(line)
        if answer["sentence"] != sentence:
            fail(f"harper.js read {sentence!r} as {answer['sentence']!r}")
        lints = [lint for lint in answer["lints"] if not lint["name"]]
        results.append({
            "flagged": bool(lints),
            "mended": answer["mended"],
            "lints": [f"{lint['kind']}: {lint['message']} [{lint['text']}]" for lint in lints],
        })
    return results


def tokens(text):
    return re.findall(r"[\w']+|[^\w\s]", text)


def distance(a, b):
    """Word-level edit distance."""
    a, b = tokens(a), tokens(b)
    previous = list(range(len(b) + 1))
    for i, token in enumerate(a, start=1):
        current = [i]
        for j, other in enumerate(b, start=1):
            current.append(min(previous[j] + 1, current[j - 1] + 1, previous[j - 1] + (token != other)))
        previous = current
    return previous[-1]


def same(a, b):
    return a.strip() == b.strip()


def tally(rows, results, linked):
    """The counts of one checker that mends; mended counts are None for one that does not."""
    counts = {"caught": 0, "exact": 0, "wrongly": 0, "worse": 0, "alarms": 0}
    verdicts = []
    for row, result in zip(rows, results):
        verdict = set()
        if row["status"] == "right":
            if result["flagged"]:
                counts["alarms"] += 1
                verdict.add("false alarm")
        else:
            if result["flagged"]:
                counts["caught"] += 1
            else:
                verdict.add("missed")
            mended = result.get("mended")
            if mended is not None:
                if same(mended, row["correction"]):
                    counts["exact"] += 1
                else:
                    counts["wrongly"] += 1
                    verdict.add("mended wrongly")
                    if (not linked[mended.strip()] and linked[row["correction"].strip()]) or \
                            distance(mended, row["correction"]) > distance(row["sentence"], row["correction"]):
                        counts["worse"] += 1
                        verdict.add("worse")
        verdicts.append(verdict)
    return counts, verdicts


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("program", type=Path, help="cumlekur-english-check from a build")
    parser.add_argument("sentences", type=Path, help="the sentences, a TSV file")
    parser.add_argument("--harper-folder", type=Path,
                        help="where tst_englishoracles installed harper.js (default: the program's build folder)")
    arguments = parser.parse_args()
    program = str(arguments.program.resolve())
    folder = arguments.harper_folder or arguments.program.resolve().parent.parent / "tests" / "harper-linter"

    rows = read_rows(arguments.sentences)
    if not rows:
        fail(f"{arguments.sentences} holds no rows")
    sentences = [row["sentence"] for row in rows]
    ours = our_check(program, sentences)
    theirs = harper(folder, sentences)
    mends = [result["mended"].strip() for result in ours + theirs if result["mended"] is not None]
    corrections = [row["correction"].strip() for row in rows if row["status"] == "wrong"]
    linked = link_grammar(program, sentences + mends + corrections)
    grammar = [{"flagged": not linked[sentence]} for sentence in sentences]

    wrong = sum(row["status"] == "wrong" for row in rows)
    right = len(rows) - wrong
    our_counts, our_verdicts = tally(rows, ours, linked)
    link_counts, _ = tally(rows, grammar, linked)
    harper_counts, _ = tally(rows, theirs, linked)

    def cells(key, mending=False):
        """A row of the table; Link Grammar has no mends to count."""
        link = "–" if mending else str(link_counts[key])
        return f"{our_counts[key]} | {link} | {harper_counts[key]}"

    print(f"{wrong} mistakes and {right} right sentences from {arguments.sentences.name}.\n")
    print("| | ours | Link Grammar | harper.js |")
    print("|---|---|---|---|")
    print(f"| mistakes caught (of {wrong}) | {cells('caught')} |")
    print(f"| mended exactly | {cells('exact', mending=True)} |")
    print(f"| mended wrongly | {cells('wrongly', mending=True)} |")
    print(f"| of those worse | {cells('worse', mending=True)} |")
    print(f"| false alarms (of {right}) | {cells('alarms')} |")

    listed = [(row, our, other, verdict) for row, our, other, verdict in zip(rows, ours, theirs, our_verdicts)
              if verdict]
    print(f"\n## Where ours missed, mended wrongly or raised a false alarm ({len(listed)})\n")
    for row, our, other, verdict in listed:
        kinds = ", ".join(kind for kind in ("missed", "mended wrongly", "worse", "false alarm") if kind in verdict)
        about = ", ".join(value for value in (row["tense"], row["mistake"]) if value)
        print(f"- **{row['id']}** ({kinds}{'; ' + about if about else ''}): {row['sentence']}")
        if row["status"] == "wrong":
            print(f"  - correction: {row['correction']}")
        if our["mended"] is not None:
            print(f"  - ours mended: {our['mended']}")
        elif our["flagged"]:
            print(f"  - ours would have mended it to \"{our['written']}\", which Link Grammar flags")
        print(f"  - Link Grammar: {'links it' if linked[row['sentence']] else 'flags it'}; harper.js: "
              + ("; ".join(other["lints"]) if other["lints"] else "no lint"))


if __name__ == "__main__":
    main()
