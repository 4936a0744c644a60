#include "conversions/conversions_events.h"

#include "commands/unsaved_changes.h"
#include "conversions/geotrade_pasi_readers.h"
#include "conversions/import_frame.h"
#include "conversions/oyo_astier_conversions.h"
#include "conversions/qxl_export.h"
#include "conversions/res2dinv.h"
#include "conversions/sheet_import.h"
#include "conversions/syscal.h"
#include "form/sev_form.h"

#include <array>

namespace ohmira {

namespace {

// The conversions that end with another sounding in the window.
struct Replacing_Conversion {
    MenuItem AppControls::*menu;
    void (*run)();
};

constexpr std::array<Replacing_Conversion, 6> replacing_conversions{{
    {&AppControls::PASI, PASI_Click},
    {&AppControls::OYO, OYO_Click},
    {&AppControls::astier, astier_Click},
    {&AppControls::Sheet, Sheet_Click},
    {&AppControls::RES2DINV, RES2DINV_Click},
    {&AppControls::Syscal, Syscal_Click},
}};

} // namespace

void connect_conversions_events() {
    // Each conversion replaces the window: with changes not yet saved, the user is asked first.
    for (const ImportMember &member : import_members)
        (SEV.*member.menu).Click = [&member] {
            if (Confirm_Replacing_Window())
                run_import(member);
        };
    for (const Replacing_Conversion &c : replacing_conversions)
        (SEV.*c.menu).Click = [run = c.run] {
            if (Confirm_Replacing_Window())
                run();
        };

    // The spreadsheet export reads the window and leaves it as it is.
    SEV.xlsave.Click = xlsave_Click;
}

} // namespace ohmira
