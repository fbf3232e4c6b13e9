// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>

namespace lumbra {

// The application object. An exception that escapes any event handler is
// shown to the player in its standard error box, and the program goes on.
class LumbraApplication : public QApplication {
    Q_OBJECT

public:
    LumbraApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

// The standard error box for the failure being handled: call it only inside
// a catch block. The box names the failure when it is a std::exception.
void show_current_failure();

}  // namespace lumbra
