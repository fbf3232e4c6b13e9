// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialog_font.h"
#include "highscores.h"
#include "modal_player.h"
#include "posted_record.h"
#include "settings_sandbox.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <functional>
#include <ostream>

namespace lumbra {
namespace {

// What the player saw while the dialog was open.
struct Seen {
    // Window title of the dialog while it was open.
    QString caption;
    // Dialog position as read by pos(), compared against the main window's position.
    QPoint pos;
    // Hall-of-fame text split on newlines, so it can be compared element by element with
    // hall_of_fame().lines().
    QStringList memo;
    QString display;
    QString post_caption;
    // Starts false, so it stays false unless the dialog actually ran and the button was read.
    bool post_enabled = false;
    // Whatever ModalPlayer reported as unexpected, so tests can check that no extra window
    // appeared.
    QStringList other_windows;  // message boxes and the like
};

// Overwrites the posted record with exactly these bytes and creates its folder first. An empty
// array leaves an empty file, not a missing one. The ASSERTs end this void helper early and mark
// the test failed if the folder or file cannot be made.
void write_posted(const QByteArray& bytes)
{
    const QString path = posted_record_path();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Each test starts from the sandboxed settings and a dialog owned by a fresh main window placed at
// (300, 200).
class Highscores : public SettingsSandbox {
protected:
    Highscores() { main_window.move(300, 200); }

    template <class Control>
    Control* control(const char* name) const
    {
        // Looks up a child by object name and returns nullptr when no child of that name and type
        // exists, so a misnamed control crashes the reading line rather than failing an
        // expectation.
        return dialog->findChild<Control*>(QString::fromLatin1(name));
    }

    // Shows the dialog for a mode (changing to it first when another is
    // played), notes what it shows and closes it with OK.
    Seen show(bool regular_mode)
    {
        // The mode is flipped only when it differs, so calling show twice with the same flag does
        // not switch back and forth.
        if (dialog->regular_mode() != regular_mode)
            dialog->use_mode(!dialog->regular_mode());
        Seen seen;
        ModalPlayer player;
        // The callback runs while the dialog is modal, so every control is read before OK closes
        // it.
        player.expect<THighscores>([&](THighscores& shown) {
            seen.caption = shown.windowTitle();
            seen.pos = shown.pos();
            seen.memo = control<QPlainTextEdit>("Memo1")->toPlainText().split(QLatin1Char('\n'));
            seen.display = control<QPlainTextEdit>("Display")->toPlainText();
            seen.post_caption = control<QPushButton>("post_button")->text();
            seen.post_enabled = control<QPushButton>("post_button")->isEnabled();
            control<QPushButton>("okbtn")->click();
        });
        // Clicking OK inside the callback is what makes show_highscores return the expected 1.
        EXPECT_EQ(dialog->show_highscores(), 1);
        EXPECT_TRUE(player.all_answered());
        seen.other_windows = player.unexpected();
        return seen;
    }

    // Declared before dialog, so it is built first and destroyed last, and the dialog's parent
    // outlives it.
    QWidget main_window;
    std::unique_ptr<THighscores> dialog = std::make_unique<THighscores>(&main_window);
};

TEST_F(Highscores, LayoutAsDesigned)
{
    // All geometry here is the designed pixel layout. The memo and display are placed relative to
    // their frames, and each frame is placed within the dialog.
    EXPECT_EQ(dialog->size(), QSize(631, 345));
    EXPECT_EQ(control<QLabel>("Label1")->text(), QStringLiteral("Local Highscores:"));
    EXPECT_EQ(control<QLabel>("Label1")->geometry().topLeft(), QPoint(8, 16));
    EXPECT_EQ(control<QLabel>("Label1")->height(), 24);
    EXPECT_EQ(control<QLabel>("Label1")->font(), dialog_font::designed("MS Sans Serif", 19));
    EXPECT_EQ(control<QLabel>("Label2")->text(), QStringLiteral("Internet Highscores:"));
    const auto* memo = control<QPlainTextEdit>("Memo1");
    EXPECT_EQ(memo->geometry(), QRect(8, 8, 281, 201));
    // Memo at (8, 8) inside a frame at (8, 56) puts its text area at (16, 64) in the dialog.
    EXPECT_EQ(memo->parentWidget()->geometry(), QRect(8, 56, 297, 217));
    EXPECT_TRUE(memo->isReadOnly());
    EXPECT_EQ(memo->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_EQ(memo->font(), dialog_font::designed("Times New Roman", 15));
    const auto* display = control<QPlainTextEdit>("Display");
    EXPECT_EQ(display->geometry(), QRect(8, 8, 297, 201));
    EXPECT_EQ(display->parentWidget()->geometry(), QRect(312, 56, 313, 217));
    EXPECT_TRUE(display->isReadOnly());
    EXPECT_EQ(control<QPushButton>("okbtn")->geometry(), QRect(88, 288, 137, 33));
    EXPECT_TRUE(control<QPushButton>("okbtn")->isDefault());
    EXPECT_EQ(control<QPushButton>("post_button")->geometry(), QRect(368, 288, 209, 33));
}

TEST_F(Highscores, HeadingsAreNeverCutOff)
{
    // However wide the substituted font is, each heading shows all its letters.
    for (const char* name : {"Label1", "Label2"}) {
        const auto* heading = control<QLabel>(name);
        // A label narrower than its size hint would clip letters. The second check keeps it inside
        // the dialog.
        EXPECT_GE(heading->width(), heading->sizeHint().width()) << name;
        EXPECT_LE(heading->geometry().right(), dialog->width()) << name;
    }
    EXPECT_GE(control<QLabel>("Label1")->width(), 151);
    // Label1 must end before Label2 begins, so a widened first heading never overlaps the second.
    EXPECT_LT(control<QLabel>("Label1")->geometry().right(),
              control<QLabel>("Label2")->geometry().left());
}

TEST_F(Highscores, FirstShowingOffersToFetchTheWebsiteHighscores)
{
    const Seen seen = show(true);
    EXPECT_EQ(seen.display, QStringLiteral("You can load the highscores from the official\n"
                                           "Lumbra Website into this window simply by\n"
                                           "pressing the button below. "));
    EXPECT_EQ(seen.post_caption, QStringLiteral("Display The Website Highscores!"));
    EXPECT_TRUE(seen.post_enabled);
    // No page lines until the button is pressed, so the offer text is what the display shows.
    EXPECT_TRUE(dialog->page_lines().isEmpty());
}

TEST_F(Highscores, OpensLeftOfTheMainWindowsTopLeftCorner)
{
    // Where the whole dialog fits on the screen.
    main_window.move(100, 150);
    // The main window's top-left (100, 150) gives the dialog at (90, 150): ten pixels to the left,
    // same top.
    EXPECT_EQ(show(true).pos, QPoint(90, 150));
}

TEST_F(Highscores, CaptionNamesTheModeBeingPlayed)
{
    EXPECT_EQ(show(true).caption, QStringLiteral("Regular Game Mode Highscores"));
    EXPECT_EQ(show(false).caption, QStringLiteral("Difficult Game mode highscores"));
    // show does not restore the earlier mode, so the dialog stays in difficult mode afterwards.
    EXPECT_FALSE(dialog->regular_mode());
}

TEST_F(Highscores, ShowsAllTwentyNineLinesOfTheHallOfFame)
{
    dialog->hall_of_fame().insert(0, 300, QStringLiteral("Ann"));
    const Seen seen = show(true);
    EXPECT_EQ(seen.memo, dialog->hall_of_fame().lines());
    // Ann's 300 was inserted at index 0, so she heads the list.
    EXPECT_EQ(seen.memo.first(), QStringLiteral("1.    300       Ann"));
}

TEST_F(Highscores, AfterAModeChangeTheOtherListComesFirst)
{
    dialog->hall_of_fame().insert(0, 300, QStringLiteral("Ann"));
    dialog->use_mode(!dialog->regular_mode());
    const Seen seen = show(false);
    EXPECT_EQ(seen.memo[0], QStringLiteral("1.    150      Vex"));
    EXPECT_EQ(seen.memo[20], QStringLiteral("1.    300       Ann"));
    EXPECT_EQ(seen.post_caption, QStringLiteral("Display The Website Highscores!"));
}

TEST_F(Highscores, CreationLoadsTheStoredHallOfFame)
{
    HallOfFame stored_hall;
    stored_hall.insert(0, 777, QStringLiteral("Zoë"));
    ASSERT_TRUE(stored_hall.save());
    // Reassigning builds a new dialog before the old one is deleted, and the new one must read
    // what save() wrote.
    dialog = std::make_unique<THighscores>(&main_window);
    EXPECT_EQ(dialog->hall_of_fame().lines(), stored_hall.lines());
}

TEST_F(Highscores, EachShowingLoadsThePostedRecord)
{
    show(true);
    EXPECT_TRUE(dialog->posted().isEmpty());
    // CRLF endings are stripped, so each record line comes back without its carriage return.
    write_posted("1250 Vex\r\n135 Orla\r\n");
    show(true);
    EXPECT_EQ(dialog->posted(), (QStringList{"1250 Vex", "135 Orla"}));
    // An empty file empties the list, which shows the record is reread on each showing rather than
    // cached.
    write_posted("");
    show(true);
    EXPECT_TRUE(dialog->posted().isEmpty());
}

// The interface named `name` in the accessible tree below `parent`.
QAccessibleInterface* named(QAccessibleInterface* parent, const QString& name)
{
    // Depth-first search that returns the first interface whose name matches, parent before
    // children, or nullptr.
    if (parent->text(QAccessible::Name) == name)
        return parent;
    for (int i = 0; i < parent->childCount(); ++i) {
        if (QAccessibleInterface* found = named(parent->child(i), name))
            return found;
    }
    return nullptr;
}

// The text as a screen reader reads it, asking for one line after the other.
QStringList read_line_by_line(QAccessibleTextInterface& text)
{
    QStringList lines;
    int start = 0;
    int end = 0;
    // Each next request starts one character past the previous end, skipping the line separator.
    // The loop stops when the reported line does not begin at the requested offset, so it cannot
    // keep rereading the same line.
    for (int offset = 0; offset <= text.characterCount(); offset = end + 1) {
        lines << text.textAtOffset(offset, QAccessible::LineBoundary, &start, &end);
        if (start != offset)
            break;
    }
    return lines;
}

// name becomes the test name. accessible_name is looked up in the tree. lines gives the expected
// reading for the given dialog.
struct ReadList {
    const char* name;
    const char* accessible_name;
    std::function<QStringList(THighscores&)> lines;
};

// Lets gtest print a parameter by its short name instead of raw bytes.
void PrintTo(const ReadList& list, std::ostream* out) { *out << list.name; }

class ListReadAloud : public Highscores, public testing::WithParamInterface<ReadList> {};

TEST_P(ListReadAloud, GivesItsLinesOneByOneUnderItsName)
{
    dialog->hall_of_fame().insert(0, 300, QStringLiteral("Ann"));
    // The dialog is shown while the accessible tree is queried, and hidden again at the end.
    dialog->show();
    QAccessibleInterface* list =
        named(QAccessible::queryAccessibleInterface(dialog.get()), QString::fromLatin1(GetParam().accessible_name));
    // Without this stop, a missing list would be dereferenced below.
    ASSERT_NE(list, nullptr) << "no list named " << GetParam().accessible_name;
    ASSERT_NE(list->textInterface(), nullptr);
    EXPECT_EQ(read_line_by_line(*list->textInterface()), GetParam().lines(*dialog));
    dialog->hide();
}

INSTANTIATE_TEST_SUITE_P(
    HighscoreLists, ListReadAloud,
    testing::Values(ReadList{"hall_of_fame", "Hall of fame",
                             [](THighscores& shown) {
                                 // Checked inside the lambda so the reading is compared against
                                 // the full twenty-nine-line hall.
                                 EXPECT_EQ(shown.hall_of_fame().lines().size(), 29);
                                 return shown.hall_of_fame().lines();
                             }},
                    ReadList{"internet_list", "Internet high scores",
                             [](THighscores&) {
                                 // The offer text split at its newlines, with the trailing space
                                 // of the last line kept.
                                 return QStringList{
                                     QStringLiteral("You can load the highscores from the official"),
                                     QStringLiteral("Lumbra Website into this window simply by"),
                                     QStringLiteral("pressing the button below. ")};
                             }}),
    [](const testing::TestParamInfo<ReadList>& info) { return info.param.name; });

// spoil damages the record file after it was read once successfully.
struct BadRecordCase {
    const char* name;
    std::function<void()> spoil;
};

void PrintTo(const BadRecordCase& bad, std::ostream* out) { *out << bad.name; }

class BadPostedRecord : public Highscores, public testing::WithParamInterface<BadRecordCase> {};

TEST_P(BadPostedRecord, KeepsTheRecordInMemoryAndSaysNothing)
{
    // The first showing loads one record, so the later showing must keep it despite the damaged
    // file.
    write_posted("1250 Vex\r\n");
    show(true);
    GetParam().spoil();
    // No message box or other window may appear for a damaged record.
    EXPECT_TRUE(show(true).other_windows.isEmpty());
    EXPECT_EQ(dialog->posted(), QStringList{"1250 Vex"});
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadPostedRecord,
    testing::Values(
        BadRecordCase{"missing", [] { QFile::remove(posted_record_path()); }},
        BadRecordCase{"larger_than_any_record", [] { write_posted(QByteArray(1024 * 1024 + 1, '1')); }},
        BadRecordCase{"folder", [] {
                          // The file is removed and a folder is created at its path, so the path
                          // exists but cannot be read as a file.
                          QFile::remove(posted_record_path());
                          QDir().mkpath(posted_record_path());
                      }}),
    [](const testing::TestParamInfo<BadRecordCase>& info) { return info.param.name; });

}  // namespace
}  // namespace lumbra
