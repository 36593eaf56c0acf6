// The navigation receiver's pictures: the localizer and glideslope scales and the marker beacon.
#pragma once

// Both localizer scales show picture 1 while the receiver asks for the localizer scale.
double LocalizerScalePicture(double receiver_flags);
// The glideslope scale shows while the glideslope is received.
double GlideslopeScalePicture(double glideslope_received);
// OM for 1, MM for 2, IM for 3, nothing otherwise.
double MarkerBeaconPicture(double marker_beacon);
