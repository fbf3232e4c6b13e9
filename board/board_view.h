// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QWidget>

#include <array>
#include <string_view>
#include <vector>

#include "board_scale.h"
#include "main_window_layout.h"
#include "scaled_pictures.h"
#include "square_cursors.h"

class QFrame;

namespace lumbra {

class GraphicsLibrary;
class ImageBox;
class KeyboardCursor;
class Spielklasse;
class TMyImage;
struct Square;

// The main window's client area: the bevelled header strip with the score
// digits, the "next" label and the three preview squares, and the 9 x 9
// board below it. It draws what the engine tells it, with the pictures of the
// graphics library in use, and lets the player play with the arrow keys and
// Space or Return as well as with the mouse. Given more room than the design
// needs, it grows all of it by one scale, centred, on the silver ground.
class BoardView : public QWidget {
    Q_OBJECT

public:
    explicit BoardView(QWidget* parent);

    // The library every picture comes from; it must outlive its use here.
    void use_library(const GraphicsLibrary* library);

    // The drawing calls of the engine's window interface. A square or digit
    // the view has no widget for yet (the preview and the score while the
    // engine is being built) shows nothing yet: the engine's redraw() shows
    // it, and tells of a missing picture, once the widget exists.
    bool show_picture(const Square& square, std::string_view name);
    bool show_digit(int position, std::string_view name);
    void show_cursor(const Square& square);

    // Places the engine's preview squares and score digits once the engine
    // exists.
    void attach_engine(Spielklasse& engine);

    // Creates the 81 board squares in square order, placed by the layout, and
    // has the engine show the whole board, preview and score on them.
    void create_board_squares(Spielklasse& engine);

    // Loads the library's "next" label; false (and the old label stays) when
    // the library has none.
    bool load_next_picture();
    // The "next" label is the library's, not the built-in one.
    bool shows_library_next() const { return shown_names_.contains(next_image_); }

    // The board only shows a game: clicks and the keys that click do
    // nothing, the keys that ask questions still answer.
    void watch_only();

    // The scale the layout is shown at, and where a rectangle of the design's
    // client area lies on the view at that scale.
    BoardScale scale() const { return scale_; }
    QRect placed(const QRect& design) const { return scale_.rect(design).translated(origin_); }
    // The design's client area.
    QSize sizeHint() const override;

    TMyImage* board_square(int n) const;
    TMyImage* preview_square(int i) const;
    const ImageBox& next_image() const { return *next_image_; }
    const ImageBox& digit(int position) const;
    int digit_count() const { return static_cast<int>(digits_.size()); }
    const KeyboardCursor& keyboard_cursor() const { return *keyboard_cursor_; }

    // What a screen reader reads: the score, the next balls, the game mode
    // and the last announcement, and where the score and the preview lie.
    QString score_text() const;
    QString preview_text() const;
    QString mode_text() const;
    QString announcement_text() const { return announcement_; }
    QRect score_area() const;
    QRect preview_area() const;
    // The news a screen reader was last told.
    QString news_text() const { return news_; }

    // Announces to a screen reader what has just happened in the game. Each
    // reads the engine's state: the balls that have just dropped, the balls
    // that have just begun to vanish with the points they scored, and the
    // end of a game. A ball's arrival is told with what followed it.
    void announce_drop();
    void announce_removal();
    void announce_game_over();
    // Announces what game sound `sound_nr` marks: 1 a drop, 2 a removal.
    void announce_sound(int sound_nr);
    // Tells a screen reader `news` that is not the game's own.
    void tell(const QString& news) { announce(news); }
    // Tells a screen reader the score when it has changed since last told.
    void report_score();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    bool show_named_picture(ImageBox& image, const QString& name);
    // Shows `text` on the announcement line and tells a screen reader the
    // news: `text`, with a ball's arrival before it and `more` after it.
    void announce(const QString& text, const QString& more = {});
    void report_square(const Square& square);
    // Moves the keyboard cursor and tells a screen reader where it stands.
    void step_keyboard_cursor(int columns, int rows);
    // Tells a screen reader that the keyboard cursor's square has the focus.
    void report_keyboard_cursor();
    // What the engine looked like before a click on a square, and the news
    // the click made: a ball picked up, a move begun or an impossible move.
    void before_click();
    void after_click(const Square& square);
    TMyImage* add_square(Square& square, const QRect& bounds);
    // Places `widget` at the design's rectangle `design`, now and at every
    // later scale.
    void place(QWidget* widget, const QRect& design);
    // Shows everything at the scale that fits the view's size.
    void fit_scale();
    // Draws every picture and cursor again at the current scale.
    void redraw_at_scale();

    const GraphicsLibrary* library_ = nullptr;
    BoardScale scale_;
    QPoint origin_;
    ScaledPictures pictures_;
    SquareCursors cursors_;
    QFrame* bevel_;
    ImageBox* next_image_;
    KeyboardCursor* keyboard_cursor_;
    const Spielklasse* engine_ = nullptr;
    QString announcement_;
    QString news_;
    // Whether news waits to be shown to a screen reader.
    bool news_pending_ = false;
    bool watch_only_ = false;
    // Before a click: whether the engine was busy, and the selected ball.
    bool busy_before_click_ = false;
    const Square* selected_before_click_ = nullptr;
    // The ball on its way and where to, told when it arrives.
    QString arrival_;
    int reported_score_ = 0;
    // What a screen reader was last told of each board square.
    std::array<QString, main_window_layout::board_squares> square_names_{};
    std::array<TMyImage*, main_window_layout::board_squares> board_{};
    std::array<TMyImage*, main_window_layout::preview_squares> preview_{};
    std::vector<ImageBox*> digits_;
    QHash<const Square*, TMyImage*> images_;
    // The library picture each image shows; the "next" label is missing
    // while it shows the built-in one.
    QHash<ImageBox*, QString> shown_names_;
    std::vector<std::pair<QWidget*, QRect>> placed_;
};

}  // namespace lumbra
