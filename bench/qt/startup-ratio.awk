# SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
# SPDX-License-Identifier: MIT
# The start-up of program `over` against program `under`, from the start-up probe's CSV
# (round,program,map_ms,paint_ms,...): the ratio of the medians of the times to the painted
# window, then the median and quartiles of the ratios of the runs of each round, which cancel
# the slow drifts of a busy machine. The quartiles interpolate as bench/summary.awk does.
#   awk -F, -v over=ra3 -v under=standin -f bench/qt/startup-ratio.awk startup.csv
# prints "ra3 / standin: start-up 1.023 x (by round 1.020, quartiles 0.990-1.050, n=30)".
function sortv(a, n,  i, j, t) {
  for (i = 2; i <= n; i++) { t = a[i]; for (j = i - 1; j >= 1 && a[j] > t; j--) a[j + 1] = a[j]; a[j + 1] = t }
}
function q(a, n, p,  pos, lo) { pos = p * (n - 1) + 1; lo = int(pos); return a[lo] + (a[lo < n ? lo + 1 : lo] - a[lo]) * (pos - lo) }
NR > 1 && $2 == over { o[$1] = $4; ov[++no] = $4 }
NR > 1 && $2 == under { u[$1] = $4; uv[++nu] = $4 }
END {
  if (no == 0 || nu == 0) { printf "%s / %s: no runs of both\n", over, under; exit 1 }
  for (r in o) if (r in u) ratio[++n] = o[r] / u[r]
  sortv(ov, no); sortv(uv, nu); sortv(ratio, n)
  printf "%s / %s: start-up %.3f x (by round %.3f, quartiles %.3f-%.3f, n=%d); medians %.1f and %.1f ms\n",
         over, under, q(ov, no, 0.5) / q(uv, nu, 0.5), q(ratio, n, 0.5), q(ratio, n, 0.25), q(ratio, n, 0.75), n,
         q(ov, no, 0.5), q(uv, nu, 0.5)
}
