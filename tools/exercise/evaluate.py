#!/usr/bin/env python3
"""Measures the exercise judge on a held-out set of learners' answers.

    evaluate.py JUDGE_PROGRAM EXERCISES.tsv ANSWERS.tsv [--verdicts OUT.tsv]

JUDGE_PROGRAM is cumlekur-exercise from a build. EXERCISES.tsv has the columns number,
tense, form, caption, slots, turkish, english (what `cumlekur-exercise make` prints, with a
header line); ANSWERS.tsv has id, number, answer, verdict, problem, where verdict is a
teacher's right or wrong. Prints how many right answers were refused and wrong ones taken,
then each of them; with --verdicts, writes every answer with the judge's verdict and
feedback beside the teacher's, for judging the feedback.
"""
import argparse
import csv
import subprocess
import sys


def read_tsv(path):
    with open(path, encoding="utf-8", newline="") as f:
        return list(csv.DictReader(f, delimiter="\t", quoting=csv.QUOTE_NONE))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("judge")
    parser.add_argument("exercises")
    parser.add_argument("answers")
    parser.add_argument("--verdicts")
    args = parser.parse_args()
    exercises = {row["number"]: row for row in read_tsv(args.exercises)}
    answers = read_tsv(args.answers)
    lines = []
    for answer in answers:
        exercise = exercises[answer["number"]]
        lines.append("\t".join([exercise["tense"], exercise["form"], exercise["slots"],
                                answer["answer"].replace("\t", " ")]))
    result = subprocess.run([args.judge, "judge"], input="\n".join(lines) + "\n", capture_output=True,
                            text=True, check=True)
    judged = [line.split("\t", 1) for line in result.stdout.splitlines()]
    if len(judged) != len(answers):
        sys.exit(f"the judge answered {len(judged)} lines for {len(answers)} answers")
    refused, taken, errors = [], [], []
    for answer, (verdict, feedback) in zip(answers, judged):
        if verdict == "error":
            errors.append((answer, feedback))
        elif answer["verdict"] == "right" and verdict == "wrong":
            refused.append((answer, feedback))
        elif answer["verdict"] == "wrong" and verdict == "right":
            taken.append((answer, feedback))
    right = sum(a["verdict"] == "right" for a in answers)
    wrong = len(answers) - right
    print(f"| answers | {len(answers)} ({right} right, {wrong} wrong) |")
    print(f"| right answers refused | {len(refused)} ({100 * len(refused) / max(right, 1):.1f}%) |")
    print(f"| wrong answers taken | {len(taken)} |")
    if errors:
        print(f"| not judged | {len(errors)} |")
    for title, rows in (("Refused", refused), ("Taken", taken), ("Not judged", errors)):
        for answer, feedback in rows:
            print(f"- {title} {answer['id']}: {answer['answer']!r} ({answer['problem']}) -> {feedback}")
    if args.verdicts:
        with open(args.verdicts, "w", encoding="utf-8") as f:
            f.write("id\tturkish\ttarget\tanswer\tteacher\tproblem\tjudge\tfeedback\n")
            for answer, (verdict, feedback) in zip(answers, judged):
                exercise = exercises[answer["number"]]
                f.write("\t".join([answer["id"], exercise["turkish"], exercise["english"], answer["answer"],
                                   answer["verdict"], answer["problem"], verdict, feedback]) + "\n")


if __name__ == "__main__":
    main()
