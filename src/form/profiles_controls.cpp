/*
 * Gives the profile controls their design captions, tool tips, check values and box texts, and
 * reaches the numbered colour boxes by number. Two tables of member pointers drive the captions of
 * labels and check boxes, so adding a control there means adding one row. The class boxes, key
 * boxes and channel boxes are found through index tables that return nullptr outside their range.
 * class_colour sets a class box's background and picks a text colour that stays readable on it;
 * the settings reading later calls it again with stored colours.
 */
#include "form/profiles_controls.h"

#include <array>

namespace ohmira {

namespace {
// Design colours of the class boxes, class 1 (lowest resistivities) first; the settings file
// replaces them at start-up.
constexpr std::array<int, 16> design_class_colours{
    69782,    71646,    2177022,  5662718,  10463743, 14278143, 16514047, 16775929,
    16764095, 16689042, 16677722, 16662544, 16662544, 16662544, 16662544, 16662544};

// One check box of the design: the member it sets, its caption, its tool tip and its starting
// value (1 checked, 0 not).
struct CheckDesign {
    CheckBox ProfilesControls::*box;
    const char *caption;
    const char *tooltip;
    int value;
};
constexpr std::array<CheckDesign, 9> check_designs{{
    {&ProfilesControls::Check1, "&Color scale", "Display a color legend for resistivity", 1},
    {&ProfilesControls::Check2, "Topo line", "Draw topographical surface", 1},
    {&ProfilesControls::Check3, "Resis. label", "Print resistivity values", 1},
    {&ProfilesControls::Check4, "Elev. lines", "Draw elevatio lines", 1},
    {&ProfilesControls::Check5, "SEV correl.", "", 0},
    {&ProfilesControls::Check6, "&Scale", "Dipslay the plot X and Z scale", 1},
    {&ProfilesControls::Check7, "SEV name", "", 1},
    {&ProfilesControls::Check8, " Fill", "", 0},
    {&ProfilesControls::Check9, "SEV number", "", 0},
}};

// One label of the design: the member and its caption.
struct LabelDesign {
    Label ProfilesControls::*label;
    const char *caption;
};
constexpr std::array<LabelDesign, 12> label_designs{{
    {&ProfilesControls::Label13, "Profile title"},
    {&ProfilesControls::Label102, "Click on the 3 large boxes to select colors"},
    {&ProfilesControls::Label103, "Horizontal scale"},
    {&ProfilesControls::Label104, "Vertical scale"},
    {&ProfilesControls::Label105, "Profile length (mm)"},
    {&ProfilesControls::Label106, "Profil height (mm)"},
    {&ProfilesControls::Label107, "SEV log width (mm)  |"},
    {&ProfilesControls::Label108, "Topo line color"},
    {&ProfilesControls::Label109, "SEV correlation line color"},
    {&ProfilesControls::Label110, "Min Resitivity"},
    {&ProfilesControls::Label111, "Max resistivity"},
    {&ProfilesControls::Label23, "SEV name plot angle"},
}};
} // namespace

// Captions come first, then check values, grid size, default box texts and colours; the class
// colours go through class_colour so that each text colour matches its background from the start.
ProfilesControls::ProfilesControls(Form &form) : owner(form) {
    Command2.Caption("Select SEV");
    Command2.ToolTipText("Select here the SEV, use CTRL for multiple selection");
    Command9.Caption("Re_order SEV");
    Command9.ToolTipText("Click here to arrange file according to line number");
    Command10.Caption("OK, Save");
    Command10.ToolTipText("click here to record colors");
    Frame7.Caption("Draw parameters");
    Frame8.Caption("Resitivity color scale");
    Frame10.Caption("Plot options");
    for (const LabelDesign &d : label_designs)
        (this->*d.label).Caption(d.caption);
    for (const CheckDesign &d : check_designs) {
        CheckBox &box = this->*d.box;
        box.Caption(d.caption);
        box.ToolTipText(d.tooltip);
        box.Value(d.value); // no handler is connected yet
    }

    SEV_Grid.Rows(2);
    SEV_Grid.Cols(8);
    Text14.Text("250");
    Text13.Text("1000");
    Text8.Text("2");
    Text11.Text("10");
    Text12.Text("2000");
    Text17.Text("0");
    Text17.ToolTipText("Text angle");
    Text9.BackColor(0x000000);
    Text15.BackColor(255);
    // Class k takes entry k-1 of the design table, so class 1 gets 69782.
    for (int k = 1; k <= 16; ++k)
        class_colour(k, design_class_colours[static_cast<size_t>(k - 1)]);
    Text117.ToolTipText("click here  to select a color");
    Text118.ToolTipText("Click here  to select a color");
    Text119.ToolTipText("Click here  to select a color");
}

// Class k maps to entry k-1 of the table, so k = 3 gives Text103 and k = 16 gives Text116.
TextBox *ProfilesControls::class_box(int k) {
    static constexpr std::array<TextBox ProfilesControls::*, 16> boxes{
        &ProfilesControls::Text101, &ProfilesControls::Text102, &ProfilesControls::Text103,
        &ProfilesControls::Text104, &ProfilesControls::Text105, &ProfilesControls::Text106,
        &ProfilesControls::Text107, &ProfilesControls::Text108, &ProfilesControls::Text109,
        &ProfilesControls::Text110, &ProfilesControls::Text111, &ProfilesControls::Text112,
        &ProfilesControls::Text113, &ProfilesControls::Text114, &ProfilesControls::Text115,
        &ProfilesControls::Text116};
    // Any class outside 1..16 gives nullptr, and callers such as class_colour then do nothing.
    if (k < 1 || k > 16)
        return nullptr;
    return &(this->*boxes[static_cast<size_t>(k - 1)]);
}

void ProfilesControls::class_colour(int k, int rgb) {
    TextBox *box = class_box(k);
    if (!box)
        return;
    box->BackColor(rgb);
    // Perceived lightness of the colour (red in the low byte), in thousandths: 0..255000.
    const unsigned c = static_cast<unsigned>(rgb) & 0xFFFFFFu;
    // For rgb 255 (pure red), light = 299 * 255 = 76245, below 128000, so the text is white; for
    // white (16777215), light = 255000 and the text is black.
    const unsigned light = 299 * (c & 0xFF) + 587 * ((c >> 8) & 0xFF) + 114 * (c >> 16);
    // 128000 is about half of the 255000 maximum; yellow 65535 gives 225930 and black text.
    box->ForeColor(light < 128000 ? 0xFFFFFF : 0x000000);
}

// Key 1..3 gives its large colour box; any other key gives nullptr.
TextBox *ProfilesControls::key_box(int key) {
    switch (key) {
    case 1:
        return &Text117;
    case 2:
        return &Text118;
    case 3:
        return &Text119;
    default:
        return nullptr;
    }
}

TextBox *ProfilesControls::channel_box(int key, int channel) {
    static constexpr std::array<TextBox ProfilesControls::*, 9> boxes{
        &ProfilesControls::Text120, &ProfilesControls::Text121, &ProfilesControls::Text122,
        &ProfilesControls::Text123, &ProfilesControls::Text124, &ProfilesControls::Text125,
        &ProfilesControls::Text126, &ProfilesControls::Text127, &ProfilesControls::Text128};
    // Outside key 1..3 or channel 0..2 the result is nullptr, so a bad pair never indexes past the
    // nine boxes.
    if (key < 1 || key > 3 || channel < 0 || channel > 2)
        return nullptr;
    // The index is (key - 1) * 3 + channel; key 2 with channel 1 (green) gives index 4, which is
    // Text124.
    return &(this->*boxes[static_cast<size_t>((key - 1) * 3 + channel)]);
}

} // namespace ohmira
