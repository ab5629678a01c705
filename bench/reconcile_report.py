#!/usr/bin/env python3
"""A seller's own check of a payment report, the way one is written with Python's csv module:
read every row, pick the columns by header, and add up the payments. The benchmark times it
beside "quorvin reconcile" on the same report."""
import csv
import sys


def main(path):
    checked = 0
    total = 0.0
    with open(path, newline="", encoding="utf-8-sig") as report:
        for row in csv.DictReader(report):
            if row["Balance Impact"] == "Memo":
                continue
            gross = float(row["Gross"].replace(",", ""))
            if gross > 0 and not row["Reference Txn ID"]:
                checked += 1
                total += gross
    print(f"{checked} payments, {total:.2f}")


if __name__ == "__main__":
    main(sys.argv[1])
