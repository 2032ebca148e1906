// The indicator's colour-change range as a pale band across a titration.
#pragma once

class Surface;

namespace Module1 {

// Drawn under everything else: the band from the transition value less to
// the value plus one p-unit (0.05916 V on redox titrations).
void indicator(Surface &g);

} // namespace Module1
