// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "keyboard_focus_frame.h"

#include <QEvent>
#include <QFocusFrame>
#include <QWidget>

namespace lumbra {
namespace {

// Watches the control's focus; the frame itself follows the control's place.
class KeyboardFocusFrame : public QObject {
public:
    // Parented to `control`, so this watcher and its filter go when the control is destroyed; the
    // frame sits in the parent of `framed`.
    KeyboardFocusFrame(QWidget& control, QWidget& framed)
        : QObject(&control), control_(control), framed_(framed), frame_(new QFocusFrame(framed.parentWidget()))
    {
        control.installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn) {
            // Qt sets this on the window when focus last moved by Tab, backtab or a shortcut, so a
            // click leaves the frame off.
            const bool by_keyboard = control_.window()->testAttribute(Qt::WA_KeyboardFocusChange);
            frame_->setWidget(by_keyboard ? &framed_ : nullptr);
        } else if (event->type() == QEvent::FocusOut) {
            frame_->setWidget(nullptr);
        }
        // Only watches: the control still gets every focus event.
        return false;
    }

private:
    QWidget& control_;
    QWidget& framed_;
    QFocusFrame* frame_;
};

}  // namespace

void frame_keyboard_focus(QWidget& control, QWidget& framed)
{
    new KeyboardFocusFrame(control, framed);
}

}  // namespace lumbra
