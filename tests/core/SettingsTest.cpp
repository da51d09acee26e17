/*
 * Runs the settings store against a real file in a temporary folder and compares the table in
 * memory with the text on disk. The store keeps global state, so the fixture clears it around each
 * test, and start then loads from the folder. Put calls change the table first and save the whole
 * of it when a value has changed. Several tests block the save on purpose to show that the new
 * value still stays in memory.
 */
#include <gtest/gtest.h>

#include <optional>

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

#include "core/ErrorGuard.h"
#include "core/config.h"

namespace {

// GoogleTest builds a new fixture object for each test, so each one also gets its own empty
// folder.
class Settings : public ::testing::Test {
protected:
    void SetUp() override {
        config::resetState();
        ASSERT_TRUE(dir.isValid());
    }
    void TearDown() override { config::resetState(); }

    QString file() const { return dir.filePath("vorlap2.ini"); }
    void start() { config::initconfig("vorlap2", dir.path()); }
    // The reset comes first so that values read afterwards can come only from the file and not
    // from the table left in memory.
    void restart() {
        config::resetState();
        start();
    }

    // ASSERT_TRUE needs a function returning void and leaves only this helper, so a calling test
    // carries on after a failure here.
    void writeFile(const QByteArray& content) {
        QFile f(file());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
    }
    // A file that cannot be opened gives the same empty array as an empty file.
    QByteArray fileContent() const {
        QFile f(file());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The file's lines; every line, the last one too, must end with a line feed.
    QStringList fileLines() const {
        const QString text = QString::fromUtf8(fileContent());
        EXPECT_TRUE(text.endsWith(u'\n'));
        QStringList lines = text.split(u'\n');
        // Splitting a text that ends with a line feed leaves one empty part after the last line;
        // without dropping it the list would be one entry too long.
        lines.removeLast();
        return lines;
    }
    // The 512 lines of a file whose table starts with these pairs.
    static QStringList table(const QStringList& leading) {
        QStringList lines = leading;
        while (lines.size() < config::slotCount)
            lines << QString();
        return lines;
    }

    QTemporaryDir dir;
};

// A save writes 512 lines, so it cannot produce this text; finding it unchanged proves that
// nothing was saved.
const QByteArray marker = "untouched\n";

} // namespace

TEST_F(Settings, PairsKeepTheirFirstStoredPlace) {
    start();
    // Loading alone does not create the file; the first store does.
    EXPECT_FALSE(QFile::exists(file()));
    config::putstring("camera0", "Wide");
    config::putbool("qxauto", true);
    config::putconfig("newcmd", 2);
    config::putconfig("k1_left", -40);
    config::putstring("camera0", "Close");
    // The second store of camera0 replaces the value in place, so the pair stays first and is not
    // appended after k1_left.
    const QStringList expected =
        table({"camera0", "Close", "qxauto", "true", "newcmd", "2", "k1_left", "-40"});
    EXPECT_EQ(fileLines(), expected);

    restart();
    EXPECT_EQ(config::getstring("camera0"), "Close");
    EXPECT_TRUE(config::getbool("qxauto"));
    EXPECT_EQ(config::getint("k1_left"), -40);
    config::putbool("qxauto", false);
    EXPECT_EQ(fileLines(),
              table({"camera0", "Close", "qxauto", "false", "newcmd", "2", "k1_left", "-40"}));
}

TEST_F(Settings, OnlyAChangedValueRewritesTheFile) {
    start();
    config::putstring("fpath", "/Users/a/");
    config::putstring("qxrecord", "true");
    // The cases share one table and must run in this order. The third changes the key to FPATH and
    // the fourth adds tproject, both in memory only; the fifth changes a value, and its save
    // brings all of this to the file, as the last check expects.
    const struct {
        const char* key;
        const char* value;
        bool rewrites;
        const char* stored;
    } cases[] = {
        {"fpath", "/Users/a/", false, "/Users/a/"},
        {"fpath", "/USERS/A/", false, "/Users/a/"}, // a change of letter case alone is lost
        {"FPATH", "/Users/a/", false, "/Users/a/"},
        {"tproject", "", false, ""}, // a new key with an empty value joins the table only
        {"qxrecord", "false", true, "false"},
    };
    for (const auto& c : cases) {
        // Overwriting the file before each store makes any save visible, even one that would write
        // the same table again.
        writeFile(marker);
        config::putstring(c.key, c.value);
        EXPECT_EQ(fileContent() != marker, c.rewrites) << c.key << " = " << c.value;
        EXPECT_EQ(config::getstring(c.key), c.stored) << c.key;
    }
    // The key keeps the letter case of its last store; the empty pair reached the file.
    EXPECT_EQ(fileLines(), table({"FPATH", "/Users/a/", "qxrecord", "false", "tproject", ""}));
}

TEST_F(Settings, TypedReadsOfStoredTexts) {
    start();
    const struct {
        const char* value; // nullptr: the key is absent
        int asInt;
        bool asBool;
    } cases[] = {
        {nullptr, -1, false}, {"", 0, false},    {"abc", 0, false},   {"12abc", 12, false},
        {"-7", -7, false},    {"3.9", 3, false}, {"&h10", 16, false}, {"true", 0, true},
        {"TRUE", 0, true},    {"True", 0, true}, {" true", 0, false}, {"yes", 0, false},
    };
    // Numbered keys keep the cases apart. The first case stores nothing under key0, which shows
    // that an absent key reads as -1, while a stored text without a leading number, such as abc,
    // reads as 0.
    int n = 0;
    for (const auto& c : cases) {
        const QString key = QString("key%1").arg(n++);
        if (c.value)
            config::putstring(key, c.value);
        EXPECT_EQ(config::getint(key), c.asInt) << (c.value ? c.value : "(absent)");
        EXPECT_EQ(config::getbool(key), c.asBool) << (c.value ? c.value : "(absent)");
    }
}

namespace {

// Holds the two edges as plain numbers, so positions can be tested without a real window.
struct FakeWindow : config::WindowPosition {
    FakeWindow(int l, int t) : x(l), y(t) {}
    int left() const override { return x; }
    int top() const override { return y; }
    void setLeft(int l) override { x = l; }
    void setTop(int t) override { y = t; }
    int x, y;
};

} // namespace

TEST_F(Settings, WindowPositionsRestoreOnlyStoredEdges) {
    // The window starts at 200, 150, and an edge that is not stored keeps that number. A stored
    // top below 30 is raised to 30, so 12 and 29 both give 30, and abc, which reads as 0, does
    // too. The left edge is taken as it is, even at -20.
    const struct {
        std::optional<QString> left, top;
        int expectedLeft, expectedTop;
    } cases[] = {
        {std::nullopt, std::nullopt, 200, 150},
        {"64", std::nullopt, 64, 150},
        {std::nullopt, "12", 200, 30},
        {"-20", "45", -20, 45},
        {"0", "30", 0, 30},
        {"5", "29", 5, 30},
        {"", "abc", 0, 30},
    };
    for (const auto& c : cases) {
        // The file of the previous case has to go before the restart, or its edges would be loaded
        // and count as stored.
        QFile::remove(file());
        restart();
        if (c.left)
            config::putstring("k1_left", *c.left);
        if (c.top)
            config::putstring("k1_top", *c.top);
        FakeWindow window(200, 150);
        config::getwindowpoz(window, "k1");
        EXPECT_EQ(window.x, c.expectedLeft) << c.left.value_or("-").toStdString();
        EXPECT_EQ(window.y, c.expectedTop) << c.top.value_or("-").toStdString();
    }

    QFile::remove(file());
    restart();
    // Saving writes the top of 12 unchanged; the minimum of 30 applies only when a position is
    // restored.
    config::putwindowpoz(FakeWindow(-5, 12), "k1");
    EXPECT_EQ(fileLines(), table({"k1_left", "-5", "k1_top", "12"}));
}

TEST_F(Settings, LoadsShortLongShiftedAndHandEditedFiles) {
    QByteArray longFile;
    QStringList longLines;
    // 600 lines exceed the 512 slots, so L0 to L511 are loaded, and the later rewrite drops the
    // remaining 88.
    for (int i = 0; i < 600; ++i) {
        longFile += "L" + QByteArray::number(i) + "\n";
        if (i < 512)
            longLines << QString("L%1").arg(i);
    }
    QStringList longRewritten = longLines;
    longRewritten[1] = "changed";

    // Lines pair up purely by position, which is why the shifted file has 1 and 2 as its keys. A
    // search ends at the first empty key: in the case with one in the middle, b behind it is not
    // found, and the new key zz takes that slot and replaces the value lost. Looking up E finds e,
    // so letter case does not matter for keys.
    const struct {
        const char* name;
        QByteArray content;
        QStringList loaded; // the leading pairs after loading
        const char* lookup;
        const char* found;
        const char* storeKey;
        const char* storeValue;
        QStringList written; // the leading lines of the rewritten file
    } cases[] = {
        {"ten lines",
         "a\n1\nb\n2\nc\n3\nd\n4\ne\n5\n",
         {"a", "1", "b", "2", "c", "3", "d", "4", "e", "5"},
         "E",
         "5",
         "zz",
         "new",
         {"a", "1", "b", "2", "c", "3", "d", "4", "e", "5", "zz", "new"}},
        {"no final line end", "a\n1\nb", {"a", "1", "b"}, "b", "", "b", "2", {"a", "1", "b", "2"}},
        {"600 lines", longFile, longLines, "L510", "L511", "L0", "changed", longRewritten},
        {"empty key line in the middle",
         "a\n1\n\nlost\nb\n2\n",
         {"a", "1", "", "lost", "b", "2"},
         "b",
         "",
         "zz",
         "new",
         {"a", "1", "zz", "new", "b", "2"}},
        {"shifted by one line",
         "1\na\n2\nb\n",
         {"1", "a", "2", "b"},
         "2",
         "b",
         "c",
         "3",
         {"1", "a", "2", "b", "c", "3"}},
        {"windows line ends",
         "a\r\n1\r\nb\r\n2\r\n",
         {"a", "1", "b", "2"},
         "b",
         "2",
         "a",
         "9",
         {"a", "9", "b", "2"}},
        {"non-ASCII text",
         "cam\xC3\xA9ra0\nR\xC3\xA9gie\n",
         {QString::fromUtf8("cam\xC3\xA9ra0"), QString::fromUtf8("R\xC3\xA9gie")},
         "x",
         "",
         "x",
         "y",
         {QString::fromUtf8("cam\xC3\xA9ra0"), QString::fromUtf8("R\xC3\xA9gie"), "x", "y"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(c.content);
        restart();
        // The array is flat, with keys at even indexes and their values right after them, so it
        // compares directly with the lines of the file.
        const auto& pairs = config::state().parray;
        EXPECT_EQ(QStringList(pairs.begin(), pairs.end()), table(c.loaded));
        EXPECT_EQ(config::getstring(c.lookup), c.found);
        config::putstring(c.storeKey, c.storeValue);
        EXPECT_EQ(fileLines(), table(c.written));
    }
}

TEST_F(Settings, AFullTableTakesNoNewKey) {
    start();
    // Fills the table to the last pair, k255, whose value lies in slot 511.
    for (int i = 0; i < config::pairCount; ++i)
        config::putconfig(QString("k%1").arg(i), i);
    const auto before = config::state().parray;
    writeFile(marker);

    // With no free slot the store leaves table and file alone, and it does so without throwing.
    config::putstring("extra", "x");
    EXPECT_EQ(config::state().parray, before);
    EXPECT_EQ(fileContent(), marker);
    EXPECT_EQ(config::getint("extra"), -1);
    // A miss gives 0 here and clears cfound, while getint answers -1 for the same key.
    EXPECT_EQ(config::findconfig("extra"), 0);
    EXPECT_FALSE(config::state().cfound);

    // A key that is already present can still change its value in a full table, and that change is
    // saved.
    config::putconfig("k255", 1000);
    EXPECT_EQ(fileLines().at(511), "1000");
    EXPECT_EQ(fileLines().at(0), "k0");
}

TEST_F(Settings, AFileThatCannotBeOpenedStopsTheHandlerSilently) {
    // A folder where the file belongs can be neither read nor written, even by root.
    ASSERT_TRUE(QDir(dir.path()).mkdir("vorlap2.ini"));
    // The file name is set before the load fails, so later stores still aim at this path.
    EXPECT_ANY_THROW(start());
    EXPECT_EQ(config::state().filename, file());
    EXPECT_EQ(config::findconfig("anything"), 0);

    QStringList shown;
    kestrane::setOutOfBoundsReporter([&](const QString& m) { shown << m; });
    bool handlerWentOn = false;
    // The value enters the table before the save throws, so it can be read afterwards. The guard
    // swallows the exception without a report, because it is no index error, and the rest of the
    // handler does not run.
    kestrane::guard([&] {
        config::putstring("fpath", "/tmp/");
        handlerWentOn = true;
    });
    kestrane::setOutOfBoundsReporter({});
    EXPECT_FALSE(handlerWentOn);
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(config::getstring("fpath"), "/tmp/");
    EXPECT_TRUE(QFileInfo(file()).isDir());
}

TEST_F(Settings, AReadOnlyFileKeepsItsContentUntilTheNextSave) {
#ifdef Q_OS_UNIX
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes read-only files";
#endif
    start();
    config::putstring("a", "1");
    // The owner keeps the right to read, so the old content can still be compared after the failed
    // save.
    ASSERT_TRUE(QFile::setPermissions(file(), QFile::ReadOwner));
    EXPECT_ANY_THROW(config::putstring("b", "2"));
    EXPECT_EQ(fileLines(), table({"a", "1"}));
    EXPECT_EQ(config::getstring("b"), "2");

    ASSERT_TRUE(QFile::setPermissions(file(), QFile::ReadOwner | QFile::WriteOwner));
    // A save writes the whole table, so storing c also brings b to the file, which the failed save
    // had left in memory only.
    config::putstring("c", "3");
    EXPECT_EQ(fileLines(), table({"a", "1", "b", "2", "c", "3"}));
}

TEST_F(Settings, AFileThatCannotBeCreatedIsSkippedSilently) {
    // A missing folder differs from a path that exists but cannot be opened: here neither the load
    // nor the store throws, and the value lives in memory alone.
    config::initconfig("vorlap2", dir.filePath("missing/folder"));
    EXPECT_NO_THROW(config::putstring("a", "1"));
    EXPECT_FALSE(QFile::exists(config::state().filename));
    EXPECT_EQ(config::getstring("a"), "1");
}

TEST_F(Settings, StartRemovesOnlyTheTemporaryFilesOfACutOffSave) {
    writeFile("a\n1\n");
    struct Case {
        const char* name;
        bool removed;
    };
    // A leftover is the settings file's name, a dot and exactly six letters or digits. So aBcDeF
    // goes, while abcde with five, abcdefg with seven and abc-ef with a hyphen stay, as does a
    // name in other letter case.
    const Case cases[] = {
        {"vorlap2.ini.aBcDeF", true},  {"vorlap2.ini.Q1w2E3", true},
        {"vorlap2.ini.abcde", false},  {"vorlap2.ini.abcdefg", false},
        {"vorlap2.ini.abc-ef", false}, {"vorlap2.ini.bak", false},
        {"VORLAP2.INI.abcdef", false}, {"other.ini.abcdef", false},
        {"vorlap2.iniXabcdef", false},
    };
    for (const Case& c : cases) {
        QFile f(dir.filePath(c.name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << c.name;
        f.write("partial");
    }
    // A folder of that name is not a save's leftover.
    ASSERT_TRUE(QDir(dir.path()).mkdir("vorlap2.ini.Folder"));

    // All files are in place before this one start, so a single clean-up has to tell them apart,
    // and the settings must still load.
    start();
    for (const Case& c : cases)
        EXPECT_EQ(QFile::exists(dir.filePath(c.name)), !c.removed) << c.name;
    EXPECT_TRUE(QFileInfo(dir.filePath("vorlap2.ini.Folder")).isDir());
    EXPECT_EQ(config::getstring("a"), "1");
}
