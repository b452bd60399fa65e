# The long runs: a million random events through the calendar.
ctest --preset ci -L long --timeout 1800
