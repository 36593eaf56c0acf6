// The seventeen gauge headers, in the order the linkage lists them.
#pragma once

#include "module/records.h"

extern GaugeHeader ap_gauge;  // "AP"
extern GaugeHeader abk_gauge;  // "ABK"
extern GaugeHeader eicas_gauge;  // "EICAS"
extern GaugeHeader gs_gauge;  // "GS"
extern GaugeHeader pfd_gauge;  // "PFD"
extern GaugeHeader gear_gauge;  // "GEAR"
extern GaugeHeader oh_gauge;  // "OH"
extern GaugeHeader mc_gauge;  // "MC"
extern GaugeHeader eicas2_gauge;  // "EICAS2"
extern GaugeHeader moh_gauge;  // "MOH"
extern GaugeHeader thr_gauge;  // "THR"
extern GaugeHeader radio_gauge;  // "RADIO"
extern GaugeHeader balt_gauge;  // "BALT"
extern GaugeHeader basi_gauge;  // "BASI"
extern GaugeHeader mfdc_gauge;  // "MFDC"
extern GaugeHeader gndp_gauge;  // "GNDP"
extern GaugeHeader gndp2_gauge;  // "GNDP2"
