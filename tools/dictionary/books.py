"""The book files: a four-byte big-endian length and a zlib stream (level 9)
holding an XML document with one WORD line per entry, as qCompress writes it."""

import os
import struct
import zlib
from collections import namedtuple

Record = namedtuple("Record", "name pron type synonyms text")
KEYS = ["9"] + [chr(c) for c in range(ord("A"), ord("Z") + 1)]
_ESCAPES = {"&": "&amp;", "<": "&lt;", ">": "&gt;", '"': "&quot;", "\t": "&#9;",
            "\n": "&#10;", "\r": "&#13;"}


def escape(value):
    return "".join(_ESCAPES.get(c, c) for c in value)


def sort_key(record):
    # Case-insensitive by name, as the program compares (one character at a
    # time), then by the exact name and the other fields for a fixed order.
    folded = "".join(c.lower() if len(c.lower()) == 1 else c for c in record.name)
    return (folded,) + tuple(record)


def document(book, records):
    lines = ['<?xml version="1.0"?>', f'<BOOK NAME="{escape(book)}">']
    for r in sorted(records, key=sort_key):
        lines.append(f'    <WORD NAME="{escape(r.name)}" PRON="{escape(r.pron)}" '
                     f'TYPE="{escape(r.type)}" SYNONYMS="{escape(r.synonyms)}" '
                     f'TEXT="{escape(r.text)}"/>')
    lines.append("</BOOK>")
    return ("\n".join(lines) + "\n").encode("utf-8")


def container(doc):
    return struct.pack(">I", len(doc)) + zlib.compress(doc, 9)


def write_books(folder, grouped):
    """Writes the 27 books; returns the quality report as text."""
    os.makedirs(folder, exist_ok=True)
    rows = ["book  words   text   pron  synonyms  document  stored"]
    totals = [0] * 6
    for key in KEYS:
        records = grouped.get(key, [])
        name = f"List For Letter {key}"
        doc = document(name, records)
        data = container(doc)
        with open(os.path.join(folder, name + ".dat"), "wb") as f:
            f.write(data)
        counts = [len(records), sum(bool(r.text) for r in records),
                  sum(bool(r.pron) for r in records), sum(bool(r.synonyms) for r in records),
                  len(doc), len(data)]
        totals = [a + b for a, b in zip(totals, counts)]
        rows.append(_row(key, counts))
    rows.append(_row("all", totals))
    return "\n".join(rows)


def _row(key, counts):
    words = counts[0] or 1
    shares = [f"{100 * c / words:5.1f}%" for c in counts[1:4]]
    return f"{key:4} {counts[0]:6}  {shares[0]} {shares[1]}  {shares[2]:>8}  " \
           f"{counts[4]:8}  {counts[5]:6}"
