// The seven element-list routines every gauge header carries. Each hands the host's element-list
// service of the same position the root element of the first gauge in the linkage ("AP").
#pragma once

#include <cstdint>

#include "module/records.h"

void TORVIK_CALL ElementListRoutine1();
void TORVIK_CALL ElementListRoutine2(uint32_t argument);
void TORVIK_CALL ElementListRoutine3();
void TORVIK_CALL ElementListRoutine4();
void TORVIK_CALL ElementListRoutine5(uint32_t argument);
void TORVIK_CALL ElementListRoutine6();
void TORVIK_CALL ElementListRoutine7();
