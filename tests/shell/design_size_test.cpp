// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

// At the design's size the window looks exactly as laid out: every picture
// unscaled at its place on the silver ground, the bevelled header strip and
// the keyboard frame, pixel for pixel. The reference is composed here from
// the layout and the library's pictures, not taken from the window, so a
// scaling that leaks into the design's size shows as a difference.

#include <QFrame>
#include <QPainter>
#include <QTest>

#include "animation_timers.h"
#include "board_view.h"
#include "built_in_next_picture.h"
#include "graphics_library.h"
#include "main_window_layout.h"
#include "pictures.h"
#include "program_text.h"
#include "spiel.h"
#include "window_fixture.h"

namespace lumbra {
namespace {

namespace layout = main_window_layout;

class DesignSize : public WindowTest {
protected:
    void SetUp() override
    {
        start_shown_and_still();
        set_board({"RGBYLKP..", "", "....R....", "", "", "", "", "", "PPPP....."});
        window().game().score_display->set_value(1234);
    }

    QPixmap picture(std::string_view name) const
    {
        return window().library().picture(program_text(name), 1.0);
    }

    // The client area as the design lays it out for the board as it stands.
    QImage composed(int framed_square) const
    {
        QImage image(layout::client_size, QImage::Format_ARGB32_Premultiplied);
        image.fill(QColor(layout::background));
        QPainter painter(&image);

        QFrame bevel;
        bevel.setPalette(window().board().palette());
        bevel.setFrameStyle(QFrame::Box | QFrame::Sunken);
        bevel.resize(layout::header_bevel.size());
        bevel.render(&painter, layout::header_bevel.topLeft(), QRegion(), QWidget::DrawChildren);

        painter.drawPixmap(layout::next_image.topLeft(), built_in_next_picture(1.0, 1.0));
        const lcd& score = *window().game().score_display;
        const QString digits = QStringLiteral("%1").arg(score.get_value(), score.digits, 10, QLatin1Char('0'));
        for (int position = 0; position < score.digits; ++position) {
            painter.drawPixmap(score.left + position * score.digit_width, score.top,
                               picture(digit_picture(digits[position].digitValue())));
        }
        for (int i = 0; i < layout::preview_squares; ++i) {
            const Square& next = window().game().preview[static_cast<std::size_t>(i)];
            painter.drawPixmap(layout::preview_square(i).topLeft(), picture(preview_picture(next.color, next.joker_type)));
        }
        for (int n = 0; n < layout::board_squares; ++n) {
            const Square& square = window().game().squares[static_cast<std::size_t>(n)];
            painter.drawPixmap(layout::board_square(n).topLeft(), picture(board_picture(square.color, square.joker_type)));
        }
        // The keyboard frame: two pixels black, two white, two black.
        QRect edge = layout::board_square(framed_square);
        for (const QColor& colour : {QColor(Qt::black), QColor(Qt::white), QColor(Qt::black)}) {
            for (int i = 0; i < 2; ++i) {
                painter.setPen(colour);
                painter.drawRect(edge.adjusted(0, 0, -1, -1));
                edge.adjust(1, 1, -1, -1);
            }
        }
        return image;
    }

    QImage shown() const
    {
        return window().board().grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
};

TEST_F(DesignSize, TheClientAreaIsPixelForPixelAsLaidOut)
{
    QTest::keyClick(&window().board(), Qt::Key_Right);
    QTest::keyClick(&window().board(), Qt::Key_Down);
    const QImage expected = composed(49);
    const QImage actual = shown();
    ASSERT_EQ(actual.size(), expected.size());
    if (actual != expected) {
        expected.save(QStringLiteral("design_size_expected.png"));
        actual.save(QStringLiteral("design_size_shown.png"));
        FAIL() << "the window differs from the layout; see design_size_*.png in the test's folder";
    }
}

}  // namespace
}  // namespace lumbra
