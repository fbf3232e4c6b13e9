// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's menus in every language the game speaks: within the
// menu bar and within each menu, no two items share an access key, so Alt
// and a letter always reach one item.

#include <QAction>
#include <QMap>
#include <QMenu>
#include <QMenuBar>

#include "staged_languages.h"
#include "window_fixture.h"

namespace lumbra {
namespace {

// The access key of a menu text: the letter after a single "&", lower-cased;
// none where the text has no "&" ("&&" stands for an "&" itself).
QChar access_key(QString text)
{
    text.replace(QStringLiteral("&&"), QString());
    const qsizetype at = text.indexOf(QLatin1Char('&'));
    return at >= 0 && at + 1 < text.size() ? text.at(at + 1).toLower() : QChar();
}

// No two of `items` share an access key; the same for every submenu.
void expect_distinct_access_keys(const QString& menu, const QList<QAction*>& items)
{
    QMap<QChar, QString> taken;
    for (const QAction* item : items) {
        const QChar key = access_key(item->text());
        if (!key.isNull()) {
            EXPECT_FALSE(taken.contains(key)) << menu.toStdString() << ": \"" << item->text().toStdString()
                                              << "\" and \"" << taken.value(key).toStdString() << "\" share \""
                                              << QString(key).toStdString() << "\"";
            taken.insert(key, item->text());
        }
        if (item->menu() != nullptr) {
            expect_distinct_access_keys(item->text(), item->menu()->actions());
        }
    }
}

class MenuKeys : public WindowTest, public testing::WithParamInterface<QString> {
protected:
    LanguageInstalled language{GetParam()};
};

TEST_P(MenuKeys, NoTwoItemsOfOneMenuShareAnAccessKey)
{
    start();
    const QList<QAction*> titles = window().menuBar()->actions();
    ASSERT_EQ(titles.size(), 4);
    expect_distinct_access_keys(QStringLiteral("menu bar"), titles);
}

TEST(MenuAccessKey, IsTheLetterAfterASingleAmpersand)
{
    EXPECT_EQ(access_key(QStringLiteral("L&ightning")), QLatin1Char('i'));
    EXPECT_EQ(access_key(QStringLiteral("&Quit")), QLatin1Char('q'));
    EXPECT_EQ(access_key(QStringLiteral("Salt && &Pepper")), QLatin1Char('p'));
    EXPECT_TRUE(access_key(QStringLiteral("Autosave Game")).isNull());
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, MenuKeys, testing::ValuesIn(staged_languages()),
                         [](const testing::TestParamInfo<QString>& info) { return language_name(info.param); });

}  // namespace
}  // namespace lumbra
