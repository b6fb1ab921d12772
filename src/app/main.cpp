#include "core/AppInfo.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(AppInfo::Title());
    // The main window comes with its own issue; until then the program starts and ends.
    return 0;
}
