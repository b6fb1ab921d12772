// Runs a fuzz target once on every file of the folders (or files) given on the command line.
#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cstdint>
#include <cstdio>

// Supplied by whichever fuzz target is linked with this runner.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {
int RunFile(const QString& path) {
    QFile file(path);
    // An unreadable file adds one failure but still counts as a replayed file.
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        return 1;
    }
    const QByteArray bytes = file.readAll();
    // The return value is ignored; only a crash or abort inside the target stops the replay.
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.constData()),
                           size_t(bytes.size()));
    return 0;
}
} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    int failures = 0;
    int files = 0;
    // The first argument is the program itself; a path that is not a file is walked as a folder
    // with its subfolders.
    for (const QString& argument : QCoreApplication::arguments().mid(1)) {
        if (QFileInfo(argument).isFile()) {
            failures += RunFile(argument);
            ++files;
            continue;
        }
        QDirIterator it(argument, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            failures += RunFile(it.next());
            ++files;
        }
    }
    std::printf("%d corpus files replayed\n", files);
    // Success needs every file read and at least one file, so an empty folder exits with 1.
    return failures == 0 && files > 0 ? 0 : 1;
}
