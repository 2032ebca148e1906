// The keep record writer: a keep button names a kind (the plot type, or
// the record code of the activity corrections or the base saturation); the writer
// proposes a file named after the data note, asks for the file and writes
// the record of that kind as a plain text file.
#pragma once

#include <QString>

namespace KeepRecord {

// Hands the writer to the keep buttons (Keep::textfile); once at start-up.
void registerWriter();

// Whether a keep kind has a record.
bool hasRecord(int kind);

// The text of the record of a kind, as textfile writes it; empty for a
// kind without a record.
QString recordText(int kind);

// Asks for the file and writes the record; a kind without a record asks
// nothing, and a cancelled dialog writes nothing.
void textfile(int kind);

} // namespace KeepRecord
