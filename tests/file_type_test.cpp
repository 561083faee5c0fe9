// The notebook's file type as a desktop learns it from the package: data/org.orvanta.Orvanta.xml
// in a data folder of the test's own beside the system's types, made into one database by
// update-mime-database where it is installed (as the package's install does), read by Qt's
// MIME database in a child process of this program, as a file manager reads the desktop's. A saved
// notebook is application/x-orvanta-notebook by its name and, renamed, by its content (the SQLite
// header's application id); another SQLite file is not one.
#include "notebook/NotebookFile.h"
#include "tests/notebook_presses.h"
#include "tests/support/PrintQString.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

const QString kTypeOf = QStringLiteral("--type-of");

// The child: the MIME type of each file named, one a line.
int printTypes(const QStringList& files) {
    const QMimeDatabase database;
    for (const QString& file : files)
        std::printf("%s\n", qPrintable(database.mimeTypeForFile(file).name()));
    return 0;
}

TEST(NotebookFileType, NamedByItsExtensionAndByItsContent) {
    QTemporaryDir folder;
    const QDir here(folder.path());
    // The desktop's data: the program's file type beside the system's own, in one folder as
    // an installed package puts it (Qt's database does not weigh magic across folders).
    const QString mime = here.filePath(QStringLiteral("share/mime"));
    ASSERT_TRUE(QDir().mkpath(mime + QStringLiteral("/packages")));
    ASSERT_TRUE(QFile::copy(QStringLiteral(ORVANTA_MIME_PACKAGE),
                            mime + QStringLiteral("/packages/org.orvanta.Orvanta.xml")));
    const QString system = QStringLiteral("/usr/share/mime/packages/freedesktop.org.xml");
    if (QFileInfo::exists(system)) {
        ASSERT_TRUE(QFile::copy(system, mime + QStringLiteral("/packages/freedesktop.org.xml")));
    }
    if (const QString update =
            QStandardPaths::findExecutable(QStringLiteral("update-mime-database"));
        !update.isEmpty()) {
        ASSERT_EQ(QProcess::execute(update, {mime}), 0) << "update-mime-database refused the file";
    }

    const QString notebook = here.filePath(QStringLiteral("作业.orvanta-notebook"));
    Notebook homework;
    homework.add(EqualSeriesPress("600", "360", "80000", " .8625664"));
    ASSERT_EQ(SaveNotebook(homework, notebook), QString());
    const QString renamed = here.filePath(QStringLiteral("作业（发给老师）"));
    ASSERT_TRUE(QFile::copy(notebook, renamed));
    // The same file with another program's application id: an SQLite database, no notebook.
    QByteArray other = FileBytes(notebook);
    other.replace(68, 4, "ABCD");
    const QString database = here.filePath(QStringLiteral("别的程序"));
    ASSERT_TRUE(WriteFileBytes(database, other));

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), here.filePath(QStringLiteral("home")));
    environment.insert(QStringLiteral("XDG_DATA_DIRS"), here.filePath(QStringLiteral("share")));
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {kTypeOf, notebook, renamed, database});
    ASSERT_TRUE(child.waitForFinished(60000));
    EXPECT_EQ(QString::fromUtf8(child.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts),
              (QStringList{"application/x-orvanta-notebook", "application/x-orvanta-notebook",
                           "application/vnd.sqlite3"}));
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() > 1 && arguments[1] == kTypeOf)
        return printTypes(arguments.mid(2));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
