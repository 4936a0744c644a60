#pragma once
// Ordering of the soundings of the profile grid and their scales.

namespace ohmira {

// Sorts the rows of SEV_Grid by distance from the coordinate origin (stable) and writes the
// cumulative distance along the line into the Distance column.
void Re_order();
// "Re_order SEV": the ordering, then the scales from the new distances.
void Command9_Click();

// Lowest altitude the soundings reach, from the grid as it stands: the least Z − depth of
// investigation over the rows whose files can be read (99999 without any). The selection and
// every edit of the grid set it this way; the drawing may lower it further.
void update_profile_low_alt();

// Top altitude, height, printed length and height, and the twips per metre of the section, from
// the Z and Distance columns of SEV_Grid and the scale boxes Text14 (horizontal) and Text13
// (vertical). A scale box that is empty or 0 leaves its results unchanged.
void calcul_echelle();

} // namespace ohmira
