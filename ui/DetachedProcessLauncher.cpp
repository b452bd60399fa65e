#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include "ui/DosLauncher.h"
#include "ui/QtText.h"

namespace ra3 {
namespace {

QString findLauncher(const QString& launcher) {
    if (launcher.contains('/')) {
        const QFileInfo info(launcher);
        return info.isFile() && info.isExecutable() ? info.absoluteFilePath() : QString();
    }
    return QStandardPaths::findExecutable(launcher);
}

}  // namespace

void DetachedProcessLauncher::open(std::string_view file, std::string_view directory) {
    const QString folder = qText(directory);
    const QString program = folder + qText(file);  // the folder ends with its separator
    if (!QFileInfo(program).isFile()) return;
    const QString launcher = findLauncher(qText(launcher_));
    if (launcher.isEmpty()) return;

    QProcess process;
    process.setProgram(launcher);
    process.setArguments({program});
    process.setWorkingDirectory(folder);
    // The started program shares no stream with the calendar.
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.startDetached();
}

}  // namespace ra3
