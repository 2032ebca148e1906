// Holds the processing guard off while a window fills controls from code,
// so that their change handlers compute nothing, and turns it on at the end
// whatever it was before.
#pragma once

#include "state/module1.h"

class ProcessingOff {
public:
    ProcessingOff() { Module1::doprocess = false; }
    ~ProcessingOff() { Module1::doprocess = true; }
    ProcessingOff(const ProcessingOff &) = delete;
    ProcessingOff &operator=(const ProcessingOff &) = delete;
};
