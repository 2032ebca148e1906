// The blocks several records share: the acid constants with the water
// constant, the formation constants and the activity coefficients of one
// series, each in the log form when the series was typed as log K.
#pragma once

namespace KeepRecord {

class Record;

// The number of acid or formation constants of series k in use, 0 to 6.
int lastConstant(int k);

void writeKa(Record &out, int k);
void writeKf(Record &out, int k);
// The ionic strength of series k and its coefficients f1..f5 at that
// strength; the shared coefficients f are left as they are.
void writeDavies(Record &out, int k);

} // namespace KeepRecord
