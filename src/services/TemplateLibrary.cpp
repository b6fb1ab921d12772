#include "services/TemplateLibrary.h"

#include "services/KError.h"
#include "services/LocationCodes.h"
#include "services/Unit_DM.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

TemplateNode* TemplateTree::Add(TemplateNode* parent, const QString& text, int picture) {
    auto node = std::make_unique<TemplateNode>();
    node->text = text;
    node->picture = picture;
    node->selectedPicture = picture;
    node->parent = parent;
    auto& siblings = parent ? parent->children : m_top;
    siblings.push_back(std::move(node));
    return siblings.back().get();
}

namespace {
void AppendFlat(const TemplateNode& node, std::vector<const TemplateNode*>& out) {
    out.push_back(&node);
    for (const auto& child : node.children)
        AppendFlat(*child, out);
}
} // namespace

std::vector<const TemplateNode*> TemplateTree::Flat() const {
    std::vector<const TemplateNode*> nodes;
    for (const auto& node : m_top)
        AppendFlat(*node, nodes);
    return nodes;
}

namespace TemplateLibrary {

namespace {
// Deeper folders than this are not listed; a real library is a few levels deep.
constexpr int kMaxDepth = 64;

void SortByName(QFileInfoList& entries) {
    std::sort(entries.begin(), entries.end(), [](const QFileInfo& a, const QFileInfo& b) {
        const int folded = QString::compare(a.fileName(), b.fileName(), Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a.fileName() < b.fileName();
    });
}

QFileInfoList Entries(const QString& folder, QDir::Filters kind) {
    const QFileInfo info(folder);
    if (!info.isDir() || !info.isReadable())
        throw KError(QStringLiteral("Nie można odczytać folderu:\r\n%1")
                         .arg(QDir::toNativeSeparators(folder)));
    QFileInfoList entries =
        QDir(folder).entryInfoList(kind | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    SortByName(entries);
    return entries;
}

// A pipe, socket, device or dangling link in the library is neither a template nor a folder:
// it is left out of the tree and logged, once for each path while the program runs.
void LogSkippedOnce(const QFileInfo& entry) {
    static QMutex mutex;
    static QSet<QString> logged;
    const QMutexLocker lock(&mutex);
    if (logged.size() >= 1000 || logged.contains(entry.filePath()))
        return;
    logged.insert(entry.filePath());
    DM().Report(Loc::UEW_PB_1,
                QStringLiteral("Pominięto w bibliotece wzorów „%1”: to nie plik ani folder.")
                    .arg(QDir::toNativeSeparators(entry.filePath())));
}

// ancestors holds the canonical paths of the folders being filled, so a link that leads
// back up the tree is listed as a folder but not entered again.
void FillFolder(TemplateTree& tree, TemplateNode* parent, const QString& folder,
                QSet<QString>& ancestors) {
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    if (ancestors.contains(canonical) || ancestors.size() >= kMaxDepth)
        return;
    ancestors.insert(canonical);
    for (const QFileInfo& sub : Entries(folder, QDir::Dirs)) {
        if (!sub.isDir()) {
            LogSkippedOnce(sub);
            continue;
        }
        TemplateNode* node = tree.Add(parent, sub.fileName(), TemplateNode::kFolderPicture);
        FillFolder(tree, node, sub.filePath(), ancestors);
    }
    for (const QFileInfo& file : Entries(folder, QDir::Files)) {
        if (file.isFile())
            tree.Add(parent, file.fileName(), TemplateNode::kFilePicture);
    }
    ancestors.remove(canonical);
}
} // namespace

void FillTree(TemplateTree& tree, TemplateNode* parent, const QString& folder, bool clearFirst) {
    if (clearFirst) {
        tree.Clear();
        parent = nullptr; // the cleared tree holds no node to add under
    }
    QSet<QString> ancestors;
    FillFolder(tree, parent, folder, ancestors);
}

QString ReferenceOfNode(const TemplateNode* node) {
    if (!node || node->picture != TemplateNode::kFilePicture)
        return {};
    QString reference = node->text;
    for (const TemplateNode* up = node->parent; up; up = up->parent)
        reference = up->text + u'\\' + reference;
    return reference;
}

const TemplateNode* NodeOfReference(const TemplateTree& tree, const QString& reference) {
    for (const TemplateNode* node : tree.Flat()) {
        if (ReferenceOfNode(node) == reference)
            return node;
    }
    return nullptr;
}

TemplateNode* CopyBranch(TemplateTree& target, const TemplateNode& node, TemplateNode* newParent) {
    TemplateNode* copy = target.Add(newParent, node.text, node.picture);
    copy->selectedPicture = node.selectedPicture;
    for (const auto& child : node.children)
        CopyBranch(target, *child, copy);
    return copy;
}

namespace {
// Windows drops trailing dots and blanks of a name, so ". . ." or "..." may step up as ".."
// does.
bool IsParentStep(const QString& part) {
    static const QRegularExpression dotsAndBlanks(QStringLiteral("^[. ]*\\.[. ]*\\.[. ]*$"));
    return dotsAndBlanks.match(part).hasMatch();
}
} // namespace

QString ShownReference(const QString& reference) {
    return QString(reference).replace(u'\\', QStringLiteral(" » "));
}

bool IsSafeReference(const QString& reference) {
    if (reference.trimmed().isEmpty() || reference.contains(u':'))
        return false;
    if (reference.startsWith(u'\\') || reference.startsWith(u'/'))
        return false;
    static const QRegularExpression separators(QStringLiteral("[\\\\/]"));
    const QStringList parts = reference.split(separators);
    return std::none_of(parts.cbegin(), parts.cend(), IsParentStep);
}

namespace {
// Whether the path, with every link on it resolved, lies outside the folder (a dangling link
// leads nowhere, so out too). A path that does not exist yet stays where its text says.
bool LeadsOutOfFolder(const QString& path, const QString& folder) {
    const QFileInfo file(path);
    if (!file.exists() && !file.isSymLink())
        return false;
    const QString real = file.canonicalFilePath();
    const QString root = QFileInfo(folder).canonicalFilePath();
#ifdef Q_OS_WIN
    constexpr Qt::CaseSensitivity kCase = Qt::CaseInsensitive;
#else
    constexpr Qt::CaseSensitivity kCase = Qt::CaseSensitive;
#endif
    return real.isEmpty() || root.isEmpty() || !real.startsWith(root + u'/', kCase);
}
} // namespace

QString FileOfReference(const QString& templatesFolder, const QString& reference) {
    if (!IsSafeReference(reference))
        return {};
    QString folder = QDir::fromNativeSeparators(templatesFolder);
    if (!folder.endsWith(u'/'))
        folder += u'/';
    QString relative = reference;
    relative.replace(u'\\', u'/');
    return folder + relative;
}

QString FileToRead(const QString& templatesFolder, const QString& reference) {
    const QString path = FileOfReference(templatesFolder, reference);
    // The text stays inside; a link on the way may still lead out of the library.
    return path.isEmpty() || LeadsOutOfFolder(path, templatesFolder) ? QString() : path;
}

bool TemplateExists(const QString& templatesFolder, const QString& reference) {
    const QString path = FileToRead(templatesFolder, reference);
    return !path.isEmpty() && QFileInfo(path).isFile();
}

} // namespace TemplateLibrary
