#!/usr/bin/env python3
"""Builds examples/input.dat from the Norcia (30 October 2016) macroseismic data points.

Source table: mdp_id, place_id, place_name, lat, lon, intensity_EMS98 (tab-separated).
Intensities "a-b" become a + 0.5; letter codes (felt, damage, not felt, ...) are dropped.
Layout: header "(i5,5i2,15x,a20,1x,f5.1,1x,i5)", data points "(2f7.3,1x,a5,1x,a20)".
"""
import csv
import sys
import unicodedata


def intensity(text):
    text = text.strip()
    if "-" in text:
        low, _high = text.split("-", 1)
        return float(low) + 0.5 if low.isdigit() else None
    return float(text) if text.replace(".", "", 1).isdigit() else None


def main(source, target):
    points = []
    with open(source, newline="", encoding="utf-8") as f:
        for row in csv.DictReader(f, delimiter="\t"):
            value = intensity(row["intensity_EMS98"])
            if value is None:
                continue
            name = unicodedata.normalize("NFKD", row["place_name"]).encode("ascii", "ignore").decode("ascii")[:20]
            points.append((float(row["lat"]), float(row["lon"]), value, name))
    with open(target, "w", encoding="ascii", newline="\n") as out:
        header = "%5d%2d%2d%2d%2d%2d%15s%-20s %5.1f %5d" % (2016, 10, 30, 6, 40, 17, "", "Valnerina", 6.6,
                                                             len(points))
        out.write(header + "\n")
        for lat, lon, value, name in points:
            out.write("%7.3f%7.3f %-5s %-20s\n" % (lat, lon, ("%.1f" % value), name))


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
