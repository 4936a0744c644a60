#include "commands/field_buttons.h"
#include "commands/new_sounding.h"
#include "plot/forward_commands.h"

#include <string>

#include "commands/compute_commands.h"
#include "commands/model_editor.h"
#include "commands/open_save.h"
#include "commands/superposition.h"
#include "core/app_title.h"
#include "core/forward.h"
#include "core/language.h"
#include "core/sounding.h"
#include "editor/data_entry.h"
#include "editor/field_grid.h"
#include "editor/model_grid.h"
#include "editor/window_sounding.h"
#include "form/settings_values.h"
#include "form/sev_form.h"
#include "platform/dialog_host.h"
#include "platform/number_text.h"
#include "platform/runtime_error.h"
#include "platform/user_feedback.h"
#include "plot/loglog_plot.h"
#include "plot/plot_redraw.h"

namespace ohmira {

void Command1_Click() {
    if (!Start_New_Sounding())
        return; // the window kept, typing and all
    SEV.BuildGrid.SetFocus();
    SEV.Computation.Default(true);
}

void Computation_Click() {
    auto &grid = SEV.BuildGrid;
    First_Key = 1;
    skipping_errors(Compute_Field_Rows);
    skipping_errors(Draw_Bilog_Frame);
    if (Nb_Points < 3) {
        // Rows filled below the end say why the data ended where it did.
        const std::string end = Field_Data_End_Text();
        MsgBox(by_language("Il faut au moins trois valeurs de terrain pour calculer une courbe",
                           "Introduce por le menos tres datos de campo par calcular la curva",
                           "There must be at least three field values to calculate a curve") +
                   (end.empty() ? std::string() : "\n\r" + end),
               vbExclamation + vbOKOnly, Prog_Title);
    } else if (Field_Value_Refused()) {
        // The rows above the refused value are plotted; nothing is fitted to a part of the data.
        MsgBox(Field_Data_End_Text(), vbExclamation + vbOKOnly, Prog_Title);
    } else {
        clear_model_grid();
        skipping_errors(Ajuste_Button_Click);
        if (grid.Row() < Field_Grid_Rows)
            skipping_errors([&] { grid.Row(grid.Row() + 1); });
        grid.SetFocus();
    }
    grid.SetFocus();
    skipping_errors([] { SEV.Grid1.Row(1); });
}

void CorrectButton_Click() {
    auto &grid = SEV.BuildGrid;
    First_Key = 1;
    int removed = 0;
    // Never the header row, whatever the current row.
    if (Nb_Points >= 1 && grid.Row() >= 1 && grid.Row() <= Field_Grid_Rows) {
        removed = grid.Row();
        skipping_errors([&] { grid.Col(0); });
        grid.Redraw(false);
        Remove_Field_Row(removed);
        skipping_errors([&] { grid.Col(1); });
        grid.Redraw(true);
    }
    if (removed >= 1 && removed < Field_Grid_Rows)
        skipping_errors([&] { grid.Row(removed); });
    grid.SetFocus();
}

void RecordButton_Click() {
    auto &grid = SEV.BuildGrid;
    First_Key = 1;
    skipping_errors([&] { grid.Col(2); });
    const int r = grid.Row();
    // A spacing too large for a number is no spacing: the key beeps.
    const auto spacing = [&]() -> double {
        try {
            return Val(grid.TextMatrix(r, 2));
        } catch (const RuntimeError &) {
            return 0;
        }
    };
    // The grid's last row goes when a row is inserted: one that holds anything stays, and the key
    // beeps.
    bool last_row_empty = true;
    for (int c = 1; c <= 6; ++c)
        if (grid.has_cell(Field_Grid_Rows, c) &&
            grid.TextMatrix(Field_Grid_Rows, c).find_first_not_of(' ') != std::string::npos)
            last_row_empty = false;
    const bool allowed = Nb_Points < Field_Grid_Rows && last_row_empty && r >= 1 &&
                         r <= Field_Grid_Rows && grid.has_cell(r, 2) && spacing() > 0;
    if (allowed) {
        Insert_Field_Row(r);
    } else {
        Beep();
    }
    skipping_errors([&] { grid.Col(1); });
    grid.Redraw(true);
    if (r >= 1 && r < Field_Grid_Rows)
        skipping_errors([&] { grid.Row(r); });
    grid.SetFocus();
}

void lissbox_Click() {
    First_Key = 1;
    Shift_Compensation = SEV.lissbox.Value() == vbChecked ? 1 : 0;
    // The compensation changes the resistivity of the rows after a repeated spacing: each row
    // computed without it is computed again.
    skipping_errors(Compute_Field_Rows);
    skipping_errors(Draw_Bilog_Frame);
    if (SEV.SSTab1.Tab() == 0)
        SEV.BuildGrid.SetFocus();
}

void SaveButton_Click() {
    auto &grid = SEV.BuildGrid;
    First_Key = 1;
    grid.Redraw(false);
    const int row = grid.Row(), col = grid.Col();
    // The save takes the whole window, a last row typed without an arrow key too.
    if (Take_Window_Sounding(Window_Take::Save) && Confirm_Save_Field_Data()) {
        // The grid keeps only the points saved.
        for (int i = std::max<int>(Nb_Points, 0) + 1; i <= Field_Grid_Rows; ++i)
            for (int c = 1; c <= 6; ++c)
                skipping_errors([&] { grid.TextMatrix(i, c, ""); });
    }
    skipping_errors([&] {
        grid.Row(row);
        grid.Col(col);
    });
    grid.Redraw(true);
    grid.SetFocus();
}

bool Confirm_Save_Field_Data() {
    const std::string n = Str(static_cast<double>(Nb_Points));
    const std::string text =
        Lang_French ? " Le SE compte " + n +
                          " données\n\r Il ne doit pas y avoir de ligne sans "
                          "résistivité..."
        : Lang_Spanish
            ? " El SEV cuenta  " + n + " datos\n\rNo debe haber línea vacía..."
            : " Electrical sounding has  " + n + " data\n\rNo empty line allowed among the data...";
    if (MsgBox(text, vbYesNo + vbQuestion, Prog_Title) != vbYes)
        return false;
    SEV.CmDialog1.CancelError = true;
    if (!Save_QD3(File_Path)) {
        SEV.Bilog.MousePointer(vbCrosshair);
        return false;
    }
    // The model curve stays drawn with the points saved.
    Redraw_Sounding_Plot();
    return true;
}

void ExitButton_Click() {
    First_Key = 1;
    // The plot as the sounding stands: the stored models with superposition on, then the current
    // one. Nothing of the sounding or of the overlay guard changes.
    Redraw_Sounding_Plot();
    Draw_Mode.clear();
    SEV.Bilog.MousePointer(vbCrosshair);
}

void Text3_DblClick() {
    if (SEV.BuildGrid.Col() == 5)
        MsgBox("Impossible", vbCritical + vbOKOnly, Prog_Title);
}

void Form_GotFocus() {
    SEV.BuildGrid.SetFocus();
}

} // namespace ohmira
