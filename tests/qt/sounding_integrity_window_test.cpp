// The sounding on screen is the one saved, in the real window: a sounding opened from the File
// menu, its header boxes typed, Ctrl+S, the file opened again; then a file that is no sounding,
// which leaves the grid showing the points it had; and a sounding opened from the splash window,
// a ΔV typed into it, Ctrl+S and the file opened again. Set OHMIRA_QT_SHOTS to keep the pictures.
#include "app/app_events.h"
#include "app/app_state.h"
#include "app/main_frame.h"
#include "app/setup_tab.h"
#include "core/sounding.h"
#include "editor/data_entry.h"
#include "form/settings_values.h"
#include "form/sev_form.h"
#include "main_window_fixture.h"
#include "platform/number_text.h"
#include "platform/program_end.h"
#include "platform/qt/form_view.h"
#include "platform/qt/grid_widget.h"
#include "program_start_fixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QScrollBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace ohmira::qt {
namespace {

using testing::when_open;

// Four points and a two-layer model, as this program writes them.
std::string sounding_bytes() {
    std::string s = "4.5\r\n15,5000,50,80,628,1\r\n25,7000,50,37,1885,1\r\n"
                    "40,12000,50,24,4948,1\r\n60,15000,50,13,11200,1\r\n4000,200,0\r\n"
                    "20000,0,200\r\n";
    for (int j = 3; j <= 20; ++j)
        s += "0,0,0\r\n";
    for (const char *text : {"first comment", "", "VES 7", "100", "200", "300", "N45"})
        s += std::string("\"") + text + "\"\r\n";
    return s;
}

// A click on a cell of a grid, as the user's mouse gives it; a double-click pastes.
void click_cell(GridWidget *grid, int row, int col) {
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->cell_rect(row, col).center());
}
void double_click_cell(GridWidget *grid, int row, int col) {
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->cell_rect(row, col).center());
}

class SoundingIntegrityWindow : public testing::MainWindowTest {
protected:
    void prepare() override {
        Apply_Array(Array_Type::Schlumberger);
        Spacing_File = std::string(OHMIRA_TEST_DATA) + "/../../data/DATAVES.TXT";
    }

    // File ▸ Read: the file picked in the dialog, the boxes that follow answered in order.
    void open_from_menu(const QString &file, QList<QMessageBox::StandardButton> answers = {}) {
        QAction *action = view->action_of("NFile");
        ASSERT_NE(action, nullptr);
        when_open<QFileDialog>([this, file, answers](QFileDialog &d) {
            testing::type_file_name(d, file);
            answer(answers);
        });
        action->trigger();
        QtUi::instance().sync_all();
        EXPECT_TRUE(pending.isEmpty());
    }

    // A grid of the window, found by its control's name, once the window shows what it holds.
    GridWidget *shown_grid(const char *name) {
        auto *grid = qobject_cast<GridWidget *>(view->widget_of(name));
        QtUi::instance().sync_all();
        return grid;
    }

    // A QD3 file of twelve points that hold only their apparent resistivities, and a model.
    static std::string twelve_resistivities() {
        std::string r = "12.5\r\n";
        for (int i = 1; i <= 12; ++i)
            r += std::to_string(20 * i) + "," + std::to_string(10000 + 1000 * i) + ",50,0,0,0\r\n";
        r += "4000,200,0\r\n20000,0,200\r\n";
        for (int j = 3; j <= 20; ++j)
            r += "0,0,0\r\n";
        for (int t = 0; t < 7; ++t)
            r += "\"\"\r\n";
        return r;
    }

    void answer(QList<QMessageBox::StandardButton> answers) {
        pending = answers;
        if (answers.isEmpty())
            return;
        when_open<QMessageBox>([this](QMessageBox &box) {
            texts << box.text();
            const auto button = pending.takeFirst();
            if (QAbstractButton *b = box.button(button))
                b->click();
            else
                box.reject();
            answer(pending);
        });
    }

    QLineEdit *box(const char *name) { return qobject_cast<QLineEdit *>(view->widget_of(name)); }

    void type_into(const char *name, const QString &text) {
        QLineEdit *edit = box(name);
        ASSERT_NE(edit, nullptr) << name;
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    QList<QMessageBox::StandardButton> pending;
    QStringList texts;
};

TEST_F(SoundingIntegrityWindow, TypedHeaderBoxesAreSavedAndANonSoundingChangesNothing) {
    const QString file = write("VES7.QD3", sounding_bytes());
    open_from_menu(file);
    ASSERT_EQ(File_Path, file.toStdString());
    EXPECT_EQ(box("Text29")->text(), "VES 7");
    EXPECT_EQ(box("Text19")->text(), "VES 7");
    EXPECT_EQ(box("X_Texte1")->text(), "100");

    type_into("X_Texte1", "512300");
    type_into("Y_Texte2", "4120000");
    type_into("Z_Texte3", "312");
    type_into("Azimtext", "N120");
    type_into("Text18", "typed \"comment\"");
    type_into("Text29", "VES 7 bis");
    EXPECT_EQ(box("Text19")->text(), "VES 7 bis") << "one title in both boxes";

    answer({QMessageBox::Yes}); // "Recording File ..."
    QTest::keyClick(view, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(QTest::qWaitFor([this] { return pending.isEmpty(); }));
    ASSERT_FALSE(texts.isEmpty());
    EXPECT_EQ(texts.last(), "Recording File " + file);
    // The file holds the double quotes as apostrophes, and the box shows it so.
    EXPECT_EQ(box("Text18")->text(), "typed 'comment'");

    // Another sounding in between, then the saved one again.
    SEV.Toolbar1.user_click_button("bilog");
    open_from_menu(file);
    EXPECT_EQ(box("X_Texte1")->text(), "512300");
    EXPECT_EQ(box("Y_Texte2")->text(), "4120000");
    EXPECT_EQ(box("Z_Texte3")->text(), "312");
    EXPECT_EQ(box("Azimtext")->text(), "N120");
    EXPECT_EQ(box("Text18")->text(), "typed 'comment'");
    EXPECT_EQ(box("Text29")->text(), "VES 7 bis");
    EXPECT_EQ(box("Text19")->text(), "VES 7 bis");
    EXPECT_EQ(Nb_Points, 4);
    ASSERT_TRUE(shot("integrity-reopened"));

    // A file that is no sounding: the read error, and the grid still shows the four points.
    auto *grid = qobject_cast<GridWidget *>(view->widget_of("BuildGrid"));
    ASSERT_NE(grid, nullptr);
    const std::string point2 = SEV.BuildGrid.TextMatrix(2, 6);
    ASSERT_FALSE(point2.empty());
    const QString hello = write("hello.QD3", "hello world\r\n");
    open_from_menu(hello, {QMessageBox::Ok});
    EXPECT_EQ(texts.last(), "Reading File Error...\n" + hello + "\na value that is not a number");
    EXPECT_EQ(File_Path, file.toStdString());
    EXPECT_EQ(Nb_Points, 4);
    EXPECT_EQ(SEV.BuildGrid.TextMatrix(2, 6), point2);
    EXPECT_EQ(view->windowTitle().toStdString().find("hello"), std::string::npos);
    ASSERT_TRUE(shot("integrity-after-non-sounding"));
}

// Every cell in by one door, every row from what it shows: a column pasted over the rows of an
// opened file and Ctrl+S; a thickness emptied and Ctrl+S; Setup ▸ Wenner ▸ OK, then "Compute /
// fit".
TEST_F(SoundingIntegrityWindow, APasteAnEmptiedThicknessAndAnotherArrayShowWhatIsSaved) {
    const QString resistivities = write("R.QD3", twelve_resistivities());
    open_from_menu(resistivities);
    auto *grid = shown_grid("BuildGrid");
    ASSERT_NE(grid, nullptr);
    QGuiApplication::clipboard()->setText("500\r\n400\r\n300");
    click_cell(grid, 1, 6);
    double_click_cell(grid, 1, 6);
    EXPECT_EQ(SEV.BuildGrid.TextMatrix(3, 6), "300");
    answer({QMessageBox::Yes}); // "Recording File ..."
    QTest::keyClick(view, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(QTest::qWaitFor([this] { return pending.isEmpty(); }));
    EXPECT_EQ(SEV.BuildGrid.TextMatrix(1, 6), " 500") << "the pasted value, not the one read";
    EXPECT_EQ(SEV.BuildGrid.TextMatrix(4, 6), " 140");
    QFile pasted(resistivities);
    ASSERT_TRUE(pasted.open(QIODevice::ReadOnly));
    const std::string written = pasted.readAll().toStdString();
    EXPECT_NE(written.find("\r\n20,50000,50,0,0,0\r\n40,40000,50,0,0,0\r\n60,30000,50,0,0,0\r\n"
                           "80,14000,"),
              std::string::npos)
        << written;
    ASSERT_TRUE(shot("door-pasted-column-saved"));

    // Layer 1's thickness emptied: Ctrl+S names it and writes nothing; the grid stays as typed.
    const QString file = write("VES7.QD3", sounding_bytes());
    open_from_menu(file);
    auto *model = shown_grid("Grid1");
    ASSERT_NE(model, nullptr);
    click_cell(model, 1, 1);
    QTest::keyClick(model, Qt::Key_Delete);
    answer({QMessageBox::Ok});
    QTest::keyClick(view, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(QTest::qWaitFor([this] { return pending.isEmpty(); }));
    ASSERT_FALSE(texts.isEmpty());
    EXPECT_EQ(texts.last(), "Value missing...\nlayer 1, thickness");
    QFile kept(file);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll().toStdString(), sounding_bytes()) << "nothing written";
    EXPECT_EQ(SEV.Grid1.TextMatrix(1, 1), "  ");
    EXPECT_EQ(SEV.Grid1.TextMatrix(2, 0), " 200  ");
    ASSERT_TRUE(shot("door-emptied-thickness"));

    // Setup ▸ Wenner ▸ OK keeps the rows read; "Compute / fit" computes them under Wenner.
    answer({QMessageBox::Yes}); // "(Have you saved your data ?)": the emptied thickness let go
    open_from_menu(file);
    Load_parameter(); // the Setup tab's boxes as the program fills them
    auto *tabs = view->widget_of("SSTab1")->findChild<QTabBar *>();
    ASSERT_NE(tabs, nullptr);
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(2).center());
    QWidget *wenner = view->widget_of("Option3");
    ASSERT_NE(wenner, nullptr);
    QTest::mouseClick(wenner, Qt::LeftButton, {}, QPoint(8, wenner->height() / 2)); // its circle
    ASSERT_TRUE(SEV.Option3.Value());
    QTimer answerer; // OK ends with the compute command, whose boxes are answered
    QStringList told;
    QObject::connect(&answerer, &QTimer::timeout, [&told] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            told << box->text();
            box->accept();
        }
    });
    answerer.start(20);
    QTest::mouseClick(view->widget_of("Command11"), Qt::LeftButton);
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
    QtUi::instance().sync_all();
    EXPECT_EQ(SEV.BuildGrid.TextMatrix(0, 2), "a");
    EXPECT_EQ(SEV.BuildGrid.TextMatrix(1, 5), " 6.28") << "no computation asked yet";
    // A ΔV typed under Wenner, then Ctrl+S: the rows kept keep their hidden MN/2 in the file.
    answerer.stop();
    click_cell(grid, 4, 3);
    QTest::keyClicks(grid, "2");
    answer({QMessageBox::Yes}); // "Recording File ..."
    QTest::keyClick(view, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(QTest::qWaitFor([this] { return pending.isEmpty(); }));
    {
        QFile saved(file);
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = saved.readAll().split('\n');
        EXPECT_TRUE(lines.value(1).startsWith("15,5000,50,")) << lines.value(1).toStdString();
        EXPECT_TRUE(lines.value(4).startsWith("60,")) << lines.value(4).toStdString();
    }
    ASSERT_TRUE(shot("door-wenner-typed-row-saved"));
    answerer.start(20);
    QTest::mouseClick(view->widget_of("Computation"), Qt::LeftButton);
    answerer.stop();
    QtUi::instance().sync_all();
    EXPECT_EQ(SEV.BuildGrid.TextMatrix(1, 5), " 9.42");
    EXPECT_EQ(SEV.BuildGrid.TextMatrix(1, 6), " 75.4"); // 9.42 × 8 / 1
    EXPECT_TRUE(told.isEmpty()) << told.join("|").toStdString();
    EXPECT_EQ(SEV.Grid1.TextMatrix(1, 1), " " + number_text(Model_Layers(2, 1).num()) + "  ");
    ASSERT_TRUE(shot("door-wenner-computed"));
    Apply_Array(Array_Type::Schlumberger);
}

// A row read keeps what it shows through "Compute / fit", and through one refused under the dipole
// array; a line inserted into a new sounding and given a spacing alone holds no resistivity.
TEST_F(SoundingIntegrityWindow, RowsReadAndAnInsertedLineShowWhatTheyHoldThroughAComputation) {
    std::string half = sounding_bytes();
    half.replace(half.find("15,5000,50,80,628,1"), 19, "15,9406,50,80,1257,1");
    const QString file = write("HALF.QD3", half);
    open_from_menu(file);
    QTimer answerer; // every box of the computations is answered OK
    QStringList told;
    QObject::connect(&answerer, &QTimer::timeout, [&told] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            told << box->text();
            box->accept();
        }
    });
    answerer.start(20);
    QTest::mouseClick(view->widget_of("Computation"), Qt::LeftButton);
    QtUi::instance().sync_all();
    EXPECT_EQ(SEV.BuildGrid.TextMatrix(1, 6), " 94.06");
    EXPECT_EQ(SEV.BuildGrid.TextMatrix(1, 5), " 12.57");

    // Setup ▸ dipole ▸ OK: the first row's K is negative, the computation refused.
    Load_parameter();
    auto *tabs = view->widget_of("SSTab1")->findChild<QTabBar *>();
    ASSERT_NE(tabs, nullptr);
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(2).center());
    QWidget *dipole = view->widget_of("Option2");
    ASSERT_NE(dipole, nullptr);
    QTest::mouseClick(dipole, Qt::LeftButton, {}, QPoint(8, dipole->height() / 2));
    QTest::mouseClick(view->widget_of("Command11"), Qt::LeftButton);
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
    QtUi::instance().sync_all();
    told.clear();
    QTest::mouseClick(view->widget_of("Computation"), Qt::LeftButton);
    QtUi::instance().sync_all();
    EXPECT_TRUE(told.join("|").contains("K factor negative or 0")) << told.join("|").toStdString();
    answerer.stop();
    answer({QMessageBox::Yes}); // "Recording File ..."
    QTest::keyClick(view, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(QTest::qWaitFor([this] { return pending.isEmpty(); }));
    EXPECT_EQ(SEV.BuildGrid.TextMatrix(1, 5), " 12.57");
    EXPECT_EQ(SEV.BuildGrid.TextMatrix(1, 6), " 94.06");
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.readAll().toStdString().find("\r\n15,9406,50,80,1257,1\r\n") !=
                std::string::npos);
    ASSERT_TRUE(shot("kept-row-through-a-refused-computation"));
    Apply_Array(Array_Type::Schlumberger);

    // A new sounding, Insert line at row 1, 669 pasted into its AB/2.
    SEV.Toolbar1.user_click_button("bilog");
    auto *grid = shown_grid("BuildGrid");
    ASSERT_NE(grid, nullptr);
    click_cell(grid, 1, 2);
    QTest::mouseClick(view->widget_of("RecordButton"), Qt::LeftButton);
    QGuiApplication::clipboard()->setText("669");
    click_cell(grid, 1, 2);
    double_click_cell(grid, 1, 2);
    const QString n = QDir(QFileInfo(file).path()).filePath("N.QD3");
    testing::when_open<QFileDialog>([n](QFileDialog &d) { testing::type_file_name(d, n); });
    QTest::keyClick(view, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(QTest::qWaitFor([n] { return QFile::exists(n); }));
    QtUi::instance().sync_all();
    EXPECT_EQ(SEV.BuildGrid.TextMatrix(1, 2), "669");
    EXPECT_EQ(SEV.BuildGrid.TextMatrix(1, 6), "");
    QFile inserted(n);
    ASSERT_TRUE(inserted.open(QIODevice::ReadOnly));
    EXPECT_EQ(inserted.readLine().toStdString(), ".5\r\n") << "no point";
    ASSERT_TRUE(shot("inserted-line-spacing-alone"));
}

// A thickness typed on the half-space and an MN/2 typed below the points, then the Print tab and
// back: both grids as typed, no layer of 0.01 ohm·m added, the sounding as it was.
TEST_F(SoundingIntegrityWindow, CellsTypedStayThroughThePrintTab) {
    open_from_menu(write("VES7.QD3", sounding_bytes()));
    auto *model = qobject_cast<GridWidget *>(view->widget_of("Grid1"));
    auto *grid = qobject_cast<GridWidget *>(view->widget_of("BuildGrid"));
    ASSERT_TRUE(model && grid);
    QtUi::instance().sync_all();
    click_cell(model, 2, 1);
    QTest::keyClicks(model, "5");
    EXPECT_EQ(SEV.Grid1.TextMatrix(2, 1), "5  ");
    click_cell(grid, 6, 1);
    QTest::keyClicks(grid, "55");
    EXPECT_EQ(SEV.BuildGrid.TextMatrix(6, 1), "55");
    auto *tabs = view->widget_of("SSTab1")->findChild<QTabBar *>();
    ASSERT_NE(tabs, nullptr);
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
    QtUi::instance().sync_all();
    EXPECT_EQ(SEV.Grid1.TextMatrix(2, 1), "5  ");
    EXPECT_EQ(SEV.Grid1.TextMatrix(3, 0), "");
    EXPECT_EQ(Model_Layers(1, 3).num(), 0);
    EXPECT_EQ(Model_Layers(1, 2).num(), 200);
    EXPECT_EQ(SEV.BuildGrid.TextMatrix(6, 1), "55") << "the grid keeps what was typed";
    EXPECT_EQ(Nb_Points, 4);
    ASSERT_TRUE(shot("cells-kept-through-a-tab"));
}

// A ΔV typed, not yet saved; Tab puts the focus on "New ES" and Enter presses it: the question
// comes first, and Cancel keeps the typing and the file on screen.
TEST_F(SoundingIntegrityWindow, TabAndEnterOnNewEsAskBeforeTheTypingIsLost) {
    const QString file = write("VES7.QD3", sounding_bytes());
    open_from_menu(file);
    auto *grid = shown_grid("BuildGrid");
    ASSERT_NE(grid, nullptr);
    view->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(view));
    grid->setFocus();
    click_cell(grid, 2, 3);
    QTest::keyClicks(grid, "310");
    QtUi::instance().sync_all();
    ASSERT_EQ(SEV.BuildGrid.TextMatrix(2, 3), "310");
    QTest::keyClick(grid, Qt::Key_Tab);
    QtUi::instance().sync_all();
    QWidget *focused = view->focusWidget();
    ASSERT_NE(focused, nullptr);
    ASSERT_EQ(focused, view->widget_of("Command1")) << "the focus on New ES";

    testing::BoxSeen seen;
    testing::when_open<QMessageBox>([this, &seen](QMessageBox &box) {
        seen.text = box.text();
        seen.icon = box.icon();
        for (QAbstractButton *b : box.buttons())
            seen.buttons << b->text().remove(u'&');
        EXPECT_TRUE(shot(&box, "unsaved-question"));
        box.button(QMessageBox::Cancel)->click();
    });
    QTest::keyClick(focused, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&seen] { return !seen.text.isEmpty(); }));
    EXPECT_EQ(seen.text, "  (Have you saved your data ?)....  ");
    EXPECT_EQ(seen.icon, QMessageBox::Question);
    EXPECT_EQ(seen.buttons.size(), 3);
    QtUi::instance().sync_all();
    EXPECT_EQ(SEV.BuildGrid.TextMatrix(2, 3), "310");
    EXPECT_EQ(view->windowTitle(), "Ohmira 6.5 [" + file + "]");
    ASSERT_TRUE(shot("unsaved-question-cancelled"));
}

class SplashSoundingWindow : public testing::ProgramStartTest<> {};

TEST_F(SplashSoundingWindow, ADeltaVTypedIntoASoundingFromTheSplashIsSavedByCtrlS) {
    const QString file = temp.path() + "/VES7.QD3";
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::fromStdString(sounding_bytes()));
        QFile ini(temp.path() + "/Ohmira6.ini");
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[Ohmira]\r\nLangue=E\r\nNiveau=0\r\n[File]\r\nFile 1=" + file.toUtf8() + "\r\n");
    }
    Prepare_Main_Window();
    connect_start_and_exit();
    view = &QtUi::instance().window_of(SEV);
    testing::when_dialog_opens([](QDialog &d) { // the splash: "Load the last Ohmira file"
        QTest::mouseClick(d.findChild<QAbstractButton *>("Command3"), Qt::LeftButton);
    });
    SEV.Show();
    QtUi::instance().sync_all();
    ASSERT_EQ(File_Path, file.toStdString());
    EXPECT_EQ(view->windowTitle(), "Ohmira 6.5 [" + file + "]");
    auto *grid = qobject_cast<GridWidget *>(view->widget_of("BuildGrid"));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(SEV.BuildGrid.TextMatrix(2, 3), " 3.7") << "the points read into the built page";

    // ΔV of point 2 typed as 7, not computed, and saved with Ctrl+S.
    grid->setFocus();
    click_cell(grid, 2, 3);
    QTest::keyClick(grid, Qt::Key_7);
    QtUi::instance().sync_all();
    EXPECT_EQ(SEV.BuildGrid.TextMatrix(2, 3), "7");
    ASSERT_TRUE(view->grab().save(folder + "/splash-typed.png"));
    testing::BoxSeen seen;
    testing::answer_box(QMessageBox::Yes, &seen); // "Recording File ..."
    QTest::keyClick(view, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(QTest::qWaitFor([&seen] { return !seen.text.isEmpty(); }));
    EXPECT_EQ(seen.text, "Recording File " + file);

    // Opened again from the File menu's first recent file: the typed ΔV, its ρa computed.
    SEV.Toolbar1.user_click_button("bilog");
    view->action_of("F1_F")->trigger();
    QtUi::instance().sync_all();
    EXPECT_EQ(Field_Data(2, 4).num(), 7);
    EXPECT_EQ(Field_Data(2, 2).num(), 132) << "K 18.85 × 7 / 1";
    EXPECT_EQ(Field_Data(3, 2).num(), 120) << "the other points as they were";
    EXPECT_EQ(SEV.BuildGrid.TextMatrix(2, 3), " 7");
    ASSERT_TRUE(view->grab().save(folder + "/splash-reopened.png"));

    // A new sounding shows the field grid from its first row again.
    grid->verticalScrollBar()->setValue(20);
    EXPECT_EQ(SEV.BuildGrid.TopRow(), 21);
    SEV.Toolbar1.user_click_button("bilog");
    QtUi::instance().sync_all();
    EXPECT_EQ(grid->verticalScrollBar()->value(), 0);
}

// The window is the sounding a save writes: a resistivity deleted mid-grid stops Ctrl+S at the box
// naming its row; About ▸ "Start a new VES" then Ctrl+S proposes no earlier file; a model value
// typed is what leaving with No writes.
TEST_F(SoundingIntegrityWindow, AnEmptiedCellANewSoundingAndATypedModelSaveWhatTheWindowShows) {
    const QString resistivities = write("R.QD3", twelve_resistivities());
    open_from_menu(resistivities);
    auto *grid = shown_grid("BuildGrid");
    ASSERT_NE(grid, nullptr);
    SEV.BuildGrid.Row(9);
    SEV.BuildGrid.Col(6);
    grid->scroll_to_current();
    click_cell(grid, 9, 6);
    QTest::keyClick(grid, Qt::Key_Delete);
    EXPECT_EQ(SEV.BuildGrid.TextMatrix(9, 6), "");
    answer({QMessageBox::Ok});
    QTest::keyClick(view, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(QTest::qWaitFor([this] { return pending.isEmpty(); }));
    ASSERT_FALSE(texts.isEmpty());
    EXPECT_EQ(texts.last(), "The data end at row 9 : resistivity empty or 0");
    QFile kept(resistivities);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll().toStdString(), twelve_resistivities()) << "nothing written";
    EXPECT_EQ(SEV.BuildGrid.TextMatrix(12, 6), " 220");
    ASSERT_TRUE(shot("integrity-emptied-cell"));
    // The Print tab's sheet draws the twelve points of the sounding, not the eight above the cell.
    auto *tabs = view->widget_of("SSTab1")->findChild<QTabBar *>();
    ASSERT_NE(tabs, nullptr);
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    SEV.cmbZoomMode.ListIndex(zmWholePage);
    SEV.scrlpage.Value(2); // the page of the field data
    QtUi::instance().sync_all();
    QApplication::processEvents();
    std::string sheet;
    for (const DisplayList &page : SEV.VSPrint.pages())
        for (const TextOp &t : page.texts())
            sheet += t.text + "\n";
    EXPECT_NE(sheet.find("\n 24\n 0\n 0\n 0\n 220\n"), std::string::npos) << sheet;
    auto *preview = view->widget_of("VSPrint");
    ASSERT_NE(preview, nullptr);
    ASSERT_TRUE(preview->grab().save(shots + "/integrity-emptied-cell-sheet.png"));
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
    EXPECT_EQ(SEV.BuildGrid.TextMatrix(9, 6), "") << "the grid keeps what was typed";
    EXPECT_EQ(Nb_Points, 12);

    // About ▸ "Start a new VES": the window shows a new sounding; Ctrl+S asks for a name.
    testing::when_dialog_opens([](QDialog &about) {
        auto *start = about.findChild<QAbstractButton *>("Command2");
        ASSERT_NE(start, nullptr);
        start->click();
    });
    answer({QMessageBox::Yes}); // "(Have you saved your data ?)": the emptied cell is let go
    view->action_of("WS")->trigger();
    QtUi::instance().sync_all();
    EXPECT_EQ(view->windowTitle(), "Ohmira 6.5 [NEW]");
    EXPECT_EQ(SEV.BuildGrid.TextMatrix(1, 6), "");
    const int boxes = texts.size();
    QString proposed = "<no dialog>";
    testing::when_open<QFileDialog>([&proposed](QFileDialog &d) {
        auto *name = d.findChild<QLineEdit *>("fileNameEdit");
        proposed = name ? name->text() : "<no name box>";
        d.reject();
    });
    QTest::keyClick(view, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(QTest::qWaitFor([&proposed] { return proposed != "<no dialog>"; }));
    EXPECT_EQ(proposed, "") << "no file shown before is proposed";
    EXPECT_EQ(texts.size(), boxes) << "no question about an earlier file";
    ASSERT_TRUE(shot("integrity-new-from-about"));

    // A model value typed, then File ▸ Exit answered No: the file holds it.
    const QString file = write("VES7.QD3", sounding_bytes());
    open_from_menu(file);
    auto *model = shown_grid("Grid1");
    ASSERT_NE(model, nullptr);
    click_cell(model, 1, 0);
    QTest::keyClicks(model, "55");
    EXPECT_EQ(SEV.Grid1.TextMatrix(1, 0), "55  ");
    ASSERT_TRUE(shot("integrity-model-typed"));
    answer({QMessageBox::No, QMessageBox::Yes}); // leaving: not saved; "Recording File ..."
    view->action_of("E_M")->trigger();
    EXPECT_TRUE(QTest::qWaitFor([this] { return pending.isEmpty(); }));
    EXPECT_TRUE(program_ended());
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QString bytes = QString::fromLatin1(saved.readAll());
    EXPECT_TRUE(bytes.contains("\r\n5500,200,0\r\n")) << bytes.toStdString();
}

} // namespace
} // namespace ohmira::qt
