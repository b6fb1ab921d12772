#!/usr/bin/env python3
"""A naive fill of letters, the yardstick of bench_cli_growth markers.

    fill_markers.py NOTICE.rtf INSTRUCTION.rtf VALUES.tsv OUTPUT.rtf

VALUES.tsv names the fields on its first line, in the order in which the program fills them;
every other line holds a letter's values as RTF text, tab-separated. For each letter both
templates get each field marker replaced by its value with
bytes.replace, and the filled letters are written one after another. The markers are found
only as the templates spell them (\\'abNAME\\'bb); nothing is merged, so the output is no valid
RTF document: it is the work of a fill, nothing more.
"""
import sys


def fill(template, names, values):
    for name, value in zip(names, values):
        template = template.replace(b"\\'ab" + name + b"\\'bb", value)
    return template


def main():
    notice_path, instruction_path, values_path, output_path = sys.argv[1:5]
    with open(notice_path, "rb") as f:
        notice = f.read()
    with open(instruction_path, "rb") as f:
        instruction = f.read()
    with open(values_path, "rb") as f:
        lines = [line.split(b"\t") for line in f.read().splitlines()]
    names, letters = lines[0], lines[1:]
    with open(output_path, "wb") as out:
        for values in letters:
            out.write(fill(notice, names, values))
            out.write(fill(instruction, names, values))


if __name__ == "__main__":
    main()
