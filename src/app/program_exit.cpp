/*
 * Ends the program only after the settings are written and a Yes/No/Cancel box is answered. The
 * menu item, the form's unload and Request_Exit all pass the shared Quit_Answer, so the unload can
 * read the result afterwards and keep the window open when the user backed out.
 */
#include "app/program_exit.h"

#include "commands/open_save.h"
#include "commands/unsaved_changes.h"
#include "core/app_title.h"
#include "core/language.h"
#include "core/sounding.h"
#include "form/settings.h"
#include "platform/dialog_host.h"
#include "platform/program_end.h"

namespace ohmira {

namespace {
constexpr Language_Text leaving{
    "     Vous allez quitter le programme",
    "     Va a salir del programa",
    "     You are leaving Ohmira",
};
} // namespace

std::string quit_question() {
    // Each line is followed by a line feed and then a carriage return.
    return std::string(by_language(leaving)) + "\n\r" + saved_data_question() + "\n\r";
}

void Quit_Program(bool &answer) {
    Write_Ini_Settings();
    answer = true;
    const int choice = MsgBox(quit_question(), vbYesNoCancel | vbQuestion, Prog_Title);
    // Any other result, such as Cancel, keeps the program running with answer False.
    if (choice != vbYes && choice != vbNo) {
        answer = false;
        return;
    }
    Write_Ini_Settings();
    if (choice == vbNo) {
        if (!Save_Window_Sounding()) {
            answer = false;
            return;
        }
    }
    end_program();
}

void E_M_Click() {
    Quit_Program(Quit_Answer);
}

void SEV_Form_Unload(int &Cancel) {
    Quit_Program(Quit_Answer);
    if (!Quit_Answer)
        Cancel = 1;
}

void Request_Exit() {
    Quit_Program(Quit_Answer);
}

} // namespace ohmira
