#pragma once

#include <QString>
#include <QStringList>

// The command line of `orvanta`, read before anything needs a display:
//   orvanta [选项] [作业本文件…]
// --help, --version and --history answer on the terminal and exit (0, or what printHistory
// returns for --history); an unknown option, or an argument that names no notebook file, is
// refused on standard error in Chinese and exits 1. Otherwise returns the notebook files
// named, in order, each to open in a window of its own beside the calculator (none: the
// calculator alone).
QStringList ReadCommandLine(int argc, char* argv[], int (*printHistory)());

// Why an argument names no notebook file, in Chinese, or empty when it may name one: a name
// ending in ".orvanta-notebook" (a missing or damaged file is refused later, by the window,
// which says why), or a file whose SQLite header carries the notebook's application id (a
// notebook renamed, as a file manager recognises it by its content).
QString NotNotebookReason(const QString& argument);
