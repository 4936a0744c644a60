/*
 * Guards for conversions that write one or more soundings. Conversion_Result captures the
 * sounding, caption and curves when it is built. When shown or destroyed, it opens the file
 * written last, or else puts the captured state back. Batch_Run also captures the array settings
 * and the selected option and sets the hourglass. On finish it restores them through the result,
 * then reports a failed write in one box that names the soundings written. Its save skips the
 * paths the user chose to keep and records the write error.
 */
#include "conversions/batch_run.h"

#include "commands/open_save.h"
#include "core/app_title.h"
#include "core/language.h"
#include "form/settings_values.h"
#include "form/sev_form.h"
#include "platform/dialog_host.h"
#include "platform/files.h"
#include "platform/runtime_error.h"
#include "platform/screen.h"
#include "platform/user_feedback.h"

#include <algorithm>
#include <string>

namespace ohmira {

namespace {

OptionButton &array_option(int n) {
    return n == 1 ? SEV.Option1 : n == 2 ? SEV.Option2 : SEV.Option3;
}

void show_hourglass() {
    Screen.MousePointer(vbHourglass);
    SEV.Bilog.MousePointer(vbHourglass);
}

} // namespace

Conversion_Result::Conversion_Result()
    : before_(current_sounding()), caption_(SEV.Caption()), curve_(Curve), curve_last_(Curve_Last) {
}

Conversion_Result::~Conversion_Result() {
    // shown_ makes an earlier explicit show turn this into a no-op, and a RuntimeError must not
    // leave the destructor.
    try {
        show();
    } catch (const RuntimeError &) {
        // The sounding is in memory; only its drawing failed.
    }
}

void Conversion_Result::show(const std::function<void()> &restoring) {
    if (shown_)
        return;
    shown_ = true;
    // Draw_Mode is kept and put back on both paths below.
    const std::string mode = Draw_Mode;
    // When nothing was written, or the file cannot be opened, the captured state is restored
    // instead.
    if (!written_.empty() && open_sounding_file(written_)) {
        Draw_Mode = mode;
        return;
    }
    // The callback runs before the sounding is restored; Batch_Run passes restore_array.
    if (restoring)
        restoring();
    restore_sounding(before_);
    Curve = curve_;
    Curve_Last = curve_last_;
    Draw_Mode = mode;
    SEV.Caption(caption_);
    // The data page was not touched: typed cells not yet computed stay as they are.
    if (window_changed_)
        Show_Model_And_Plot();
}

Batch_Run::Batch_Run()
    : niveau_(Niveau), saved_niveau_(Saved_Niveau), applied_(Applied_Array),
      spacing_file_(Spacing_File), array_name_(SEV.Text4.Text()) {
    // option_ stays 0 when no option is on; with several on, the highest-numbered one wins.
    for (int n = 1; n <= 3; ++n) {
        if (array_option(n).Value()) {
            option_ = n;
        }
    }
    show_hourglass();
}

Batch_Run::~Batch_Run() {
    try {
        finish();
    } catch (const RuntimeError &) {
        // The option and the sounding are back; only a drawing failed.
    }
}

void Batch_Run::restore_array() {
    if (option_ != 0) {
        if (!array_option(option_).Value()) {
            array_option(option_).Value(true); // its click handler sets the spacing table again
        }
    } else {
        for (int n = 1; n <= 3; ++n) {
            array_option(n).Value(false);
        }
    }
    // Set after the option click, so the captured values overwrite whatever its handler set.
    Niveau = niveau_;
    Applied_Array = applied_;
    Spacing_File = spacing_file_;
    SEV.Text4.Text(array_name_);
}

void Batch_Run::finish() {
    if (finished_)
        return;
    finished_ = true;
    // Put back here rather than in restore_array, so it is restored even when the written file is
    // opened.
    Saved_Niveau = saved_niveau_;
    Screen.MousePointer(vbDefault);
    result_.show([this] { restore_array(); });
    SEV.Bilog.MousePointer(vbCrosshair);
    // For example, a failure on the third of three soundings after two were written gives the
    // error line, the failing path and "Soundings written: " followed by both names.
    if (failure_ != 0) {
        std::string names;
        for (const std::string &name : written_)
            names += (names.empty() ? "" : ", ") + name;
        MsgBox(write_error_text(failure_) + "\n\r" + failed_path_ + "\n\r" +
                   (names.empty() ? by_language("Aucun sondage enregistré",
                                                "Ningún sondeo guardado", "No sounding written")
                                  : by_language("Sondages enregistrés : ", "Sondeos guardados: ",
                                                "Soundings written: ") +
                                        names),
               vbExclamation, Prog_Title);
    }
}

bool Batch_Run::ask_before_replacing(const std::vector<std::string> &paths) {
    std::vector<std::string> there;
    // Each existing path is listed once, however often it appears in paths.
    for (const std::string &path : paths)
        if (file_in_the_way(path) && std::find(there.begin(), there.end(), path) == there.end())
            there.push_back(path);
    if (there.empty())
        return true;
    // At most ten names, so that the box and its buttons fit on the screen.
    constexpr std::size_t shown = 10;
    std::string names;
    for (std::size_t i = 0; i < there.size() && i < shown; ++i)
        names += there[i] + "\n\r";
    // With 13 existing files, ten names are shown, then "... (+3)".
    if (there.size() > shown)
        names += "... (+" + std::to_string(there.size() - shown) + ")\n\r";
    const int answer =
        MsgBox(by_language("Sauvegarde du fichier ", "Salvar fichero ", "Recording File ") + names +
                   by_language("Oui : remplacer les fichiers existants. Non : n'écrire que les "
                               "nouveaux fichiers. Annuler : ne rien écrire.",
                               "Sí: reemplazar los ficheros existentes. No: escribir solo los "
                               "ficheros nuevos. Cancelar: no escribir nada.",
                               "Yes: replace the files that exist. No: write only the new files. "
                               "Cancel: write nothing."),
               vbYesNoCancel + vbQuestion, Prog_Title);
    // No keeps the existing files, and save then skips them; Cancel or any other answer gives
    // false and nothing is written.
    if (answer == vbNo)
        kept_ = there;
    return answer == vbYes || answer == vbNo;
}

bool Batch_Run::save(std::string &path) {
    // A kept path is neither written nor counted as a failure.
    if (std::find(kept_.begin(), kept_.end(), path) != kept_.end())
        return false;
    int failure = 0;
    if (Save_QD3(path, &failure)) {
        // The result opens this path when shown, so the window ends on the last file written.
        result_.written(path);
        written_.push_back(name_of(path));
        return true;
    }
    // Only a write with an error number is recorded; a later failure replaces an earlier one, so
    // the box reports the last.
    if (failure != 0) {
        failure_ = failure;
        failed_path_ = path;
    }
    return false;
}

void Batch_Run::next_sounding() {
    // window_changed makes the result redraw the model and plot if it restores the captured
    // sounding.
    DoEvents();
    show_hourglass();
    result_.window_changed();
}

} // namespace ohmira
