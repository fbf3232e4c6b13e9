// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board_view.h"

#include <QAccessible>
#include <QFrame>
#include <QKeyEvent>
#include <QPalette>
#include <QTimer>

#include "assertion.h"
#include "board_accessible.h"
#include "built_in_next_picture.h"
#include "graphics_library.h"
#include "image_box.h"
#include "keyboard_cursor.h"
#include "program_text.h"
#include "spoken_texts.h"
#include "spiel.h"
#include "square_description.h"
#include "tmy_image.h"

namespace lumbra {
namespace layout = main_window_layout;
namespace spoken = spoken_texts;

namespace {

// The board as a screen reader sees it, for events about its parts.
BoardAccessible& accessible(BoardView* view)
{
    // The static_cast takes the interface Qt holds for this view to be a BoardAccessible; every
    // caller in this file checks QAccessible::isActive() before reaching it.
    return *static_cast<BoardAccessible*>(QAccessible::queryAccessibleInterface(view));
}

void tell_screen_reader(QAccessibleInterface* part, QAccessible::Event kind)
{
    QAccessibleEvent event(part, kind);
    QAccessible::updateAccessibility(&event);
}

}  // namespace

// cursors_ is built from scale_.factor(), which works only because scale_ is declared before
// cursors_ in the class; until the first resize calls fit_scale(), the view uses the scale
// BoardScale starts with.
BoardView::BoardView(QWidget* parent)
    : QWidget(parent),
      cursors_(scale_.factor(), devicePixelRatioF()),
      bevel_(new QFrame(this)),
      next_image_(new ImageBox(this)),
      keyboard_cursor_(new KeyboardCursor(this))
{
    setFocusPolicy(Qt::StrongFocus);
    install_board_accessibility();
    setMinimumSize(layout::client_size);
    QPalette silver = palette();
    silver.setColor(QPalette::Window, QColor(layout::background));
    setPalette(silver);
    setAutoFillBackground(true);

    bevel_->setFrameStyle(QFrame::Box | QFrame::Sunken);
    place(bevel_, layout::header_bevel);
    bevel_->lower();

    place(next_image_, layout::next_image);
    // next_image_ is left out of shown_names_ here, which is how redraw_at_scale and
    // shows_library_next() tell the built-in label from a library one.
    next_image_->set_picture(built_in_next_picture(scale_.factor(), devicePixelRatioF()));
}

void BoardView::use_library(const GraphicsLibrary* library)
{
    library_ = library;
    // Readies pictures_ to draw from this library at the current scale and screen ratio; every
    // later lookup by name goes through it.
    pictures_.use(library_, scale_.factor(), devicePixelRatioF());
}

QSize BoardView::sizeHint() const
{
    return layout::client_size;
}

void BoardView::place(QWidget* widget, const QRect& design)
{
    placed_.emplace_back(widget, design);
    widget->setGeometry(placed(design));
}

void BoardView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fit_scale();
}

void BoardView::fit_scale()
{
    const BoardScale fitting = BoardScale::fitting(size());
    const QSize shown = fitting.size(layout::client_size);
    // Centres the scaled design: a view 700 wide showing 640 gets an origin x of (700 - 640) / 2 =
    // 30, with the same sum for the height.
    origin_ = QPoint((width() - shown.width()) / 2, (height() - shown.height()) / 2);
    // Pictures are drawn again only on a new scale; a size change that keeps the scale just moves
    // the origin, and the loop below re-places every widget for it.
    if (!(fitting == scale_)) {
        scale_ = fitting;
        redraw_at_scale();
    }
    for (const auto& [widget, design] : placed_) {
        widget->setGeometry(placed(design));
    }
    // The keyboard cursor is not in placed_; it is handed the scale and origin and positions
    // itself.
    keyboard_cursor_->set_scale(scale_, origin_);
}

void BoardView::redraw_at_scale()
{
    const qreal ratio = devicePixelRatioF();
    pictures_.use(library_, scale_.factor(), ratio);
    // Each image that shows a library picture fetches it again by its remembered name, now at the
    // new scale.
    for (auto shown = shown_names_.cbegin(); shown != shown_names_.cend(); ++shown) {
        shown.key()->set_picture(pictures_.picture(shown.value()));
    }
    if (!shown_names_.contains(next_image_)) {
        next_image_->set_picture(built_in_next_picture(scale_.factor(), ratio));
    }
    // The cursor set is rebuilt before the images ask for theirs again, so each gets one drawn at
    // the new scale.
    cursors_ = SquareCursors(scale_.factor(), ratio);
    for (TMyImage* image : std::as_const(images_)) {
        image->renew_cursor(cursors_.cursor(image->shown_cursor()));
    }
    // The header's bevel grows with it, one pixel wide at the design's size.
    bevel_->setLineWidth(scale_.length(1));
}

bool BoardView::show_named_picture(ImageBox& image, const QString& name)
{
    const QPixmap picture = pictures_.picture(name);
    if (picture.isNull()) {
        return false;
    }
    image.set_picture(picture);
    // insert() replaces an earlier name for the same image, so only its latest picture is drawn
    // again on a scale change.
    shown_names_.insert(&image, name);
    return true;
}

bool BoardView::show_picture(const Square& square, std::string_view name)
{
    const QString picture_name = program_text(name);
    if (TMyImage* image = images_.value(&square)) {
        const bool shown = show_named_picture(*image, picture_name);
        // The screen reader hears of the square whether or not the picture was found;
        // report_square decides whether its words changed.
        report_square(square);
        return shown;
    }
    return true;
}

bool BoardView::show_digit(int position, std::string_view name)
{
    const QString picture_name = program_text(name);
    if (position >= 0 && position < digit_count()) {
        return show_named_picture(*digits_[static_cast<std::size_t>(position)], picture_name);
    }
    return true;
}

void BoardView::show_cursor(const Square& square)
{
    if (TMyImage* image = images_.value(&square)) {
        image->show_cursor(square.cursor, cursors_.cursor(square.cursor));
    }
}

TMyImage* BoardView::add_square(Square& square, const QRect& bounds)
{
    // The widget is keyed by the square's address, so the engine's squares must stay where they
    // are for later lookups in images_ to find them; show() is needed because children created
    // after their parent is shown stay hidden.
    auto* image = new TMyImage(this, square);
    place(image, bounds);
    image->show();
    images_.insert(&square, image);
    return image;
}

void BoardView::attach_engine(Spielklasse& engine)
{
    engine_ = &engine;
    for (int i = 0; i < layout::preview_squares; ++i) {
        Square& square = engine.preview[static_cast<std::size_t>(i)];
        preview_[static_cast<std::size_t>(i)] = add_square(square, layout::preview_square(i));
    }
    const lcd& score = *engine.score_display;
    for (int position = 0; position < score.digits; ++position) {
        auto* digit = new ImageBox(this);
        // Digits sit side by side from score.left in design coordinates: with a left of 10 and a
        // width of 13, digit 2 starts at 10 + 2 * 13 = 36.
        place(digit, QRect(score.left + position * score.digit_width, score.top, score.digit_width,
                           score.digit_height));
        digit->show();
        digits_.push_back(digit);
    }
}

void BoardView::create_board_squares(Spielklasse& engine)
{
    for (int n = 0; n < layout::board_squares; ++n) {
        TMyImage* image = add_square(engine.squares[static_cast<std::size_t>(n)], layout::board_square(n));
        board_[static_cast<std::size_t>(n)] = image;
        // A mouse click hides the keyboard cursor and records the engine's state, in connection
        // order; keyPressEvent calls before_click itself and keeps the cursor shown.
        connect(image, &TMyImage::clicked_with_mouse, keyboard_cursor_, &QWidget::hide);
        connect(image, &TMyImage::clicked_with_mouse, this, &BoardView::before_click);
        connect(image, &TMyImage::clicked, this, [this, image] { after_click(image->square()); });
    }
    // Comes after the loop so the redraw finds a widget in images_ for every board square; a
    // square without one would show nothing.
    engine.clear_reachable();
    engine.redraw();
}

void BoardView::keyPressEvent(QKeyEvent* event)
{
    // Without modifiers only, so the menu's shortcuts stay theirs.
    if (event->modifiers() & ~Qt::KeypadModifier) {
        // Keypad arrows and Enter carry KeypadModifier, which the mask lets through; any other
        // modifier hands the key to QWidget so it can reach the parent.
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Left:
        step_keyboard_cursor(-1, 0);
        break;
    case Qt::Key_Right:
        step_keyboard_cursor(1, 0);
        break;
    case Qt::Key_Up:
        step_keyboard_cursor(0, -1);
        break;
    case Qt::Key_Down:
        step_keyboard_cursor(0, 1);
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The player sees which square the key acted on, and a screen
        // reader hears the news of the click there.
        if (keyboard_cursor_->isHidden()) {
            keyboard_cursor_->appear();
            report_keyboard_cursor();
        }
        if (TMyImage* image = board_[static_cast<std::size_t>(keyboard_cursor_->square())]) {
            // Called here because the mouse path records the state through clicked_with_mouse;
            // after_click then compares against the engine as it was before this click.
            before_click();
            image->click();
        }
        break;
    // Questions a player who cannot see the header strip asks aloud.
    case Qt::Key_S:
        announce(score_text());
        break;
    case Qt::Key_N:
        announce(preview_text());
        break;
    case Qt::Key_M:
        announce(mode_text());
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void BoardView::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // Back from a dialog or another window, a screen reader follows the
    // keyboard cursor's square again, where the news is told.
    report_keyboard_cursor();
}

QString BoardView::score_text() const
{
    return engine_ != nullptr
               ? player_text(spoken::context, spoken::score).arg(engine_->score_display->get_value())
               : QString();
}

QString BoardView::mode_text() const
{
    return engine_ == nullptr          ? QString()
           : engine_->regular_mode     ? player_text(spoken::context, spoken::regular_mode)
                                       : player_text(spoken::context, spoken::difficult_mode);
}

QString BoardView::preview_text() const
{
    if (engine_ == nullptr) {
        return QString();
    }
    QStringList balls;
    for (const Square& next : engine_->preview) {
        balls.append(stone_description(next));
    }
    return player_text(spoken::context, spoken::preview)
        .arg(balls.join(player_text(spoken::context, spoken::preview_separator)));
}

QRect BoardView::score_area() const
{
    return digits_.empty() ? QRect() : digits_.front()->geometry().united(digits_.back()->geometry());
}

QRect BoardView::preview_area() const
{
    // The first and last preview squares are joined in design coordinates and only then mapped
    // through placed(), covering any square that lies between them.
    return placed(layout::preview_square(0).united(layout::preview_square(layout::preview_squares - 1)));
}

void BoardView::announce_drop()
{
    QStringList dropped;
    // engine_ is used unchecked here and in the other announce_ methods, so an engine must be
    // attached before they are called.
    for (const Square& square : engine_->squares) {
        if (is_just_dropped(square.color)) {
            dropped.append(player_text(spoken::context, spoken::dropped_ball)
                               .arg(stone_description(square), square_position_name(square)));
        }
    }
    if (!dropped.isEmpty()) {
        announce(player_text(spoken::context, spoken::dropped)
                     .arg(dropped.join(player_text(spoken::context, spoken::ball_separator))));
    }
    report_score();
}

void BoardView::announce_removal()
{
    // Points are counted from the score last told: with 120 reported and 148 now, the removal
    // scored 28; report_score() below then moves the base to 148.
    const int points = engine_->score_display->get_value() - reported_score_;
    announce(player_text(spoken::context, spoken::removed, engine_->vanish_queue.count())
                 .arg(player_text(spoken::context, spoken::points, points)),
             score_text());
    report_score();
}

void BoardView::announce_game_over()
{
    announce(player_text(spoken::context, spoken::game_over, engine_->score_display->get_value()));
}

void BoardView::announce(const QString& text, const QString& more)
{
    announcement_ = text;
    // A ball's arrival comes first, with the row or the drop that followed.
    // News of one moment goes out as one notification: Orca cuts a
    // notification short with the next, as when a drop completes a row.
    QStringList parts{arrival_, text, more};
    // Empty parts are dropped so the join adds no stray separators: with no arrival and no more,
    // only text is told; the arrival is then forgotten so it leads one announcement only.
    parts.removeAll(QString());
    const QString separator = player_text(spoken::context, spoken::news_separator);
    const QString told = parts.join(separator);
    arrival_.clear();
    // The same news twice in one moment (the drops of a new game, told again
    // by the turn that ended the old one) is told once.
    if (news_pending_ && news_.contains(told)) {
        return;
    }
    // Within one pass of the event loop the news grows by each part: a removal then a drop gives
    // removal, separator, drop; a new pass starts it afresh.
    news_ = news_pending_ ? news_ + separator + told : told;
    if (!news_pending_) {
        news_pending_ = true;
        // A zero-delay timer fires once control returns to the event loop, after every
        // announcement of this moment is added; with the view as context it is dropped if the view
        // goes first.
        QTimer::singleShot(0, this, [this] {
            news_pending_ = false;
            if (QAccessible::isActive()) {
                tell_screen_reader(accessible(this).news(), QAccessible::ObjectShow);
            }
        });
    }
    if (QAccessible::isActive()) {
        tell_screen_reader(accessible(this).announcement(), QAccessible::NameChanged);
    }
}

void BoardView::before_click()
{
    // Saved so after_click can tell a click that came while the engine was busy, and a ball picked
    // by this click from one selected before it.
    busy_before_click_ = engine_ != nullptr && engine_->busy;
    selected_before_click_ = engine_ != nullptr ? engine_->selected : nullptr;
}

void BoardView::after_click(const Square& square)
{
    if (engine_ == nullptr || busy_before_click_ || !square.clickable) {
        return;
    }
    const Square* selected = engine_->selected;
    if (selected == &square && selected != selected_before_click_) {
        announce(player_text(spoken::context, spoken::selected).arg(stone_description(square)));
    } else if (selected != nullptr && square.color == empty_code) {
        const QString ball = stone_description(*selected);
        if (engine_->busy) {
            arrival_ = player_text(spoken::context, spoken::arrived).arg(ball, square_position_name(square));
        } else {
            announce(player_text(spoken::context, spoken::no_path).arg(ball, square_position_name(square)));
        }
    }
}

void BoardView::report_score()
{
    const int score = engine_->score_display->get_value();
    if (score == reported_score_) {
        return;
    }
    reported_score_ = score;
    if (QAccessible::isActive()) {
        tell_screen_reader(accessible(this).score(), QAccessible::NameChanged);
    }
}

// Told only when the words change, not at every animation frame.
void BoardView::report_square(const Square& square)
{
    if (!square.clickable || !QAccessible::isActive()) {
        return;
    }
    // square_names_ is indexed by Tag, so a clickable square's Tag must lie below board_squares.
    QString& told = square_names_[static_cast<std::size_t>(square.Tag)];
    const QString name = board_square_name(square);
    if (name == told) {
        return;
    }
    told = name;
    tell_screen_reader(accessible(this).board()->child(square.Tag), QAccessible::NameChanged);
}

void BoardView::step_keyboard_cursor(int columns, int rows)
{
    keyboard_cursor_->step(columns, rows);
    report_keyboard_cursor();
}

void BoardView::report_keyboard_cursor()
{
    // A screen reader follows the cursor as it would the focus.
    if (!QAccessible::isActive() || engine_ == nullptr) {
        return;
    }
    // The board's child at the cursor's square index gets the Focus event, as a focused widget
    // would.
    tell_screen_reader(accessible(this).board()->child(keyboard_cursor_->square()), QAccessible::Focus);
}

bool BoardView::load_next_picture()
{
    // On success shown_names_ gains next_image_, so later scale changes redraw the library label
    // and shows_library_next() turns true.
    return show_named_picture(*next_image_, QStringLiteral("next"));
}

TMyImage* BoardView::board_square(int n) const
{
    LUMBRA_ASSERT((n >= 0) && (n < layout::board_squares));
    return board_[static_cast<std::size_t>(n)];
}

TMyImage* BoardView::preview_square(int i) const
{
    LUMBRA_ASSERT((i >= 0) && (i < layout::preview_squares));
    return preview_[static_cast<std::size_t>(i)];
}

const ImageBox& BoardView::digit(int position) const
{
    LUMBRA_ASSERT((position >= 0) && (position < digit_count()));
    return *digits_[static_cast<std::size_t>(position)];
}

}  // namespace lumbra
