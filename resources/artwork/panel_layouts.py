"""Where the controls and legends stand on each panel's background, in pixels of the gauge.

The boxes follow the gauges' mouse areas and element positions, so that every knob, button and switch is
drawn where a click operates it and every light or number window falls on its frame. Items:
  ("window", x, y, w, h)              a dark number window
  ("button", x, y, w, h, label)       a push button, its label on its face
  ("knob", cx, cy, r[, angle])        a round knob, with a pointer at the angle (degrees clockwise from up)
  ("face", x, y, w, h)                a push button's face, its lights drawn by their elements
  ("plate", x, y, w, h)               a switch or selector base plate
  ("slot", x, y, w, h)                a lever slot
  ("wheel", x, y, w, h)               a thumbwheel
  ("label", cx, cy, text, size)       a legend, centred
  ("group", x, y, w, h, title)        a group outline with its title
  ("line", x0, y0, x1, y1)            a marking line
  ("bar", x, y, w, h)                 the unlit glass of a light bar drawn by an element before the night
                                      artwork: see-through in the night artwork, so that the lit bar shows

A button's name stands beside its face where lights fill the face.
"""

# The colours the gauges fill their strings' boxes with, so that a window is of its figures' colour.
MCP_WINDOW = (0, 56, 80)
RADIO_WINDOW = (47, 47, 47)

AP = [
    ("group", 4, 4, 158, 218, "A/P  A/T"),
    ("button", 14, 52, 57, 57, "A/P"), ("button", 946, 52, 57, 57, "A/P"),
    ("plate", 73, 34, 70, 60), ("label", 108, 102, "A/T ARM", 9),
    ("plate", 18, 121, 60, 72), ("label", 48, 204, "F/D", 10),
    ("plate", 951, 124, 60, 72), ("label", 981, 204, "F/D", 10),
    ("button", 94, 157, 60, 56, "A/T"),
    ("group", 162, 4, 118, 218, ""),
    ("button", 173, 1, 102, 34, "IAS/MACH"),
    ("window", 168, 42, 106, 42, MCP_WINDOW),
    ("knob", 218, 150, 24), ("label", 218, 188, "SPEED", 9),
    ("button", 285, 59, 45, 43, "LNAV"), ("button", 285, 107, 45, 43, "VNAV"), ("button", 285, 170, 45, 43, "FLCH"),
    ("button", 338, 195, 70, 28, "DISENGAGE"),
    ("group", 410, 4, 136, 218, "HEADING"),
    ("window", 424, 42, 104, 42, MCP_WINDOW),
    ("knob", 478, 128, 16), ("label", 478, 96, "BANK LIMIT", 8),
    ("button", 449, 164, 65, 55, "HOLD"),
    ("group", 560, 4, 166, 218, "VERT SPD"),
    ("window", 576, 42, 130, 42, MCP_WINDOW),
    ("wheel", 600, 96, 50, 116), ("label", 588, 104, "DN", 8), ("label", 588, 204, "UP", 8),
    ("button", 681, 161, 49, 49, "V/S"),
    ("group", 728, 4, 140, 218, "ALTITUDE"),
    ("window", 745, 42, 100, 42, MCP_WINDOW),
    ("knob", 801, 123, 24),
    ("button", 776, 162, 53, 57, "HOLD"),
    ("button", 871, 112, 58, 50, "LOC"), ("button", 871, 163, 58, 50, "APP"),
    ("label", 900, 100, "NAV", 9),
]

ABK = [
    ("label", 60, 9, "AUTOBRAKE", 9),
    ("label", 16, 34, "RTO", 8), ("label", 30, 20, "OFF", 8), ("label", 60, 20, "DISARM", 7),
    ("label", 90, 20, "1", 8), ("label", 104, 34, "2", 8), ("label", 108, 56, "3", 8),
    ("label", 104, 78, "4", 8), ("label", 60, 90, "MAX AUTO", 8),
    ("knob", 59, 56, 20),
]

GS = [
    ("group", 2, 2, 112, 84, "MINS"), ("label", 30, 24, "RADIO", 8), ("label", 92, 24, "BARO", 8),
    ("knob", 61, 52, 18), ("label", 61, 79, "RST", 7),
    ("group", 214, 2, 96, 82, "BARO"), ("label", 234, 24, "IN", 8), ("label", 262, 19, "STD", 8), ("label", 292, 24, "HPA", 8),
    ("knob", 262, 56, 20, 0),
    ("plate", 26, 95, 32, 38), ("label", 42, 90, "VOR L", 7), ("label", 42, 140, "ADF L", 7),
    ("plate", 250, 94, 32, 38), ("label", 266, 89, "VOR R", 7), ("label", 266, 139, "ADF R", 7),
    ("label", 96, 92, "APP", 7), ("label", 114, 90, "VOR", 7), ("label", 132, 92, "MAP", 7), ("label", 114, 144, "CTR", 7),
    ("label", 178, 92, "5", 7), ("label", 199, 88, "40", 7), ("label", 220, 92, "640", 7), ("label", 199, 146, "RANGE", 7),
    ("button", 60, 151, 40, 30, "NDB"), ("button", 109, 151, 40, 30, "WPT"), ("button", 158, 151, 40, 30, "ARPT"),
    ("button", 206, 151, 40, 30, "VOR"), ("button", 11, 151, 40, 30, "WXR"), ("button", 255, 151, 40, 30, "POS"),
    ("button", 152, 40, 26, 22, "FPV"), ("button", 182, 40, 26, 22, "MTRS"),
]

GEAR = [
    ("slot", 17, 16, 12, 136), ("label", 23, 8, "UP", 8), ("label", 23, 160, "DN", 8),
    ("label", 6, 84, "G", 7), ("label", 39, 84, "R", 7),
]

GNDP = [
    ("label", 40, 7, "GND PROX", 7),
    ("face", 2, 16, 22, 27), ("face", 30, 16, 22, 27), ("face", 58, 16, 22, 27),
    ("label", 13, 46, "G/S", 6), ("label", 41, 46, "FLAP", 6), ("label", 69, 46, "GEAR", 6),
]

GNDP2 = [
    ("label", 22, 7, "ALTN GEAR", 6),
    ("plate", 10, 14, 24, 26), ("label", 22, 27, "LOCK", 6), ("label", 22, 35, "OVRD", 6),
    ("label", 22, 48, "NORM", 7), ("label", 22, 56, "DOWN", 7),
]

OH = [
    ("group", 6, 70, 190, 200, "ELEC"),
    ("button", 22, 88, 30, 28, "BATTERY"), ("button", 82, 112, 30, 28, "APU GEN"),
    ("plate", 137, 88, 41, 36), ("label", 144, 132, "OFF", 6), ("label", 158, 82, "ON", 6), ("label", 174, 132, "START", 6),
    ("label", 157, 142, "APU", 8),
    ("label", 102, 162, "EXT PWR", 7),
    ("face", 58, 170, 34, 24), ("face", 112, 170, 34, 24), ("label", 75, 199, "SEC", 6), ("label", 129, 199, "PRIM", 6),
    ("face", 19, 212, 30, 28), ("face", 144, 212, 30, 28),
    ("label", 34, 206, "L GEN CTRL", 6), ("label", 160, 206, "R GEN CTRL", 6),
    ("face", 72, 240, 30, 18), ("face", 99, 240, 30, 18), ("label", 87, 235, "L", 6), ("label", 114, 235, "R", 6),
    ("label", 100, 264, "BACKUP GEN", 6),
    ("group", 226, 40, 120, 42, "WINDOW HEAT"),
    ("face", 235, 54, 25, 14), ("face", 260, 54, 25, 14), ("face", 290, 54, 25, 14), ("face", 315, 54, 25, 14),
    ("label", 248, 74, "L SIDE", 5), ("label", 272, 74, "L FWD", 5), ("label", 303, 74, "R FWD", 5), ("label", 328, 74, "R SIDE", 5),
    ("group", 200, 128, 170, 150, "HYDRAULIC"),
    ("plate", 207, 212, 35, 34), ("plate", 325, 212, 35, 34), ("plate", 246, 196, 36, 46), ("plate", 283, 196, 36, 46),
    ("face", 250, 156, 32, 26), ("face", 289, 156, 32, 26), ("label", 266, 148, "C1 ELEC", 6), ("label", 305, 148, "C2 ELEC", 6),
    ("label", 226, 168, "L ENG", 6), ("label", 344, 168, "R ENG", 6), ("label", 224, 270, "L ELEC", 6), ("label", 342, 270, "R ELEC", 6),
    ("label", 264, 264, "C1 AIR", 6), ("label", 303, 264, "C2 AIR", 6),
    ("group", 200, 285, 130, 60, "PASSENGER SIGNS"),
    ("plate", 212, 301, 39, 36), ("plate", 269, 301, 39, 36), ("label", 232, 341, "NO SMOKING", 6), ("label", 289, 341, "SEAT BELTS", 6),
    ("group", 380, 6, 150, 60, "ENGINE START"),
    ("plate", 392, 16, 35, 35), ("plate", 483, 16, 35, 35), ("label", 410, 58, "L", 8), ("label", 500, 58, "R", 8),
    ("group", 374, 134, 162, 146, "FUEL"),
    ("face", 383, 172, 31, 50), ("face", 499, 172, 31, 50), ("label", 398, 165, "L PUMPS", 6), ("label", 514, 165, "R PUMPS", 6),
    ("button", 421, 240, 32, 29, "CTR L"), ("button", 455, 240, 32, 29, "CTR R"),
    ("button", 439, 162, 30, 29, "FWD"), ("button", 439, 199, 30, 29, "AFT"), ("label", 454, 155, "CROSSFEED", 6),
    ("group", 380, 282, 156, 66, "ANTI-ICE"),
    ("plate", 386, 297, 43, 36), ("plate", 436, 297, 43, 36), ("plate", 486, 297, 43, 36),
    ("label", 408, 340, "WING", 6), ("label", 458, 340, "ENG L", 6), ("label", 508, 340, "ENG R", 6),
    ("group", 556, 6, 170, 180, "AIR COND"),
    ("face", 567, 20, 32, 27), ("face", 682, 20, 32, 27), ("label", 583, 53, "L PACK", 6), ("label", 698, 53, "R PACK", 6),
    ("face", 564, 148, 30, 18), ("face", 625, 140, 32, 26), ("face", 690, 148, 30, 18),
    ("label", 579, 172, "L BLEED", 6), ("label", 641, 172, "APU", 6), ("label", 705, 172, "R BLEED", 6),
    ("group", 230, 352, 290, 114, "LIGHTS"),
    ("face", 398, 364, 22, 18), ("face", 422, 364, 22, 18), ("face", 446, 364, 22, 18), ("face", 470, 364, 22, 18),
    ("label", 409, 386, "BCN", 6), ("label", 433, 386, "NAV", 6), ("label", 457, 386, "LOGO", 6), ("label", 481, 386, "WING", 6),
    ("plate", 240, 407, 112, 52), ("label", 296, 400, "LANDING", 6),
    ("plate", 381, 405, 61, 55), ("label", 411, 398, "RWY TURNOFF", 6),
    ("plate", 449, 404, 27, 52), ("label", 462, 461, "TAXI", 6),
    ("plate", 480, 404, 27, 52), ("label", 493, 461, "STROBE", 6),
]

MOH = [
    ("plate", 59, 6, 128, 58), ("label", 123, 72, "LANDING LIGHTS", 7),
    ("label", 83, 13, "LEFT", 6), ("label", 123, 13, "NOSE", 6), ("label", 163, 13, "RIGHT", 6),
    ("plate", 216, 36, 56, 40), ("label", 244, 32, "RWY TURNOFF", 6),
    ("plate", 282, 36, 22, 40), ("label", 293, 32, "TAXI", 6),
    ("plate", 315, 36, 24, 40), ("label", 327, 32, "STROBE", 6),
    ("label", 236, 4, "BCN", 6), ("label", 264, 4, "NAV", 6), ("label", 292, 4, "LOGO", 6), ("label", 320, 4, "WING", 6),
]

RADIO = [
    ("group", 4, 4, 184, 90, ""), ("label", 102, 21, "VHF L", 6),
    ("window", 33, 12, 58, 24, RADIO_WINDOW), ("window", 113, 12, 58, 24, RADIO_WINDOW), ("label", 62, 42, "ACTIVE", 7), ("label", 142, 42, "STANDBY", 7),
    ("button", 92, 30, 20, 15, ""), ("knob", 153, 70, 16),
    ("group", 40, 100, 130, 66, ""), ("window", 79, 106, 40, 24, RADIO_WINDOW),
    ("knob", 74, 146, 16), ("knob", 123, 146, 16),
    ("group", 200, 4, 176, 110, ""), ("window", 214, 24, 152, 86, RADIO_WINDOW),
    ("group", 394, 4, 182, 90, ""), ("label", 481, 21, "VHF R", 6),
    ("window", 412, 12, 58, 24, RADIO_WINDOW), ("window", 492, 12, 58, 24, RADIO_WINDOW), ("label", 441, 42, "ACTIVE", 7), ("label", 521, 42, "STANDBY", 7),
    ("button", 473, 30, 20, 15, ""), ("knob", 537, 70, 16),
    ("button", 410, 96, 20, 13, "L VHF"), ("button", 435, 96, 20, 13, "R VHF"), ("button", 460, 96, 20, 13, "1 NAV"),
    ("button", 486, 96, 20, 13, "2 NAV"), ("button", 512, 96, 20, 13, "MKR"), ("button", 537, 96, 20, 13, "ADF"),
    ("button", 200, 124, 40, 20, "HF"), ("button", 246, 124, 40, 20, "AM"), ("button", 292, 124, 40, 20, "VHF C"),
]

THR = [
    ("slot", 252, 10, 30, 372), ("slot", 339, 10, 30, 372), ("label", 310, 8, "THRUST", 8),
    ("slot", 170, 80, 16, 300), ("label", 225, 100, "DOWN", 6), ("label", 225, 218, "ARMED", 6), ("label", 225, 350, "UP", 6),
    ("label", 178, 52, "SPEED BRAKE", 8),
    ("slot", 462, 140, 12, 290),
    ("label", 424, 152, "UP", 8), ("label", 424, 190, "1", 8), ("label", 424, 228, "5", 8), ("label", 424, 266, "15", 8),
    ("label", 424, 304, "20", 8), ("label", 424, 342, "25", 8), ("label", 424, 380, "30", 8), ("label", 468, 124, "FLAPS", 8),
    ("plate", 264, 404, 44, 76), ("plate", 342, 404, 44, 76), ("label", 325, 397, "FUEL CONTROL", 7),
    ("label", 325, 416, "RUN", 6), ("label", 325, 470, "CUTOFF", 6),
    ("plate", 100, 187, 44, 127), ("label", 124, 180, "ALTN PITCH TRIM", 7),
    ("label", 84, 346, "STAB", 7), ("label", 508, 346, "STAB", 7),
    ("plate", 1, 386, 55, 95), ("label", 28, 380, "PARK BRAKE", 7),
    ("group", 540, 20, 96, 120, "DISPLAY"), ("knob", 588, 90, 18),
    ("group", 4, 20, 130, 120, "KEYBOARD"),
]

MFDC = [
    ("label", 102, 8, "DISPLAY SELECT", 8),
    ("button", 22, 20, 39, 25, "L INBD"), ("button", 82, 20, 39, 25, "LWR CTR"), ("bar", 86, 22, 31, 3), ("button", 142, 20, 39, 25, "R INBD"),
    ("button", 22, 56, 39, 25, "ENG"), ("button", 82, 56, 39, 25, "CANC/RCL"), ("button", 142, 56, 39, 25, "STAT"),
    ("button", 5, 91, 39, 25, "ELEC"), ("button", 55, 91, 39, 25, "HYD"), ("button", 106, 91, 39, 25, "FUEL"), ("button", 156, 91, 39, 25, "AIR"),
    ("button", 6, 124, 39, 25, "DOOR"), ("button", 58, 124, 39, 25, "GEAR"), ("button", 106, 124, 39, 25, "FCTL"),
    ("button", 156, 124, 39, 25, "CHKL"),
    ("label", 50, 152, "COMM", 6), ("label", 150, 152, "NAV", 6),
]

LAYOUTS = {"AP": AP, "ABK": ABK, "GS": GS, "GEAR": GEAR, "GNDP": GNDP, "GNDP2": GNDP2, "OH": OH, "MOH": MOH,
           "RADIO": RADIO, "THR": THR, "MFDC": MFDC}


# The displays' readouts: under each string box of a page (x, y, w, h, in pixels of the gauge) the page
# takes the colour the gauge fills that box with, two pixels around it, so that the box is part of the
# page; by bitmap number. The upper display's warning and caution lines share one field.
EICAS_READOUT = (0, 56, 80)
EICAS_FUEL = (0, 66, 90)
EICAS_ALERT = (0, 46, 71)
SYNOPTIC = (47, 47, 47)
PFD_DARK = (20, 20, 20)
PFD_NAV = (0, 46, 71)
READOUTS = {
    256: [(54, 4, 37, 20, EICAS_READOUT), (66, 39, 57, 22, EICAS_READOUT), (189, 39, 56, 22, EICAS_READOUT),
          (63, 132, 57, 22, EICAS_READOUT), (188, 132, 55, 22, EICAS_READOUT), (67, 225, 41, 22, EICAS_READOUT),
          (190, 225, 41, 22, EICAS_READOUT), (110, 10, 34, 20, EICAS_ALERT), (222, 10, 34, 20, EICAS_ALERT),
          (242, 1, 156, 82, EICAS_ALERT), (299, 349, 57, 22, EICAS_FUEL), (312, 375, 39, 22, EICAS_FUEL)],
    4880: [(60, 7, 56, 22, EICAS_READOUT), (184, 7, 57, 22, EICAS_READOUT), (38, 108, 44, 22, EICAS_READOUT),
           (170, 108, 42, 22, EICAS_READOUT), (54, 164, 28, 22, EICAS_READOUT), (179, 164, 28, 22, EICAS_READOUT),
           (54, 236, 28, 22, EICAS_READOUT), (179, 236, 28, 22, EICAS_READOUT), (57, 291, 24, 22, EICAS_READOUT),
           (173, 291, 24, 22, EICAS_READOUT), (54, 347, 30, 22, EICAS_READOUT), (175, 347, 30, 22, EICAS_READOUT)],
    5216: [(55, 348, 20, 34, SYNOPTIC), (328, 348, 20, 34, SYNOPTIC)],
    5440: [(30, 239, 55, 22, SYNOPTIC), (305, 239, 55, 22, SYNOPTIC)],
    14656: [(59, 168, 36, 18, SYNOPTIC), (294, 168, 36, 18, SYNOPTIC), (174, 284, 36, 18, SYNOPTIC),
            (192, 60, 45, 18, SYNOPTIC), (143, 367, 36, 24, SYNOPTIC)],
    16704: [(25, 319, 44, 22, SYNOPTIC), (25, 352, 44, 22, SYNOPTIC), (180, 319, 44, 22, SYNOPTIC),
            (180, 352, 44, 22, SYNOPTIC), (332, 319, 44, 22, SYNOPTIC), (332, 352, 44, 22, SYNOPTIC)],
    16784: [(105, 53, 44, 22, SYNOPTIC), (205, 53, 44, 22, SYNOPTIC), (312, 53, 44, 22, SYNOPTIC),
            (105, 82, 44, 22, SYNOPTIC), (205, 82, 44, 22, SYNOPTIC), (312, 82, 44, 22, SYNOPTIC),
            (137, 147, 60, 22, SYNOPTIC), (232, 147, 36, 22, SYNOPTIC), (97, 170, 24, 22, SYNOPTIC),
            (231, 170, 24, 22, SYNOPTIC), (340, 170, 36, 22, SYNOPTIC), (222, 249, 48, 22, SYNOPTIC)],
    768: [(46, 23, 62, 34, PFD_NAV), (96, 294, 27, 13, (1, 1, 1))],
    14080: [(16, 27, 20, 10, PFD_DARK), (42, 28, 20, 10, PFD_DARK)],
}

# Readouts split into whole figures and tenths in two strings: the decimal point in the gap between
# them, at the figures' foot (x, y, w, h); where the two boxes touch there is no gap to hold it.
DECIMAL_POINTS = {
    256: [(80, 54, 2, 2), (203, 54, 1, 2), (104, 147, 2, 2), (340, 364, 2, 2)],
    4880: [(101, 22, 1, 2), (225, 22, 2, 2), (66, 123, 2, 2)],
}
