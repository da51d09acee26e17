/*
 * Creates real files in a temporary folder and lists them with the patterns taken from the filter
 * text, so a filter is judged by the files it would offer and not by its wording alone.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "core/FileTypes1.h"

TEST(FileTypes, EachFilterOffersOnlyItsOwnDocuments) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Two names carry .gpo in the middle and one has no dot at all, so a pattern that merely
    // contains the extension would list too much.
    for (const char* name : {"a.gpo", "b.edl", "c.gpo.edl", "gpo", "d.gpo.txt"}) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const struct {
        const FileTypes1::FileType& type;
        const char* name;
        const char* extension;
        QStringList offered;
    } cases[] = {
        {FileTypes1::GPO(), "GPO", ".gpo", {"a.gpo"}},
        {FileTypes1::EDL(), "EDL", ".edl", {"b.edl", "c.gpo.edl"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.type.name, c.name);
        EXPECT_EQ(c.type.extension, c.extension);
        EXPECT_EQ(c.type.macType, "TEXT");
        EXPECT_EQ(c.type.macCreator, "????");
        // The patterns between the parentheses, as a file dialog reads a filter.
        const auto match = QRegularExpression(R"(^(.+) \(([^()]+)\)$)").match(c.type.filterText());
        ASSERT_TRUE(match.hasMatch()) << c.type.filterText().toStdString();
        EXPECT_EQ(match.captured(1), c.name);
        const QStringList patterns = match.captured(2).split(u' ');
        // Sorting by name gives the fixed order that the expected lists rely on.
        EXPECT_EQ(QDir(dir.path()).entryList(patterns, QDir::Files, QDir::Name), c.offered);
    }
}
