# SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
# SPDX-License-Identifier: MIT
# Median, quartiles and range of a column of numbers sorted in ascending order (sort -n), one a
# line, in milliseconds: "median  1.23 ms (quartiles 1.20-1.30, min 1.10, max 2.00), n=20", or
# "none". The quartiles interpolate between neighbours, as bench/Statistics.h does.
function q(p,  pos, lo) { pos = p * (NR - 1) + 1; lo = int(pos); return v[lo] + (v[lo < NR ? lo + 1 : lo] - v[lo]) * (pos - lo) }
{ v[NR] = $1 }
END {
  if (NR == 0) { printf "none"; exit }
  printf "median %6.2f ms (quartiles %.2f-%.2f, min %.2f, max %.2f), n=%d", q(0.5), q(0.25), q(0.75), v[1], v[NR], NR
}
