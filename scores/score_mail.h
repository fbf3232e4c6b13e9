// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "mail_message.h"
#include "score.h"
#include "score_evaluation.h"
#include "score_page.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

namespace lumbra {

// Where posted scores go; the addresses the program is built with unless a
// caller (a test with its own relay) says otherwise.
struct ScoreMailAddresses {
    QString score_keeper;
    QString second_recipient;

    static ScoreMailAddresses built_in();
};

QString score_mail_subject(bool regular_mode);

// The file name of the mail part that carries the game record of entry line
// `line` (1 for the first), for a keeper that checks records.
QString record_part_name(int line);

// Body lines 1 to 4: the mode, the version, the colour depth, the underline.
QStringList score_mail_head(bool regular_mode, const QString& version, int color_depth);

// "<points> points  by <name> from <country>".
QString score_entry_line(const score& row, const QString& country);

// One entry line for every merged local entry, in the order of the local
// ranks: the rows of web_rows that post_index points at.
QStringList score_entry_lines(const QList<score>& web_rows,
                              const std::array<int, score_table_rows>& post_index, const QString& country);

// The game records that go with the entry lines of score_entry_lines, for a
// keeper that checks them: entry line N (1 for the first) takes the record of
// the hall-of-fame line its entry was read from, as a file named
// record_part_name(N). `record_files` gives the record file of each of the
// current mode's nine lines, an empty text for a line without one; a line
// without one, or with one longer than a keeper reads, posts its entry
// without a record.
QList<MailFile> entry_records(const ScoreEvaluation& evaluation, const QStringList& record_files);

// The score mail from the player's address with the given body.
MailMessage score_mail(const QString& address, bool regular_mode, const QStringList& body,
                       const ScoreMailAddresses& addresses);

// What to tell the player about a typed e-mail address, or an empty text when
// a relay can take it: a name, "@" and a domain, where the name may hold
// letters of any script (sent with SMTPUTF8) and the domain may be an
// internationalised one (sent in its ASCII form). Refused is only what could
// not go into the mail's envelope safely.
QString address_problem(const QString& address);

// The address as it goes into the envelope and the From field: the domain in
// its ASCII form.
QString envelope_address(const QString& address);

// What to tell the player about a typed country, or an empty text when it is
// not empty and fit for one line of the mail.
QString country_problem(const QString& country);

}  // namespace lumbra
