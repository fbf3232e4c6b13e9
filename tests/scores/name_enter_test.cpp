// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialog_font.h"
#include "name_enter.h"
#include "modal_player.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <ostream>

namespace lumbra {
namespace {

// Each test gets a fresh dialog owned by a main window placed at (300, 200); dialog is declared
// after main_window, so it is destroyed first and its parent does not delete it again.
class NameEnter : public testing::Test {
protected:
    NameEnter() { main_window.move(300, 200); }

    // Looked up by object name on every call; null if no such child exists.
    QPushButton* okbtn() const { return dialog.findChild<QPushButton*>(QStringLiteral("okbtn")); }

    // Hides the address and country edits, leaving only the name to satisfy.
    void ask_for_name_only() { dialog.set_address_and_country_shown(false); }

    QWidget main_window;
    Tname_enter dialog{&main_window};
};

TEST_F(NameEnter, ControlsSitWhereTheFormPutsThem)
{
    EXPECT_EQ(dialog.edit1()->geometry(), QRect(8, 48, 249, 21));
    EXPECT_EQ(dialog.edit2()->geometry(), QRect(8, 88, 249, 21));
    EXPECT_EQ(dialog.edit3()->geometry(), QRect(8, 128, 249, 21));
    EXPECT_EQ(okbtn()->geometry(), QRect(272, 48, 89, 33));
    EXPECT_EQ(okbtn()->text(), QStringLiteral("OK"));
    EXPECT_TRUE(okbtn()->isDefault());
    EXPECT_EQ(dialog.label3()->pos(), QPoint(8, 72));
    // The label's font must equal what dialog_font::designed gives for the form's face and size.
    EXPECT_EQ(dialog.label1()->font(), dialog_font::designed("MS Sans Serif", 13));
    EXPECT_EQ(dialog.size(), QSize(369, 241));
}

TEST_F(NameEnter, WindowHeightCountsTitleBarAndFrame)
{
    // The height passed includes the title bar and frame, 29 pixels in both calls: 134 leaves 105,
    // and 270 leaves 241, the designed size.
    dialog.set_window_height(134);
    EXPECT_EQ(dialog.size(), QSize(369, 105));
    dialog.set_window_height(270);
    EXPECT_EQ(dialog.size(), QSize(369, 241));
}

TEST_F(NameEnter, OpensBelowAndLeftOfTheMainWindow)
{
    dialog.show();
    // The main window at (300, 200) plus an offset of (-20, +40) gives (280, 240).
    EXPECT_EQ(dialog.pos(), QPoint(280, 240));
}

TEST_F(NameEnter, OpensWithTheLastNameAndOkEnabledAtOnce)
{
    ask_for_name_only();
    dialog.edit1()->setText(QStringLiteral("Vex"));
    dialog.show();
    EXPECT_TRUE(dialog.ok_allowed());
    EXPECT_TRUE(okbtn()->isEnabled());
    // Text set before show() comes up fully selected.
    EXPECT_EQ(dialog.edit1()->selectedText(), QStringLiteral("Vex"));
}

TEST_F(NameEnter, OpensWithOkDisabledWhileTheNameIsEmpty)
{
    ask_for_name_only();
    dialog.show();
    EXPECT_FALSE(dialog.ok_allowed());
    EXPECT_FALSE(okbtn()->isEnabled());
}

TEST_F(NameEnter, RefusesToCloseWhileTheNameIsEmpty)
{
    ask_for_name_only();
    dialog.show();
    // close() reports the refusal; reject(), which Escape triggers, is refused as well. A single
    // blank already counts as a name.
    EXPECT_FALSE(dialog.close());
    EXPECT_TRUE(dialog.isVisible());
    dialog.reject();  // Escape
    EXPECT_TRUE(dialog.isVisible());

    dialog.edit1()->setText(QStringLiteral(" "));
    EXPECT_TRUE(dialog.close());
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(NameEnter, RefusesToCloseWhileTheCountryIsEmpty)
{
    dialog.edit1()->setText(QStringLiteral("d"));
    // edit1 is hidden by hand, not through ask_for_name_only, so three edits are still required
    // and the country decides.
    dialog.edit1()->hide();
    dialog.edit2()->setText(QStringLiteral("ann@example.org"));
    dialog.show();
    EXPECT_FALSE(dialog.close());
    dialog.edit3()->setText(QStringLiteral("Wales"));
    EXPECT_TRUE(dialog.close());
}

TEST_F(NameEnter, OkEndsTheDialogWithResultOne)
{
    ask_for_name_only();
    // The player must exist before exec(), which blocks: its timer fires inside exec()'s event
    // loop, types the name and clicks OK, and exec() then returns 1.
    ModalPlayer player;
    player.expect<Tname_enter>([](Tname_enter& shown) {
        shown.edit1()->setText(QStringLiteral("Orla"));
        shown.findChild<QPushButton*>(QStringLiteral("okbtn"))->click();
    });
    EXPECT_EQ(dialog.exec(), 1);
    EXPECT_TRUE(player.all_answered());
    EXPECT_TRUE(player.unexpected().isEmpty());
    EXPECT_EQ(dialog.edit1()->text(), QStringLiteral("Orla"));
}

// A name is one line: what a paste brings along as line breaks or other
// control characters becomes blanks at once, in every edit.
TEST_F(NameEnter, PastedLineBreaksBecomeBlanks)
{
    dialog.show();
    for (QLineEdit* edit : {dialog.edit1(), dialog.edit2(), dialog.edit3()}) {
        edit->clear();
        // insert() stands in for a paste: "\r\n" gives two blanks, the tab one and U+2028 one,
        // hence "Ann  Lee Bo X"; setText() is filtered the same way.
        edit->insert(QStringLiteral("Ann\r\nLee\tBo") + QChar(0x2028) + QStringLiteral("X"));
        EXPECT_EQ(edit->text(), QStringLiteral("Ann  Lee Bo X")) << edit->objectName().toStdString();
        edit->setText(QStringLiteral("Vex\n"));
        EXPECT_EQ(edit->text(), QStringLiteral("Vex ")) << edit->objectName().toStdString();
    }
}

struct EnableCase {
    const char* name;
    // False means the test calls ask_for_name_only first.
    bool three_edits;
    const char* edit1;
    const char* edit2;
    const char* edit3;
    bool ok_allowed;
};

// Lets gtest name a failing case by its name field instead of dumping its bytes.
void PrintTo(const EnableCase& enable, std::ostream* out) { *out << enable.name; }

class EnableRule : public NameEnter, public testing::WithParamInterface<EnableCase> {};

TEST_P(EnableRule, OkOnlyWithEveryRequiredEditFilled)
{
    const EnableCase& c = GetParam();
    if (!c.three_edits)
        ask_for_name_only();
    dialog.show();
    // The texts are set after show(), so the rule is checked as they change.
    dialog.edit1()->setText(QString::fromUtf8(c.edit1));
    dialog.edit2()->setText(QString::fromUtf8(c.edit2));
    dialog.edit3()->setText(QString::fromUtf8(c.edit3));
    EXPECT_EQ(dialog.ok_allowed(), c.ok_allowed);
    EXPECT_EQ(okbtn()->isEnabled(), c.ok_allowed);
}

// The last argument names each test after its case, so the names must be unique identifiers.
INSTANTIATE_TEST_SUITE_P(
    Cases, EnableRule,
    testing::Values(EnableCase{"name_empty", false, "", "", "", false},
                    EnableCase{"name_typed", false, "Vex", "", "", true},
                    EnableCase{"name_of_blanks_counts", false, "   ", "", "", true},
                    EnableCase{"name_in_any_script", false, "山田", "", "", true},
                    EnableCase{"hidden_edits_do_not_count", false, "", "a@b.org", "Wales", false},
                    EnableCase{"address_and_country_missing", true, "d", "", "", false},
                    EnableCase{"country_missing", true, "d", "a@b.org", "", false},
                    EnableCase{"all_three_filled", true, "d", "a@b.org", "Wales", true},
                    EnableCase{"blanks_count_in_all_three", true, " ", " ", " ", true},
                    EnableCase{"name_missing_with_three_edits", true, "", "a@b.org", "Wales", false}),
    [](const testing::TestParamInfo<EnableCase>& info) { return info.param.name; });

}  // namespace
}  // namespace lumbra
