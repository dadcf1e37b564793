#pragma once
// Internal: the print server's job options for what the Print dialog collected on a printer:
// copies and their collation, sides, colour, paper, and the options the dialog keeps for the
// server itself (pages per sheet, page set, banners, job hold, ...). The pages chosen are not
// among them: only those pages are drawn into the job.

#include "print/PrintServer.h"

class QPrinter;

PrintServer::Options JobOptions(const QPrinter& printer);
