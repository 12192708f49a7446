// The game record "b.txt": lists earlier runs and appends this run's points.
#pragma once

// a: the second player's points, ii: the first player's. The file is never created:
// results are kept only where a "b.txt" exists.
void file(int a, int ii, const char* name1, const char* name2);
